// post_message.exe CAPTION MESSAGE: posts the window message MESSAGE (a number, 0x... for hex)
// with no parameters to the top-level window whose caption is CAPTION, as another program can.
// Exit code 0 when it was posted, 1 when there is no such window or the post failed, 2 on bad
// arguments. The end-to-end cases use it for messages that xdotool cannot cause under Wine.
#include <windows.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        return 2;
    }
    char* end = nullptr;
    const unsigned long message = std::strtoul(argv[2], &end, 0);
    if (end == argv[2] || *end != '\0') {
        return 2;
    }
    HWND window = FindWindowA(nullptr, argv[1]);
    if (window == nullptr) {
        return 1;
    }
    return PostMessageA(window, static_cast<UINT>(message), 0, 0) ? 0 : 1;
}
