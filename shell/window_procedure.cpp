#include "shell/window_procedure.h"
