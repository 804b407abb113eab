/*
 * Checks the life of a particle: spawnParticle appends it, updateParticles moves it and removes it
 * when it falls past the bottom edge with no bounces left, and drawParticles paints its text. A
 * particle is one index across parallel vectors in the global particles, so adding and removing
 * must touch them all. The motion and drawing tests place particles with addParticle, which gives
 * them exact positions and speeds without random numbers. Both fixtures reset the shared state
 * before each test.
 */
#include "raster/bitmap_font.h"
#include "raster/frame_buffer.h"
#include "raster/particles.h"
#include "state/program_state.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/particle_setup.h"
#include "tests/unit/support/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// One index stands for one particle in all six vectors, so a length that differs means that text
// and motion no longer belong together.
bool sequencesAgree() {
    const std::size_t n = particles.particleText.size();
    return particles.particleX.size() == n && particles.particleY.size() == n &&
           particles.particleVelX.size() == n && particles.particleVelY.size() == n &&
           particles.particleBounces.size() == n;
}

// The switch stays off here unless a test turns it on: it governs spawning only.
class ParticlesTest : public ::testing::Test {
  protected:
    // Motion needs only the window's size, so no pixels are made. The bounce and removal numbers
    // below rest on the height of 200.
    void SetUp() override {
        resetAllRecords();
        frameBuffer.clientWidth = 300;
        frameBuffer.clientHeight = 200;
    }
};

TEST_F(ParticlesTest, SpawnTakesThreeRandomNumbersInOrder) {
    viewState.particlesEnabled = true;
    for (unsigned seed : {1u, 7u, 12345u}) {
        for (int drift : {+1, -1}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", drift " << drift);
            particles = ParticleSet{};
            std::srand(seed);
            // The same seed gives spawnParticle r1 to r3 again. The declarators are evaluated from
            // left to right, so the names follow the order of the draws, and r4 must be the next
            // number after the spawn.
            const int r1 = std::rand(), r2 = std::rand(), r3 = std::rand(), r4 = std::rand();
            std::srand(seed);
            spawnParticle("ab", 3, -4, drift);
            EXPECT_EQ(std::rand(), r4) << "exactly three numbers taken";
            ASSERT_EQ(particles.particleText, (std::vector<std::string>{"ab"}));
            ASSERT_TRUE(sequencesAgree());
            EXPECT_EQ(particles.particleX[0], 3);
            EXPECT_EQ(particles.particleY[0], -4);
            // r1 % 2 - 1 is -1 or 0, so a drift of +1 gives a speed of 0 or 1 and a drift of -1
            // gives -2 or -1. The vertical speed lies between -5 and 0, so a new particle does not
            // start downwards, and the bounces lie between 0 and 2.
            EXPECT_EQ(particles.particleVelX[0], static_cast<float>(drift + r1 % 2 - 1));
            EXPECT_EQ(particles.particleVelY[0], static_cast<float>(r2 % 6 - 5));
            EXPECT_EQ(particles.particleBounces[0], r3 % 3);
        }
    }
}

TEST_F(ParticlesTest, SpawnTakesAnyDrift) {
    viewState.particlesEnabled = true;
    for (int drift : {INT_MAX, INT_MIN}) {
        SCOPED_TRACE(testing::Message() << "drift " << drift);
        particles = ParticleSet{};
        std::srand(5);
        const int r1 = std::rand();
        std::srand(5);
        spawnParticle("x", 0, 0, drift);
        ASSERT_EQ(particles.particleVelX.size(), 1u);
        // The sum is formed in long long because INT_MAX + 1 and INT_MIN - 1 do not fit in an int.
        EXPECT_EQ(particles.particleVelX[0],
                  static_cast<float>(static_cast<long long>(drift) + r1 % 2 - 1));
    }
}

TEST_F(ParticlesTest, SpawnWhileSwitchedOffChangesNothingAndTakesNoRandomNumber) {
    std::srand(99);
    const int first = std::rand();
    std::srand(99);
    spawnParticle("x", 1, 2, +1);
    EXPECT_EQ(std::rand(), first);
    EXPECT_TRUE(particles.particleText.empty());
    EXPECT_TRUE(sequencesAgree());
}

