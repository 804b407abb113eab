#include <windows.h>

#include "host/host.h"
