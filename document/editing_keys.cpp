#include "document/editing_keys.h"
