#pragma once

#include "resources/wave_file.h"

#include <cstdint>
#include <vector>

// A gentle arpeggio of the given length, as interleaved 16-bit samples in the given format.
std::vector<std::int16_t> synthesiseArpeggio(const WaveFormat& format, double seconds);
