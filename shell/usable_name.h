#pragma once

#include "host/host.h"

// True when name can serve as a path. A name with characters outside the code page cannot: the
// look-alike in their places could name another file. The user is told so in a box owned by
// owner, with the name as the host shows it, and false is returned.
bool nameIsUsableOrTellUser(WindowHandle owner, const CodePageName& name);
