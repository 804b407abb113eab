// The native half of the soak of the real exe (tests/e2e/soak.sh):
//
//   tessavon_soak document PATH            writes the soak's 2,000-line C++ document
//   tessavon_soak events SEED COUNT        prints a random event script of COUNT events
//   tessavon_soak replay SCRIPT PATH W H   replays the script natively through the main
//                                          loop's handlers and frames on the document PATH
//                                          (font.txt in the current folder, client W x H),
//                                          ends with Ctrl+S and prints how it went
//
// One script line is one event, in the words the shell sends with xdotool:
//   key KEYSYM       a key, "ctrl+" in front when Ctrl is held
//   move X Y         the pointer to client position X, Y
//   press B          button B (1 left, 3 right) down; release B: up
//   wheel up|down    one notch
//   wait MS          a pause long enough for frames; the replay draws one frame there
//
// The script is built so that its effect on the text does not hang on how many frames fall
// between two events, which the real run cannot control: a view switch or zoom is followed by
// a wait (the gutter width of the next frame decides where later keys scroll); smooth
// scrolling is only ever switched on for one wait and then off again, never while keys, wheel
// notches or clicks arrive; a click holds its button over a wait without moving and never
// lands in the line-number gutter, where a held button walks the view left frame by frame.

#include "document/text_file.h"
#include "host/input_messages.h"
#include "shell/start_up.h"
#include "shell/window_procedure.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/fake_host.h"
#include "tests/unit/support/input_driver.h"
#include "tests/unit/support/invariants.h"
#include "tests/unit/support/scratch_folder.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The client area the soak expects at the start scale of 2 and the zooms it allows; the
// generator keeps clicks right of any gutter that a four- or five-digit line count gives.
constexpr int shippedGlyphWidth = 6;
constexpr int gutterDigits = 5;
constexpr int gutterPadding = 18;

void writeDocument(const std::string& path) {
    std::ostringstream text;
    for (int k = 0; k < 2000; ++k) {
        switch (k % 8) {
        case 0:
            text << "// block " << k / 8 << ": the \"soak\" document\r\n";
            break;
        case 1:
            text << "#include <vector>\r\n";
            break;
        case 2:
            text << "int value" << k << " = " << k << " + 3.14; // k\r\n";
            break;
        case 3:
            text << "    std::vector<int> items{1, 2, 3};\r\n";
            break;
        case 4:
            text << "    if (items.size() > 2) { return 'x'; }\r\n";
            break;
        case 5:
            text << "\r\n";
            break;
        case 6:
            text << "    while (value" << k << " < 10) value" << k << "++;\r\n";
            break;
        default:
            text << "        const char* s = \"a \\\" b\"; /* not a block */\r\n";
            break;
        }
    }
    writeBytesTo(path, text.str());
}

// The generator's picture of the view: what decides where clicks may land.
struct ViewModel {
    int zoom = 2;
    bool lineNumbers = false;
};

void printEvents(unsigned seed, int count) {
    std::mt19937 random(seed);
    const auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    ViewModel view;
    // The smallest client area of the soak's window; clicks stay inside it.
    constexpr int width = 340;
    constexpr int height = 420;
    const char* const arrows[] = {"Up", "Down", "Left", "Right"};
    // Right of the widest gutter that the view's zoom and line numbers could give.
    const auto pointerMove = [&] {
        const int gutter =
            view.lineNumbers ? shippedGlyphWidth * view.zoom * gutterDigits + gutterPadding : 0;
        const int left = std::min(gutter, width - 1);
        return "move " + std::to_string(left + pick(width - left)) + " " +
               std::to_string(pick(height));
    };
    // The pointer starts somewhere unknown; a press must find it inside the window.
    std::cout << "move " << width / 2 << " " << height / 2 << "\n";
    for (int n = 1; n < count;) {
        const int roll = pick(100);
        if (roll < 60) {
            // A burst of keys.
            std::string keys;
            for (int k = 1 + pick(8); k > 0 && n < count; --k, ++n) {
                const int key = pick(100);
                if (key < 50) {
                    keys += std::string(" ") + static_cast<char>('a' + pick(26));
                } else if (key < 58) {
                    keys += " Return";
                } else if (key < 62) {
                    keys += " Tab";
                } else if (key < 74) {
                    keys += chance(30) ? " ctrl+BackSpace" : " BackSpace";
                } else if (key < 82) {
                    keys += chance(30) ? " ctrl+Delete" : " Delete";
                } else {
                    keys += std::string(chance(25) ? " ctrl+" : " ") + arrows[pick(4)];
                }
            }
            std::cout << "key" << keys << "\n";
        } else if (roll < 66) {
            const int which = pick(8);
            ++n;
            if (which == 3) {
                // Smooth scrolling on for one wait, then off again.
                std::cout << "key ctrl+k\nwait 100\nkey ctrl+k\n";
                ++n;
            } else if (which == 6) {
                view.zoom = std::min(view.zoom + 1, 10);
                std::cout << "key ctrl+equal\n";
            } else if (which == 7) {
                view.zoom = std::max(view.zoom - 1, 1);
                std::cout << "key ctrl+minus\n";
            } else {
                const char* const switches[] = {"h", "t", "l", "", "r", "g"};
                if (which == 2) {
                    view.lineNumbers = !view.lineNumbers;
                }
                std::cout << "key ctrl+" << switches[which] << "\n";
            }
            std::cout << "wait 60\n";
        } else if (roll < 78) {
            std::cout << pointerMove() << "\n";
            ++n;
        } else if (roll < 88) {
            // The pointer may have been left where the gutter now is; a click moves first. The
            // wait before the press lets the editor work off the keys before it, so that a
            // frame sees the button down before the release comes.
            const int button = chance(60) ? 1 : 3;
            std::cout << pointerMove() << "\nwait 100\npress " << button << "\nwait 60\nrelease "
                      << button << "\nwait 20\n";
            n += 3;
        } else {
            std::cout << "wheel " << (chance(45) ? "up" : "down") << "\n";
            ++n;
        }
    }
}

