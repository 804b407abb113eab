/*
 * Checks what the window's size, close and destroy handlers do to the frame buffer and to the main
 * loop. handleSize() swaps the pixel block and rewrites the bitmap header to match, while the
 * close and destroy handlers decide whether loopState.running stays set. A fake host stands in for
 * the system: it tracks the live pixel blocks, can refuse an allocation, records message boxes and
 * supplies their answer.
 */
#include "raster/frame_buffer.h"
#include "shell/main_loop.h"
#include "shell/window_procedure.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/fake_host.h"
#include "tests/unit/support/records.h"

#include <gtest/gtest.h>

namespace {

class WindowProcedureTest : public ::testing::Test {
  protected:
    void SetUp() override { resetAllRecords(); }

    // The header describes uncompressed 32-bit pixels: 40 is the size in bytes of a
    // BITMAPINFOHEADER, compression 0 means plain RGB, and an image size of 0 is allowed for that
    // format. Only width and height vary, also for an empty buffer.
    static void expectHeaderFor(int width, int height) {
        const BitmapInfoHeader& header = frameBuffer.bitmapInfo.bmiHeader;
        EXPECT_EQ(header.biSize, 40u);
        EXPECT_EQ(header.biWidth, width);
        EXPECT_EQ(header.biHeight, height);
        EXPECT_EQ(header.biPlanes, 1u);
        EXPECT_EQ(header.biBitCount, 32u);
        EXPECT_EQ(header.biCompression, 0u);
        EXPECT_EQ(header.biSizeImage, 0u);
        EXPECT_EQ(header.biXPelsPerMeter, 0);
        EXPECT_EQ(header.biYPelsPerMeter, 0);
        EXPECT_EQ(header.biClrUsed, 0u);
        EXPECT_EQ(header.biClrImportant, 0u);
    }
};

TEST_F(WindowProcedureTest, SizeTakesABlackBufferAndDescribesIt) {
    handleSize(5, 3);
    ASSERT_NE(frameBuffer.pixels, nullptr);
    EXPECT_EQ(frameBuffer.clientWidth, 5);
    EXPECT_EQ(frameBuffer.clientHeight, 3);
    EXPECT_TRUE(drawnPixels().empty());
    expectHeaderFor(5, 3);
    fillRect(0, 0, 5, 3, 0xFFFFFF); // the whole block is usable
    // Column 4 of row 2 is the last pixel of a 5 x 3 buffer, so the fill reached the far corner.
    EXPECT_EQ(pixelAt(4, 2), 0xFFFFFFu);
}

TEST_F(WindowProcedureTest, EverySizeReleasesTheOldBlockAndStartsBlackAlsoForTheSameSize) {
    const int sizes[][2] = {{5, 3}, {5, 3}, {8, 2}, {1, 1}};
    for (const auto& size : sizes) {
        // Colours the buffer left by the previous pass, so that a block kept for an unchanged size
        // would show up as not black. The rectangle is larger than every size in the list and
        // relies on clipping.
        fillRect(0, 0, 100, 100, 0x123456);
        handleSize(size[0], size[1]);
        EXPECT_EQ(fakeHost.livePixelBlocks.size(), 1u);
        EXPECT_EQ(fakeHost.livePixelBlocks.front(), frameBuffer.pixels);
        EXPECT_EQ(frameBuffer.clientWidth, size[0]);
        EXPECT_EQ(frameBuffer.clientHeight, size[1]);
        EXPECT_TRUE(drawnPixels().empty()) << size[0] << " x " << size[1];
        expectHeaderFor(size[0], size[1]);
    }
    // The old block goes before the new one is taken, so two never live at once.
    EXPECT_EQ(fakeHost.mostLivePixelBlocks, 1u);
}

TEST_F(WindowProcedureTest, EmptyClientAreaHasNoBlock) {
    handleSize(5, 3);
    handleSize(0, 0);
    EXPECT_EQ(frameBuffer.pixels, nullptr);
    EXPECT_TRUE(fakeHost.livePixelBlocks.empty());
    EXPECT_EQ(frameBuffer.clientWidth, 0);
    EXPECT_EQ(frameBuffer.clientHeight, 0);
    expectHeaderFor(0, 0);

    handleSize(4, 4); // restored: a new black buffer
    ASSERT_NE(frameBuffer.pixels, nullptr);
    EXPECT_TRUE(drawnPixels().empty());
}

// The old block is already gone when the new allocation fails, so the buffer must end up empty
// with a size of 0 x 0, not with the requested 640 x 480, which would let drawing code write
// through a null pointer.
TEST_F(WindowProcedureTest, FailedAllocationLeavesNothingToDrawInto) {
    handleSize(5, 3);
    fakeHost.failAllocation = true;
    handleSize(640, 480);
    EXPECT_EQ(frameBuffer.pixels, nullptr);
    EXPECT_TRUE(fakeHost.livePixelBlocks.empty());
    EXPECT_EQ(frameBuffer.clientWidth, 0);
    EXPECT_EQ(frameBuffer.clientHeight, 0);
    expectHeaderFor(0, 0);
    fillRect(0, 0, 640, 480, 0xFFFFFF); // must not touch memory (checked by the sanitizers)

    // A failure is not lasting: the next size message allocates again.
    fakeHost.failAllocation = false;
    handleSize(640, 480);
    ASSERT_NE(frameBuffer.pixels, nullptr);
    EXPECT_EQ(frameBuffer.clientWidth, 640);
}

TEST_F(WindowProcedureTest, CloseAsksAndOnlyOkStopsTheLoop) {
    // A made-up handle that only has to come back as the owner of the message box.
    const auto window = reinterpret_cast<WindowHandle>(0x1234);
    for (const bool ok : {false, true}) {
        // Each answer needs a fresh start, with the loop running and no message box recorded from
        // the pass before.
        resetAllRecords();
        fakeHost.messageBoxAnswersOk = ok;
        handleCloseRequest(window);
        ASSERT_EQ(fakeHost.messageBoxes.size(), 1u);
        const FakeMessageBox& box = fakeHost.messageBoxes.front();
        EXPECT_EQ(box.owner, window);
        EXPECT_EQ(box.text, "Are you sure you want to close?");
        EXPECT_EQ(box.title, "Confirm");
        EXPECT_EQ(box.buttons, MessageBoxButtons::OkCancel);
        EXPECT_EQ(loopState.running, !ok);
    }
}

TEST_F(WindowProcedureTest, DestroyedWindowEndsTheLoopWithoutAQuestionAndTakesNoMoreDrawing) {
    setSolidTestFont(8, 8);
    // Gives the last frame some text to draw, so that runFrame() below would have a reason to
    // write pixels if a buffer were left.
    documentState.lines = {"text"};
    handleSize(64, 32);
    fakeHost.messageBoxAnswersOk = false; // a question, if one came, would be cancelled

    handleWindowDestroyed();

    EXPECT_TRUE(fakeHost.messageBoxes.empty());
    EXPECT_FALSE(loopState.running);
    // The loop may still run its last frame: there is nothing left for it to draw into or copy.
    EXPECT_EQ(frameBuffer.pixels, nullptr);
    EXPECT_TRUE(fakeHost.livePixelBlocks.empty());
    EXPECT_EQ(frameBuffer.clientWidth, 0);
    EXPECT_EQ(frameBuffer.clientHeight, 0);
    runFrame(); // must not touch the released block (checked by the sanitizers)
    EXPECT_EQ(frameBuffer.pixels, nullptr);
}

// The first request is answered with OK, the fake's answer after a reset. The cancel that follows
// must leave the running flag alone: a handler that stored the opposite of each answer would set
// it again.
TEST_F(WindowProcedureTest, CancelAfterOkDoesNotRestartTheLoop) {
    handleCloseRequest(nullptr);
    fakeHost.messageBoxAnswersOk = false;
    handleCloseRequest(nullptr);
    EXPECT_FALSE(loopState.running);
}

} // namespace
