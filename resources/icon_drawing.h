#pragma once

#include "resources/icon_file.h"

#include <array>

// The sides of the images of the program's icon group, largest first.
constexpr std::array<int, 6> iconSizes{256, 128, 64, 48, 32, 16};

// The program's icon drawn at the given side: a dark rounded square holding a light "T"
// over an amber underline.
IconImage drawIcon(int size);
