#pragma once

#include "host/host.h"

#include <string>

// Loads the font at path. A refused file keeps the font in use and is named to the user, with
// the reason, in a box owned by owner; false then.
bool loadFontOrTellUser(WindowHandle owner, const std::string& path);
