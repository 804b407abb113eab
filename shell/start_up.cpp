#include "shell/start_up.h"

#include "colouring/colour_pass.h"
#include "document/text_file.h"
#include "shell/command_line.h"
#include "shell/font_loading.h"
#include "shell/main_loop.h"
#include "shell/usable_name.h"
#include "state/document_state.h"
#include "state/program_state.h"

#include <string>

namespace {

const char* const startUpFontPath = "font.txt";

} // namespace

bool startUp(WindowHandle hwnd, const char* lpCmdLine) {
    if (!loadFontOrTellUser(hwnd, startUpFontPath)) {
        return false;
    }
    documentState.lines.append(std::string());
    recolourDocument();
    rememberRightButton();
    loopState.frameCounter = 0;
    viewState.blinkCounter = 0;
    const CodePageName commandLine = commandLineName(lpCmdLine);
    const std::string path = commandLinePath(commandLine.text.c_str());
    if (!path.empty() && nameIsUsableOrTellUser(hwnd, {path, commandLine.fitsCodePage})) {
        // A file that cannot be opened has told the user and left the empty document; the
        // colour pass runs either way.
        loadFile(hwnd, path);
        recolourDocument();
    }
    return true;
}
