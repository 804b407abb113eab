// A colour pass follows a document load (a failed one too), colouring switched on, and each of
// the other five switches; no other shortcut runs one. A paste is not stored: lines[caretRow]
// and the colour pass see the pasted text only after the next key that stores.
#include "shell/ctrl_shortcuts.h"

#include "colouring/colour_pass.h"
#include "document/scroll_rules.h"
#include "document/text_file.h"
#include "host/input_messages.h"
#include "shell/font_loading.h"
#include "shell/typing.h"
#include "shell/usable_name.h"
#include "state/document_state.h"
#include "state/program_state.h"

#include <algorithm>
#include <string>

namespace {

// The path the open dialog gave, or "" after Cancel and after a name that cannot be used.
std::string chooseUsablePath(WindowHandle window) {
    const CodePageName chosen = chooseFileToOpen(window);
    if (chosen.text.empty() || !nameIsUsableOrTellUser(window, chosen)) {
        return {};
    }
    return chosen.text;
}

void openDocument(WindowHandle window) {
    const std::string path = chooseUsablePath(window);
    if (path.empty()) {
        return;
    }
    loadFile(window, path);
    recolourDocument();
}

void openFont(WindowHandle window) {
    const std::string path = chooseUsablePath(window);
    if (!path.empty()) {
        loadFontOrTellUser(window, path);
    }
}

// Without a loaded file the first line names the file. It is read before saveFile stores the
// edit line, so after a paste on line 0 the name is the line's text from before the paste.
void save(WindowHandle window) {
    const std::string path =
        documentState.filePath.empty() ? documentState.lines[0] : documentState.filePath;
    saveFile(window, path);
}

void paste(WindowHandle) {
    insertAtCaret(readClipboardText());
    scrollRightToFitCaretCellWithoutGutter();
}

void switchColouring(WindowHandle) {
    viewState.colouringEnabled = !viewState.colouringEnabled;
    if (viewState.colouringEnabled) {
        recolourDocument();
    }
}

void switchAndRecolour(bool& viewSwitch) {
    viewSwitch = !viewSwitch;
    recolourDocument();
}

void switchLightTheme(WindowHandle) {
    switchAndRecolour(viewState.lightTheme);
}

void switchLineNumbers(WindowHandle) {
    switchAndRecolour(viewState.showLineNumbers);
}

void switchSmoothScroll(WindowHandle) {
    switchAndRecolour(viewState.smoothScroll);
}

void switchWaveEffect(WindowHandle) {
    switchAndRecolour(viewState.waveEffect);
}

void switchParticles(WindowHandle) {
    switchAndRecolour(viewState.particlesEnabled);
}

void playSound(WindowHandle) {
    playEmbeddedSound();
}

void zoomIn(WindowHandle) {
    viewState.pixelScale = std::min(viewState.pixelScale + 1, maxPixelScale);
}

void zoomOut(WindowHandle) {
    viewState.pixelScale = std::max(viewState.pixelScale - 1, minPixelScale);
}

struct Shortcut {
    unsigned key;
    void (*run)(WindowHandle window);
};

constexpr Shortcut shortcuts[] = {
    {letterKey('O'), openDocument},
    {letterKey('F'), openFont},
    {letterKey('S'), save},
    {letterKey('V'), paste},
    {letterKey('H'), switchColouring},
    {letterKey('T'), switchLightTheme},
    {letterKey('L'), switchLineNumbers},
    {letterKey('K'), switchSmoothScroll},
    {letterKey('J'), playSound},
    {letterKey('R'), switchWaveEffect},
    {letterKey('G'), switchParticles},
    {vkOemPlus, zoomIn},
    {vkOemMinus, zoomOut},
};

} // namespace

bool runCtrlShortcut(WindowHandle window, unsigned key) {
    const auto* shortcut = std::find_if(std::begin(shortcuts), std::end(shortcuts),
                                        [key](const Shortcut& s) { return s.key == key; });
    if (shortcut == std::end(shortcuts) || !isCtrlHeld()) {
        return false;
    }
    shortcut->run(window);
    return true;
}
