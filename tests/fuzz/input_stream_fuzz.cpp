// A byte stream decoded as input, driven through the main loop's real message handling and
// frame steps with the fake platform: key presses with and without Ctrl, characters, mouse
// moves and buttons, wheel deltas, clipboard texts of any bytes pasted, client sizes down to
// 0 x 0, frames, font and document switches through the open dialog (good and bad files),
// saves, the view switches and the zooms. After every message and every frame the document,
// the font, the zoom and the token tables keep their rules; AddressSanitizer watches the frame
// buffer, which the fake platform allocates to its exact size.

#include "host/input_messages.h"
#include "shell/start_up.h"
#include "shell/window_procedure.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/unit/support/fake_host.h"
#include "tests/unit/support/input_driver.h"
#include "tests/unit/support/invariants.h"
#include "tests/unit/support/records.h"
#include "tests/unit/support/scratch_folder.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Every key of the key map, and some it does not take.
constexpr unsigned keyCodes[] = {vkControl, vkReturn,   vkSpace, vkTab, vkBack, vkDelete, vkUp,
                                 vkDown,    vkLeft,     vkRight, 'O',   'F',    'S',      'V',
                                 'H',       'T',        'L',     'K',   'J',    'R',      'G',
                                 vkOemPlus, vkOemMinus, 'A',     'Z',   '0',    vkEscape, vkHome,
                                 vkF1,      0x00,       0xFF};
constexpr unsigned viewKeys[] = {'H', 'T', 'L', 'K', 'R', 'G', vkOemPlus, vkOemMinus, 'J'};
constexpr unsigned otherMessages[] = {wmLButtonDblClk, wmMButtonDown, wmSysKeyDown,
                                      wmMouseHWheel,   0x000F,        0x0010};

// The files the open dialog can choose, written afresh for every input so that saves of one
// input never reach the next.
struct File {
    const char* name;
    std::string bytes;
};
std::vector<File> files;
const char* const fontNames[] = {"font.txt", "tiny-font.txt", "big-font.txt", "bad-font.txt",
                                 "missing-font.txt"};
const char* const documentNames[] = {"doc.cpp", "script.py", "notes.txt", "missing.js"};

std::string readAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Solid glyphs for the characters from first to last.
std::string solidFont(int width, int height, char first, char last) {
    std::string charset;
    for (char c = first; c <= last; ++c) {
        charset += c;
    }
    return std::to_string(width) + "\n" + std::to_string(height) + "\n" + charset + "\n" +
           std::string(charset.size() * width * height, '1') + "\n";
}

void prepareFiles() {
    std::string code;
    for (int k = 0; k < 12; ++k) {
        code += "    int value" + std::to_string(k) + " = " + std::to_string(k) +
                "; // \"note\" \\\r\n";
    }
    files = {
        {"font.txt", readAll(std::string(TESSAVON_SOURCE_DIR) + "/font.txt")},
        {"tiny-font.txt", solidFont(1, 1, 0x20, 0x7E)},
        {"big-font.txt", solidFont(24, 40, 0x20, 0x30)}, // few glyphs, so that frames stay cheap
        {"bad-font.txt", "0\n8\nab\n1111\n"},
        {"doc.cpp", "#include <vector>\r\nint main() {\r\n" + code + "}\r\n"},
        {"script.py", "def f(x):\n\treturn x  # twice\n\n'unterminated\n"},
        {"notes.txt", "plain\ttext\r\n\r\nwith a lone \r inside\x1a and after"},
    };
}

void writeFiles() {
    for (const File& file : files) {
        writeBytesTo(file.name, file.bytes);
    }
}

bool pasteNotStored = false;

