/*
 * Hands the path to loadFont and turns a refusal into a message box, passing the outcome on to the
 * caller.
 */
#include "shell/font_loading.h"

#include "raster/bitmap_font.h"

bool loadFontOrTellUser(WindowHandle owner, const std::string& path) {
    const FontLoadResult font = loadFont(path);
    if (!font.loaded) {
        showMessageBox(owner, "The font file \"" + path + "\" could not be loaded: " + font.reason,
                       "Tessavon", MessageBoxButtons::Ok);
    }
    return font.loaded;
}
