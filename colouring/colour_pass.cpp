#include "colouring/colour_pass.h"
#include "colouring/token_tables.h"
#include "colouring/tokenizer.h"
#include "state/program_state.h"

#include <array>

namespace {

using Palette = std::array<int, 6>;

// Indexed by TokenClass: OperatorChar, Keyword, Numeral, Literal, LibraryName, Plain.
constexpr Palette darkPalette = {0x00FFFF, 0x1166FF, 0xFF00FF, 0xFF00FF, 0x44CC44, 0xEEEEEE};
constexpr Palette lightPalette = {0x00BBEE, 0x1166FF, 0xFF00FF, 0xFF00FF, 0x44CC44, 0x444444};

} // namespace

void recolourDocument() {
    if (!viewState.colouringEnabled) {
        return;
    }
    const Palette& palette = viewState.lightTheme ? lightPalette : darkPalette;
    tokenizeDocument();

    // Every entry is refilled from scratch; resizing and clearing keeps the entries' buffers.
    const std::vector<std::vector<int>>& classes = tokenTables.tokenClasses;
    std::vector<std::vector<int>>& colours = tokenTables.tokenColours;
    colours.resize(classes.size());
    for (std::size_t k = 0; k < classes.size(); ++k) {
        colours[k].clear();
        for (int tokenClass : classes[k]) {
            colours[k].push_back(palette[static_cast<std::size_t>(tokenClass)]);
        }
    }
}
