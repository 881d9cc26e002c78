#pragma once

namespace eng {

// On a machine without a sound device ALSA prints a page of its own errors while SDL looks
// for one; the mixer's single line says all the player needs. Call before audio starts.
void silenceSoundLibraryErrors();

}  // namespace eng
