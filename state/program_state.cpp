/*
 * Defines the shell's records ahead of programStateInitialised, so that its initialiser resets
 * objects already constructed.
 */
#include "state/program_state.h"

ViewState viewState;
LoopState loopState;
MouseState mouseState;

void initProgramState() {
    viewState = ViewState{};
    loopState = LoopState{};
    mouseState = MouseState{};
    loopState.lastFrameClock = std::clock();
}

namespace {
const bool programStateInitialised = (initProgramState(), true);
}
