#include "raster/particles.h"

ParticleSet particles;
