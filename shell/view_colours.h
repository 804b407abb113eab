#pragma once

#include <array>

// The colours of the view's own elements, one entry per theme. The tokens of a coloured row
// take theirs from the colour pass, and the particles choose their own.
struct ViewColours {
    int background;
    int caretRowStripe;
    int otherRowStripe;
    int caretBlock;
    int editLine;
    int plainRow; // a document row while colouring is off
    int gutterFill;
    int lineNumbers;
};

// Indexed by lightTheme: the dark theme first.
inline constexpr std::array<ViewColours, 2> viewColours = {{
    {0x000000, 0x333333, 0x191919, 0x999999, 0xFFFFFF, 0xEEEEEE, 0x000000, 0xFFFFFF},
    {0xFFFFFF, 0xDDDDDD, 0xEEEEEE, 0x999999, 0x000000, 0x000000, 0xFFFFFF, 0x000000},
}};