TEST_F(ParticlesTest, ParticlesAreBornInOrder) {
    viewState.particlesEnabled = true;
    spawnParticle("first", 0, 0, +1);
    spawnParticle("second", 0, 0, -1);
    EXPECT_EQ(particles.particleText, (std::vector<std::string>{"first", "second"}));
}

// Each update adds the speed to y, drops the fraction and then adds 0.5 to the speed: 100 - 5 =
// 95, 95 - 4.5 = 90.5 becomes 90, 90 - 4 = 86. Update 34 would reach 191 + 11.5 = 202.5, so the
// particle is put at 200 and its speed, 12 after gravity, becomes -6.
TEST_F(ParticlesTest, TrajectoryFallsBouncesOnceAndEnds) {
    addParticle("x", 10, 100, 1, -5, 1);
    std::vector<int> heights; // y after each update
    int updatesAlive = 0;
    // The limit of 1000 ends the loop even if the particle is never removed.
    while (!particles.particleText.empty() && updatesAlive < 1000) {
        updateParticles();
        ++updatesAlive;
        if (particles.particleText.empty()) {
            break;
        }
        heights.push_back(particles.particleY[0]);
        EXPECT_EQ(particles.particleX[0], 10 + updatesAlive);
        if (updatesAlive == 34) {
            EXPECT_EQ(particles.particleY[0], 200);
            EXPECT_EQ(particles.particleVelY[0], -6.0f);
            EXPECT_EQ(particles.particleBounces[0], 0);
        }
    }
    // The update that removes the particle is counted but records no height, hence 61 updates and
    // 60 heights.
    EXPECT_EQ(updatesAlive, 61) << "removed on the 61st update";
    ASSERT_EQ(heights.size(), 60u);
    EXPECT_EQ(std::vector<int>(heights.begin(), heights.begin() + 5),
              (std::vector<int>{95, 90, 86, 82, 79}));
    EXPECT_EQ(heights[9], 70);
    EXPECT_EQ(*std::min_element(heights.begin(), heights.begin() + 33), 70);
    EXPECT_EQ(heights[32], 191);
    EXPECT_EQ(heights[33], 200);
    // Update 61 would then move it by 7 to 207, past the edge with no bounce left, which removes
    // it.
    EXPECT_EQ(heights[59], 200) << "landing on the edge exactly is no bounce";
}

