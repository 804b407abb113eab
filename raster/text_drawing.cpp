#include "raster/text_drawing.h"
