#include "shell/main_loop.h"

#include "host/input_messages.h"
#include "raster/glyph_patterns.h"
#include "raster/particles.h"
#include "shell/frame_composition.h"
#include "shell/key_map.h"
#include "shell/mouse_messages.h"
#include "shell/mouse_steps.h"
#include "shell/typing.h"
#include "shell/wheel_and_scroll.h"
#include "state/program_state.h"

bool prevRightButton = false;

namespace {

constexpr float frameIntervalMilliseconds = 10.0f;

// Counters that run for the life of the process wrap around instead of overflowing.
int incremented(int counter) {
    return static_cast<int>(static_cast<unsigned>(counter) + 1u);
}

void advanceFrameCounters() {
    loopState.frameCounter = incremented(loopState.frameCounter);
    viewState.blinkCounter = incremented(viewState.blinkCounter);
    // A fresh reading, not the pacing test's.
    loopState.lastFrameClock = std::clock();
    loopState.frameInterval = frameIntervalMilliseconds;
}

using LoopHandler = bool (*)(WindowHandle window, std::uintptr_t wParam, std::intptr_t lParam);

struct LoopMessage {
    unsigned message;
    LoopHandler handle; // true when the edge must translate and dispatch the message after all
};

// The messages that the loop handles itself and that never reach the window procedure, not
// even its default processing. Every other message is translated and dispatched.
constexpr LoopMessage loopMessages[] = {
    {wmMouseMove,
     [](WindowHandle, std::uintptr_t, std::intptr_t lParam) {
         handleMouseMove(lParam);
         return false;
     }},
    {wmLButtonDown,
     [](WindowHandle window, std::uintptr_t, std::intptr_t lParam) {
         handleButtonPress(window, MouseButton::Left, lParam);
         return false;
     }},
    {wmLButtonUp,
     [](WindowHandle, std::uintptr_t, std::intptr_t) {
         handleButtonRelease(MouseButton::Left);
         return false;
     }},
    {wmRButtonDown,
     [](WindowHandle window, std::uintptr_t, std::intptr_t lParam) {
         handleButtonPress(window, MouseButton::Right, lParam);
         return false;
     }},
    {wmRButtonUp,
     [](WindowHandle, std::uintptr_t, std::intptr_t) {
         handleButtonRelease(MouseButton::Right);
         return false;
     }},
    {wmMouseWheel,
     [](WindowHandle, std::uintptr_t wParam, std::intptr_t) {
         applyWheelStep(wheelDeltaOf(wParam));
         return false;
     }},
    // The system sends this one to the window procedure, which lands in the same handler; one
    // that was posted to the queue means the same.
    {wmCaptureChanged,
     [](WindowHandle window, std::uintptr_t, std::intptr_t lParam) {
         handleCaptureChanged(window, reinterpret_cast<WindowHandle>(lParam));
         return false;
     }},
    // Input of the loop's own: never passed on.
    {wmKeyUp, [](WindowHandle, std::uintptr_t, std::intptr_t) { return false; }},
    {wmChar,
     [](WindowHandle, std::uintptr_t wParam, std::intptr_t) {
         typeCharacter(characterOf(wParam));
         return false;
     }},
    {wmKeyDown, [](WindowHandle window, std::uintptr_t wParam,
                   std::intptr_t) { return handleKeyDown(window, keyCodeOf(wParam)); }},
};

const LoopMessage* loopMessageOf(unsigned message) {
    for (const LoopMessage& entry : loopMessages) {
        if (entry.message == message) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

bool loopHandles(unsigned message) {
    return loopMessageOf(message) != nullptr;
}

bool handleLoopMessage(WindowHandle window, unsigned message, std::uintptr_t wParam,
                       std::intptr_t lParam) {
    const LoopMessage* entry = loopMessageOf(message);
    return entry == nullptr || entry->handle(window, wParam, lParam);
}

bool frameIsDue(std::clock_t now) {
    // clock() counts milliseconds in 32 bits on Windows: after about 24.8 days it wraps or
    // gives up with -1, and the exact test below would never pass again. A reading that
    // cannot follow the last frame's starts a frame at once, so the editor keeps drawing.
    if (now == static_cast<std::clock_t>(-1) || now < loopState.lastFrameClock) {
        return true;
    }
    // In double, so that the sum stays exact for any clock reading.
    return static_cast<double>(now) > static_cast<double>(loopState.lastFrameClock) +
                                          static_cast<double>(loopState.frameInterval);
}

void runFrame() {
    advanceFrameCounters();
    // Everything later in the frame reads the gutter width of this frame.
    computeGutterWidth();
    updateScroll();
    // The drag places the caret in the view that the scroll update has just left, and the
    // cycle then finds its word in the token tables of the drag's colour pass.
    dragCaretToMouse();
    cycleWordUnderMouse(prevRightButton);
    markPressesSeen();
    // The font is checked against the glyph patterns once for the whole picture.
    const GlyphPatternScope glyphPatterns;
    composeFrame();
    // The particles move once a frame and are drawn over the finished picture.
    updateParticles();
    drawParticles();
}

void rememberRightButton() {
    prevRightButton = mouseState.rightButtonDown;
}
