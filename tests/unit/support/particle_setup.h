#pragma once

#include "raster/particles.h"

#include <string>

// Adds one particle to the set, as spawnParticle would with these values.
inline void addParticle(const std::string& text, int x, int y, float velX, float velY,
                        int bounces) {
    particles.particleText.push_back(text);
    particles.particleX.push_back(x);
    particles.particleY.push_back(y);
    particles.particleVelX.push_back(velX);
    particles.particleVelY.push_back(velY);
    particles.particleBounces.push_back(bounces);
}
