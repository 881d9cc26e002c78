#pragma once

// The parental gate module; built with the menu screens. Held in the registry from start-up.
class parentcontrol {};