void checkRules(const std::string& after) {
    const std::string where = " after " + after;
    const DocumentState& d = documentState;
    const bool stored = d.caretRow >= 0 && d.caretRow < static_cast<int>(d.lines.size()) &&
                        d.lines[static_cast<std::size_t>(d.caretRow)] == d.editLine;
    if (stored) {
        pasteNotStored = false;
    }
    fuzzRequire("the document" + where, documentFault(!pasteNotStored));
    fuzzRequire("the font" + where, fontFault());
    fuzzRequire("pixelScale within 1 to 10" + where,
                viewState.pixelScale >= minPixelScale && viewState.pixelScale <= maxPixelScale);
    if (viewState.colouringEnabled) {
        fuzzRequire("the token tables" + where, tokenTableShapeFault(d.lines.size()));
    }
}

void checkRulesAfterMessage(unsigned message) {
    std::ostringstream what;
    what << "message 0x" << std::hex << message;
    checkRules(what.str());
}

void strokeKey(unsigned key, bool ctrl) {
    // A save goes to the loaded file, or else to the text of line 0, which could name any
    // file: this target saves only to the files it made.
    if (key == 'S' && ctrl && documentState.filePath.empty()) {
        ctrl = false;
    }
    if (ctrl) {
        pressKey(vkControl, true);
    }
    if (key == 'V' && ctrl) {
        pasteNotStored = true;
    }
    pressKey(key, ctrl);
    releaseKey(key);
}

void runFrames(int count) {
    for (int k = 0; k < count; ++k) {
        runEdgeFrame();
        checkRules("a frame");
    }
}

void decodeEvent(InputReader& input) {
    const std::uint8_t kind = input.byte();
    switch (kind % 12) {
    case 0: {
        const std::uint8_t key = input.byte();
        strokeKey(keyCodes[key % std::size(keyCodes)], (key & 0x80) != 0);
        break;
    }
    case 1:
        typeKey(static_cast<char>(input.byte()));
        break;
    case 2: {
        const std::uint16_t x = input.word();
        const std::uint16_t y = input.word();
        moveMouse(x, y);
        break;
    }
    case 3: {
        constexpr unsigned buttons[] = {wmLButtonDown, wmLButtonUp, wmRButtonDown, wmRButtonUp};
        sendMessage(buttons[input.byte() % 4]);
        break;
    }
    case 4: {
        turnWheel(input.word());
        break;
    }
    case 5: // any bytes on the clipboard, pasted
        fakeHost.clipboardText = input.bytes(input.byte());
        strokeKey('V', true);
        break;
    case 6: {
        // Mostly small areas, 0 x 0 and 1 x 1 among them.
        const std::uint8_t w = input.byte();
        const std::uint8_t h = input.byte();
        handleSize((w & 0x80) ? (w & 0x7F) * 8 : w & 3, (h & 0x80) ? (h & 0x7F) * 8 : h & 3);
        checkRules("a resize");
        break;
    }
    case 7:
        runFrames(1 + input.byte() % 4);
        break;
    case 8:
        fakeHost.openDialogPath = fontNames[input.byte() % std::size(fontNames)];
        strokeKey('F', true);
        break;
    case 9: {
        const std::uint8_t choice = input.byte();
        // "" stands for Cancel.
        fakeHost.openDialogPath =
            choice % 5 == 4 ? "" : documentNames[choice % 5 % std::size(documentNames)];
        strokeKey('O', true);
        break;
    }
    case 10:
        strokeKey(viewKeys[input.byte() % std::size(viewKeys)], true);
        break;
    case 11: {
        const std::uint8_t which = input.byte();
        if (which & 0x80) {
            strokeKey('S', true);
        } else {
            sendMessage(otherMessages[which % std::size(otherMessages)], input.byte());
        }
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterPrivateFolder("tessavon-input-fuzz");
    prepareFiles();
    afterEachMessage = checkRulesAfterMessage;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    writeFiles();
    resetAllRecords();
    pasteNotStored = false;
    // Small, so that frames stay cheap; the resize events reach other sizes.
    handleSize(200, 150);
    InputReader input(data, size);
    const char* const startDocument = documentNames[input.byte() % 3];
    fuzzRequire("the start-up", startUp(drivenWindow, startDocument));
    checkRules("the start-up");
    while (!input.empty()) {
        decodeEvent(input);
    }
    runFrames(1);
    return 0;
}