TEST_F(ParticlesTest, OneUpdateStep) {
    struct Case {
        const char* what;
        int x, y;
        float velX, velY;
        int bounces;
        int expectedX, expectedY;
        float expectedVelY;
        int expectedBounces;
    };
    // Rounding down would turn 2 - 4.5 into -3 and -0.5 into -1, which the first three rows rule
    // out. In the bounce row 199 + 5 passes 200, and the speed 5 + 0.5 is halved and reversed to
    // -2.75. In the last row the exact sum lies one below the range of int, and x must end at
    // INT_MIN.
    const Case cases[] = {
        {"y truncates toward zero", 0, 2, 0, -4.5f, 0, 0, -2, -4.0f, 0},
        {"x truncates toward zero", -1, 50, 0.5f, 0, 0, 0, 50, 0.5f, 0},
        {"x truncates toward zero from above", 1, 50, -1.5f, 0, 0, 0, 50, 0.5f, 0},
        {"the edge itself is no bounce", 7, 195, -2, 5, 0, 5, 200, 5.5f, 0},
        {"bounce with the speed after gravity", 7, 199, 1, 5, 2, 8, 200, -2.75f, 1},
        {"no walls or ceiling", -5, -30, -2, -5, 0, -7, -35, -4.5f, 0},
        {"far off to the left", INT_MIN + 1, 10, -2, 0, 0, INT_MIN, 10, 0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        particles = ParticleSet{};
        addParticle("x", c.x, c.y, c.velX, c.velY, c.bounces);
        updateParticles();
        ASSERT_EQ(particles.particleText.size(), 1u);
        EXPECT_EQ(particles.particleX[0], c.expectedX);
        EXPECT_EQ(particles.particleY[0], c.expectedY);
        EXPECT_EQ(particles.particleVelX[0], c.velX) << "never changes";
        EXPECT_EQ(particles.particleVelY[0], c.expectedVelY);
        EXPECT_EQ(particles.particleBounces[0], c.expectedBounces);
    }
}

// 199 + 5 and 198 + 4 both pass 200 with no bounce left. The two are neighbours because a loop
// that steps on after removing an element would skip the second; the particle after them must
// still move exactly once.
TEST_F(ParticlesTest, TwoSpentParticlesGoInOneFrameAndTheRestStillMove) {
    addParticle("kept", 0, 10, 1, 0, 0);
    addParticle("spent", 0, 199, 1, 5, 0);
    addParticle("spent too", 0, 198, 1, 4, 0);
    addParticle("after", 0, 20, 1, -1, 1);
    updateParticles();
    ASSERT_TRUE(sequencesAgree());
    EXPECT_EQ(particles.particleText, (std::vector<std::string>{"kept", "after"}));
    EXPECT_EQ(particles.particleX, (std::vector<int>{1, 1}));
    EXPECT_EQ(particles.particleY, (std::vector<int>{10, 19}));
    EXPECT_EQ(particles.particleVelY, (std::vector<float>{0.5f, -0.5f}));
    EXPECT_EQ(particles.particleBounces, (std::vector<int>{0, 1}));
}

// Draws into a 24 x 10 window filled with one colour that is neither black nor white, so text of
// either theme stands out. At a scale of 1 a character cell is 2 pixels wide.
class ParticleDrawingTest : public ::testing::Test {
  protected:
    static constexpr std::uint32_t background = 0x123456;

    void SetUp() override {
        resetAllRecords();
        makeFrameBuffer(24, 10);
        fillRect(0, 0, 24, 10, static_cast<int>(background));
        // 'a' sets its top-left pixel, 'b' its top-right and bottom-left pixels.
        setTestFont(2, 2, "ab",
                    "1000"
                    "0110");
        viewState.pixelScale = 1;
    }
};

// '?' has no glyph but still takes up its cell, so 'b' starts at 1 + 2 x 2 = 5 and sets (6, 2) and
// (5, 3).
TEST_F(ParticleDrawingTest, DrawsEachCharacterInItsOwnCellWhiteOnDark) {
    addParticle("a?b", 1, 2, 0, 0, 0);
    drawParticles();
    const std::uint32_t white = 0xFFFFFF;
    EXPECT_EQ(drawnPixels(background),
              (Picture{{{1, 2}, white}, {{6, 2}, white}, {{5, 3}, white}}));
}

TEST_F(ParticleDrawingTest, DrawsBlackInTheLightThemeAtTheCurrentZoom) {
    viewState.lightTheme = true;
    // Each glyph pixel becomes a 2 x 2 block and each cell is 4 pixels wide.
    viewState.pixelScale = 2;
    addParticle("ab", 1, 2, 0, 0, 0);
    drawParticles();
    Picture expected;
    addRect(expected, 1, 2, 2, 2, 0x000000);     // 'a', bit 0
    addRect(expected, 5 + 2, 2, 2, 2, 0x000000); // 'b' starts at 1 + 2 x 2, bit 1
    addRect(expected, 5, 4, 2, 2, 0x000000);     // 'b', bit 2
    EXPECT_EQ(drawnPixels(background), expected);
}

TEST_F(ParticleDrawingTest, ParticlesPartlyOrWhollyOutsideTheWindow) {
    // 'b' starts at -3 + 2 = -1, so its top-right pixel lands on column 0 and its bottom-left one
    // stays outside.
    addParticle("ab", -3, 0, 0, 0, 0);                     // only 'b' reaches column 0
    // The third cell would start at INT_MAX + 1, so the positions must be worked out without
    // overflowing an int.
    addParticle("aaaa", INT_MAX - 3, 0, 0, 0, 0);          // far right: nothing shows
    addParticle(std::string(100000, 'a'), 20, 5, 0, 0, 0); // a long run off the right edge
    drawParticles();
    const std::uint32_t white = 0xFFFFFF;
    // Of the long run only the cells at 20 and 22 fit; the next would start at 24, the window's
    // width.
    EXPECT_EQ(drawnPixels(background),
              (Picture{{{0, 0}, white}, {{20, 5}, white}, {{22, 5}, white}}));
}

// The particle lies inside the window, so only the empty font, which replaces the one from SetUp,
// keeps the picture unchanged.
TEST_F(ParticleDrawingTest, NothingWithoutAFont) {
    bitmapFont = BitmapFont{};
    addParticle("ab", 1, 1, 0, 0, 0);
    drawParticles();
    EXPECT_TRUE(drawnPixels(background).empty());
}

} // namespace
