#pragma once

#include <ctime>

// The shell's records. Every other subsystem reads the view switches, the zoom and the
// frame counter from here, so this header depends on nothing else.

struct ViewState {
    float scrollRow = 0.0f;
    int scrollCol = 0;
    float scrollVelocity = 0.0f;
    int pixelScale = 2;
    int gutterWidth = 0;
    int blinkCounter = 0;
    bool showLineNumbers = false;
    bool lightTheme = false;
    bool colouringEnabled = false;
    bool smoothScroll = false;
    bool waveEffect = false;
    bool particlesEnabled = false;
};

struct LoopState {
    bool running = true;
    std::clock_t lastFrameClock = 0;
    float frameInterval = 0.0f;
    int frameCounter = 0;
};

// A press that no frame has seen yet, and the point where it was made: the next frame sees the
// button down even when the release came first, and then looks at that point.
struct UnseenPress {
    bool pending = false;
    int x = 0;
    int y = 0;
};

struct MouseState {
    int mouseX = 0;
    int mouseY = 0;
    bool leftButtonDown = false;
    bool rightButtonDown = false;
    UnseenPress leftPress;
    UnseenPress rightPress;
};

inline constexpr float wheelStep = 1.0f;
inline constexpr int minPixelScale = 1;
inline constexpr int maxPixelScale = 10;

extern ViewState viewState;
extern LoopState loopState;
extern MouseState mouseState;

// Puts the shell's records back to their start values and reads the clock last. It runs as
// part of static initialisation, before WinMain.
void initProgramState();
