#include "colouring/colour_pass.h"
