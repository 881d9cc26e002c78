#pragma once

// The more-games list; built with the menu screens. Start-up keeps its object in the
// registry and nothing else reads it.
class moregames {};
