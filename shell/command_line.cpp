#include "shell/command_line.h"
