#pragma once

#include <string>
#include <vector>

// Six parallel sequences: entry i of each describes particle i, in order of birth.
struct ParticleSet {
    std::vector<std::string> particleText;
    std::vector<int> particleX;
    std::vector<int> particleY;
    std::vector<float> particleVelX;
    std::vector<float> particleVelY;
    std::vector<int> particleBounces;
};

extern ParticleSet particles;

void spawnParticle(std::string text, int x, int y, int driftX);
void updateParticles();
void drawParticles();
