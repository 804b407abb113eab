// Document bytes -> loadFile, then saveFile over the same file, then loadFile again. The first
// load meets the document invariants (at least one line, the caret at 0,0, editLine = lines[0])
// and, with colouring on, the token-table invariants; the save succeeds and leaves no file but
// the target; the second load gives the lines of the first.

#include "colouring/colour_pass.h"
#include "document/text_file.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/unit/support/fake_host.h"
#include "tests/unit/support/invariants.h"
#include "tests/unit/support/records.h"
#include "tests/unit/support/scratch_folder.h"

#include <filesystem>
#include <vector>

namespace {

int windowToken;
WindowHandle const window = &windowToken;

const char* const extensions[] = {"cpp", "js", "py", "java", "txt"};

std::size_t filesInFolder() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(".")) {
        ++count;
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterPrivateFolder("tessavon-document-fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputReader input(data, size);
    const std::string path = std::string("doc.") + extensions[input.byte() % std::size(extensions)];
    const std::string bytes = input.rest();
    writeBytesTo(path, bytes);
    resetAllRecords();
    documentState.lines = {""};

    fuzzRequire("a file that exists loads", loadFile(window, path));
    fuzzRequire("the first load meets the document invariants", documentFault());
    fuzzRequire("the first load puts the caret at 0,0",
                documentState.caretRow == 0 && documentState.caretCol == 0);
    recolourDocument();
    if (viewState.colouringEnabled) {
        fuzzRequire("the first load's colour pass", tokenTableFault(documentState.lines));
    }
    const std::vector<std::string> firstLoad = documentState.lines;

    saveFile(window, path);
    fuzzRequire("the save succeeds", fakeHost.messageBoxes.empty());
    fuzzRequire("the save leaves only the target", filesInFolder() == 1);

    resetAllRecords();
    documentState.lines = {""};
    fuzzRequire("the saved file loads", loadFile(window, path));
    fuzzRequire("the second load gives the lines of the first", documentState.lines == firstLoad);
    std::filesystem::remove(path);
    return 0;
}
