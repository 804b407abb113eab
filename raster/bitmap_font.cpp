#include "raster/bitmap_font.h"

BitmapFont bitmapFont;