struct Key {
    unsigned code;
    bool ctrl;
    char typed; // the character TranslateMessage makes of it, or 0
};

bool keyOf(std::string name, Key& key) {
    key = {0, false, 0};
    if (name.rfind("ctrl+", 0) == 0) {
        key.ctrl = true;
        name = name.substr(5);
    }
    struct Named {
        const char* name;
        unsigned code;
    };
    const Named named[] = {{"Return", vkReturn}, {"Tab", vkTab},     {"BackSpace", vkBack},
                           {"Delete", vkDelete}, {"Up", vkUp},       {"Down", vkDown},
                           {"Left", vkLeft},     {"Right", vkRight}, {"equal", vkOemPlus},
                           {"minus", vkOemMinus}};
    for (const Named& n : named) {
        if (name == n.name) {
            key.code = n.code;
            return true;
        }
    }
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
        key.code = static_cast<unsigned>(name[0] - 'a' + 'A');
        key.typed = key.ctrl ? 0 : name[0];
        return true;
    }
    return false;
}

long long messagesSent = 0;

void checkDocumentAfterMessage(unsigned) {
    ++messagesSent;
    const std::string fault = documentFault();
    if (!fault.empty()) {
        std::cerr << "after message " << messagesSent << ": " << fault << "\n";
        std::exit(1);
    }
}

void strokeKey(const Key& key) {
    if (key.ctrl) {
        pressKey(vkControl, true);
    }
    // A key the map lets through is translated: a letter becomes its character.
    if (pressKey(key.code, key.ctrl) && key.typed != 0) {
        typeKey(key.typed);
    }
    releaseKey(key.code);
    if (key.ctrl) {
        releaseKey(vkControl);
    }
}

int replay(const std::string& scriptPath, const std::string& document, int width, int height) {
    std::ifstream script(scriptPath);
    if (!script) {
        std::cerr << "cannot read " << scriptPath << "\n";
        return 2;
    }
    afterEachMessage = checkDocumentAfterMessage;
    handleSize(width, height);
    if (!startUp(drivenWindow, document.c_str())) {
        std::cerr << "the start-up failed\n";
        return 2;
    }
    runEdgeFrame();
    std::string line;
    long long events = 0;
    while (std::getline(script, line)) {
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        if (verb == "key") {
            std::string name;
            while (words >> name) {
                Key key;
                if (!keyOf(name, key)) {
                    std::cerr << "unknown key " << name << "\n";
                    return 2;
                }
                strokeKey(key);
                ++events;
            }
        } else if (verb == "move") {
            int x = 0;
            int y = 0;
            words >> x >> y;
            moveMouse(x, y);
            ++events;
        } else if (verb == "press" || verb == "release") {
            int button = 0;
            words >> button;
            const MouseButton which = button == 1 ? MouseButton::Left : MouseButton::Right;
            if (verb == "press") {
                pressButton(which);
            } else {
                releaseButton(which);
            }
            ++events;
        } else if (verb == "wheel") {
            std::string way;
            words >> way;
            turnWheel(way == "up" ? 120 : -120);
            ++events;
        } else if (verb == "wait") {
            runEdgeFrame();
        } else if (!verb.empty()) {
            std::cerr << "unknown event " << line << "\n";
            return 2;
        }
    }
    runEdgeFrame();
    strokeKey({'S', true, 0});
    if (!fakeHost.messageBoxes.empty()) {
        std::cerr << "the save failed: " << fakeHost.messageBoxes.back().text << "\n";
        return 1;
    }
    // The saved file loads back with the lines the document held.
    const std::vector<std::string> held = documentState.lines;
    if (!loadFile(drivenWindow, document) || documentState.lines != held) {
        std::cerr << "the saved file does not load back with the document's lines\n";
        return 1;
    }
    std::cout << events << " events, " << messagesSent << " messages, " << held.size()
              << " lines saved and loaded back\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "document" && argc == 3) {
        writeDocument(argv[2]);
        return 0;
    }
    if (command == "events" && argc == 4) {
        printEvents(static_cast<unsigned>(std::stoul(argv[2])), std::stoi(argv[3]));
        return 0;
    }
    if (command == "replay" && argc == 6) {
        return replay(argv[2], argv[3], std::stoi(argv[4]), std::stoi(argv[5]));
    }
    std::cerr << "usage: tessavon_soak document PATH | events SEED COUNT |"
                 " replay SCRIPT PATH WIDTH HEIGHT\n";
    return 2;
}
