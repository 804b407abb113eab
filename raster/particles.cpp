// Deleted text jumps out of its line, falls under gravity and bounces on the bottom edge of
// the window until its bounces are spent. Each frame moves a particle by the speed it had
// before that frame's gravity; positions are whole window pixels, truncated toward zero.
#include "raster/particles.h"

#include "raster/frame_buffer.h"
#include "raster/glyph_patterns.h"
#include "raster/text_drawing.h"
#include "state/int_range.h"
#include "state/program_state.h"

#include <cstdlib>

ParticleSet particles;

namespace {

constexpr float gravity = 0.5f;
constexpr float bounceFactor = -0.5f;
constexpr int darkThemeParticleColour = 0xFFFFFF;
constexpr int lightThemeParticleColour = 0x000000;

void removeParticle(std::size_t i) {
    const auto at = [i](auto& sequence) { sequence.erase(sequence.begin() + i); };
    at(particles.particleText);
    at(particles.particleX);
    at(particles.particleY);
    at(particles.particleVelX);
    at(particles.particleVelY);
    at(particles.particleBounces);
}

} // namespace

void spawnParticle(std::string text, int x, int y, int driftX) {
    if (!viewState.particlesEnabled) {
        return;
    }
    particles.particleText.push_back(std::move(text));
    particles.particleX.push_back(x);
    particles.particleY.push_back(y);
    // Three draws per particle, always in this order, so the sequence of flights is the
    // same on every run.
    particles.particleVelX.push_back(
        static_cast<float>(static_cast<long long>(driftX) + std::rand() % 2 - 1));
    particles.particleVelY.push_back(static_cast<float>(std::rand() % 6 - 5));
    particles.particleBounces.push_back(std::rand() % 3);
}

void updateParticles() {
    std::size_t i = 0;
    while (i < particles.particleText.size()) {
        int& y = particles.particleY[i];
        float& velY = particles.particleVelY[i];
        particles.particleX[i] =
            truncateToInt(static_cast<double>(particles.particleX[i]) + particles.particleVelX[i]);
        y = truncateToInt(static_cast<double>(y) + velY);
        velY += gravity;
        if (y <= frameBuffer.clientHeight) {
            ++i;
            continue;
        }
        y = frameBuffer.clientHeight;
        velY *= bounceFactor;
        if (particles.particleBounces[i] > 0) {
            --particles.particleBounces[i];
            ++i;
        } else {
            // The next particle moves into place i and is handled in this same pass.
            removeParticle(i);
        }
    }
}

void drawParticles() {
    const GlyphPatternScope glyphPatterns;
    const int colour = viewState.lightTheme ? lightThemeParticleColour : darkThemeParticleColour;
    for (std::size_t p = 0; p < particles.particleText.size(); ++p) {
        drawText(particles.particleText[p], particles.particleX[p], particles.particleY[p],
                 viewState.pixelScale, colour);
    }
}
