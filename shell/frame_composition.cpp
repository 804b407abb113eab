#include "shell/frame_composition.h"
