/*
 * Gates a name on its code-page flag alone, reporting a refusal.
 */
#include "shell/usable_name.h"

bool nameIsUsableOrTellUser(WindowHandle owner, const CodePageName& name) {
    if (!name.fitsCodePage) {
        showMessageBox(owner,
                       "Uh oh, the name " + name.text + " has characters that Tessavon cannot use!",
                       "Info", MessageBoxButtons::Ok);
    }
    // A refusal gets here only after showMessageBox returns.
    return name.fitsCodePage;
}
