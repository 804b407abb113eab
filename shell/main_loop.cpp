#include "shell/main_loop.h"
