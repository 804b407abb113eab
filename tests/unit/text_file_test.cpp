/*
 * Checks loadFile, loadFileWithin and saveFile on real files in a folder of each test's own, with
 * platform failures played by fakeHost. A test writes bytes to disk, sets the global
 * documentState, viewState and languageTables, makes the call, then compares those records, the
 * files and the message boxes and captions that fakeHost gathered. A load must replace the whole
 * document or change nothing; a save must put the whole new text in place or leave the old file's
 * bytes. Because the records are global, the fixture resets them before each test, and several
 * loops reset them again for each case.
 */
#include "colouring/language_tables.h"
#include "document/text_file.h"
#include "document/text_format.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/fake_host.h"
#include "tests/unit/support/records.h"
#include "tests/unit/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <tuple>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Lines = std::vector<std::string>;

// Only the address of this int matters: it serves as a window handle that the tests can recognise
// as the owner of a message box.
int windowToken;
WindowHandle const window = &windowToken;

const std::string saveFailure(const std::string& path) {
    return "Uh oh, could not save " + path + "! Nothing on disk was changed.";
}

// The tuple holds references, so nothing is copied, but the tables must outlive it. A temporary
// such as markerTables() lasts until the end of the comparison it stands in, which is long enough.
auto tablesOf(const LanguageTables& tables) {
    return std::tie(tables.operatorChars, tables.keywords, tables.libraryNames);
}

// Tables that differ from those the tested extensions install, so that a load which touches the
// language tables shows up in a comparison.
LanguageTables markerTables() {
    return LanguageTables{{'@'}, {"marker"}, {"markerLibrary"}};
}

class TextFileTest : public ScratchFolderTest {
  protected:
    // The base set-up comes first because it makes the folder and enters it; relative paths in the
    // tests depend on that. The document then starts as one empty line, so row 0 exists for a save
    // to store the edit line in.
    void SetUp() override {
        ScratchFolderTest::SetUp();
        resetAllRecords();
        documentState.lines = {""};
    }

    // The names in the test's folder, subfolders included; a link by its own name.
    std::set<std::string> namesInFolder() const {
        // A set makes the result independent of the order in which the directory is walked. The
        // relative path is worked out from the text alone, so a link is not resolved to its
        // target, and generic_string gives forward slashes for the comparisons.
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            names.insert(entry.path().lexically_relative(folder).generic_string());
        }
        return names;
    }
};

TEST_F(TextFileTest, LoadReplacesTheDocumentAndLeavesTheView) {
    // The s suffix keeps the NUL inside the second line. The bytes cover a tab in a line and at
    // its start, an empty line, and a last line with no line end, which must still count as a
    // line.
    writeBytesTo("doc.txt", "first\tline\r\nsecond\0x\r\n\r\n\tthird"s);
    documentState.lines = {"old", "lines", "here"};
    documentState.editLine = "here!";
    documentState.caretRow = 2;
    documentState.caretCol = 5;
    viewState.colouringEnabled = true;
    viewState.scrollRow = 40.5f;
    viewState.scrollCol = 7;
    viewState.showLineNumbers = true;
    viewState.lightTheme = true;

    EXPECT_TRUE(loadFile(window, "doc.txt"));

    // Each tab becomes four spaces wherever it stands: "first" is five characters long, yet four
    // spaces follow it, not the three that would reach column 8.
    EXPECT_EQ(documentState.lines, (Lines{"first    line", "second\0x"s, "", "    third"}));
    EXPECT_EQ(documentState.editLine, "first    line");
    EXPECT_EQ(documentState.caretRow, 0);
    EXPECT_EQ(documentState.caretCol, 0);
    EXPECT_EQ(documentState.filePath, "doc.txt");
    EXPECT_EQ(documentState.fileExtension, "txt");
    EXPECT_EQ(fakeHost.captions, (Lines{"Tessavon - doc.txt"}));
    EXPECT_TRUE(fakeHost.messageBoxes.empty());
    // Colouring goes off because txt has no language, while the scroll position, line numbers and
    // theme keep the values set above.
    EXPECT_FALSE(viewState.colouringEnabled);
    EXPECT_EQ(viewState.scrollRow, 40.5f);
    EXPECT_EQ(viewState.scrollCol, 7);
    EXPECT_TRUE(viewState.showLineNumbers);
    EXPECT_TRUE(viewState.lightTheme);
}

// Even without a byte to read, the document must keep one line, since the caret at row 0 needs a
// line to stand on. The old caret at row 1 would lie outside it.
TEST_F(TextFileTest, EmptyFileLoadsAsOneEmptyLine) {
    writeBytesTo("empty.py", "");
    documentState.lines = {"a", "b"};
    documentState.editLine = "b";
    documentState.caretRow = 1;
    documentState.caretCol = 1;

    EXPECT_TRUE(loadFile(window, "empty.py"));

    EXPECT_EQ(documentState.lines, (Lines{""}));
    EXPECT_EQ(documentState.editLine, "");
    EXPECT_EQ(documentState.caretRow, 0);
    EXPECT_EQ(documentState.caretCol, 0);
    EXPECT_EQ(documentState.fileExtension, "py");
    EXPECT_TRUE(viewState.colouringEnabled);
}

TEST_F(TextFileTest, LoadsEveryByteOfAFileLargerThanOneRead) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(5);
    std::string bytes;
    while (bytes.size() < 300000) {
        const char c = static_cast<char>(random() % 256);
        // Byte 0x1a ends the text on loading, so one drawn early would cut the document short and
        // leave the later reads unchecked. A line feed takes its place.
        bytes += c == '\x1a' ? '\n' : c;
    }
    writeBytesTo("large.bin", bytes);

    EXPECT_TRUE(loadFile(window, "large.bin"));

    EXPECT_EQ(documentState.lines, linesFromBytes(bytes));
}

TEST_F(TextFileTest, ExtensionChoosesTheColouringAndTheTables) {
    struct Case {
        std::string path;
        std::string extension;
        bool colouring;
        std::string installedLanguage; // "" when the tables stay as they were
    };
    // The extension is what follows the last full stop of the whole path, folders included, so
    // "src.old/notes" gives "old/notes". With no full stop it is the whole path, as for "README".
    // Matching is case-sensitive: "CPP" turns colouring off although "cpp" turns it on.
    const Case cases[] = {
        {"main.cpp", "cpp", true, "cpp"},
        {"Main.CPP", "CPP", false, ""},
        {"archive.tar.py", "py", true, "py"},
        {"app.js", "js", true, "js"},
        {"App.java", "java", true, "java"},
        {"README", "README", false, ""},
        {"draft.", "", false, ""},
        {"src.old/notes", "old/notes", false, ""},
        {"main.c", "c", false, ""},
    };
    fs::create_directory("src.old");
    for (const Case& c : cases) {
        writeBytesTo(c.path, "int x;\n");
        languageTables = markerTables();
        // The expected tables are made by calling setLanguage here, starting from the marker
        // tables. The ASSERT_NE makes sure that the language really changes them; otherwise the
        // comparison after the load would prove nothing.
        if (!c.installedLanguage.empty()) {
            setLanguage(c.installedLanguage);
            ASSERT_NE(tablesOf(languageTables), tablesOf(markerTables())) << c.installedLanguage;
        }
        const LanguageTables expectedTables = languageTables;
        // The markers go back in and colouring starts at the opposite of the expected value, so
        // the load itself has to bring about both results.
        languageTables = markerTables();
        viewState.colouringEnabled = !c.colouring;

        EXPECT_TRUE(loadFile(window, c.path)) << c.path;

        EXPECT_EQ(documentState.filePath, c.path);
        EXPECT_EQ(documentState.fileExtension, c.extension) << c.path;
        EXPECT_EQ(viewState.colouringEnabled, c.colouring) << c.path;
        EXPECT_EQ(tablesOf(languageTables), tablesOf(expectedTables)) << c.path;
        EXPECT_EQ(fakeHost.captions.back(), "Tessavon - " + c.path);
    }
}

TEST_F(TextFileTest, FailedLoadChangesNothingAndNamesThePath) {
    writeBytesTo("doc.cpp", "text\n");
    writeBytesTo("quoted.cpp", "text\n");
    fs::create_directory("folder.cpp");
    // Two of these paths come close to real files. The quotes are part of the name, so the
    // existing quoted.cpp must not be opened, and the path with a NUL must not be cut there and
    // open doc.cpp.
    const std::string paths[] = {
        "missing.cpp", "", "folder.cpp", "no-folder/doc.cpp", "\"quoted.cpp\"", "doc.cpp\0x"s,
    };
    for (const std::string& path : paths) {
        // The reset empties the lists in fakeHost, so the check for exactly one message box counts
        // this path alone.
        resetAllRecords();
        documentState.lines = {"kept", "lines"};
        // The edit line differs from the stored "lines" in row 1. A failed load that stored it, or
        // reloaded it from the row, would be noticed.
        documentState.editLine = "lines!";
        documentState.caretRow = 1;
        documentState.caretCol = 6;
        documentState.filePath = "before.py";
        documentState.fileExtension = "py";
        viewState.colouringEnabled = true;
        viewState.scrollRow = 3.0f;
        languageTables = markerTables();

        EXPECT_FALSE(loadFile(window, path)) << path;

        EXPECT_EQ(documentState.lines, (Lines{"kept", "lines"}));
        EXPECT_EQ(documentState.editLine, "lines!");
        EXPECT_EQ(documentState.caretRow, 1);
        EXPECT_EQ(documentState.caretCol, 6);
        EXPECT_EQ(documentState.filePath, "before.py");
        EXPECT_EQ(documentState.fileExtension, "py");
        EXPECT_TRUE(viewState.colouringEnabled);
        EXPECT_EQ(viewState.scrollRow, 3.0f);
        EXPECT_EQ(tablesOf(languageTables), tablesOf(markerTables()));
        EXPECT_TRUE(fakeHost.captions.empty());
        ASSERT_EQ(fakeHost.messageBoxes.size(), 1u) << path;
        const FakeMessageBox& box = fakeHost.messageBoxes[0];
        EXPECT_EQ(box.owner, window);
        EXPECT_EQ(box.text, "Uh oh, looks like " + path + " does not exist!");
        EXPECT_EQ(box.title, "Info");
        EXPECT_EQ(box.buttons, MessageBoxButtons::Ok);
    }
}

// The document as a test set it up before a load that must change nothing.
struct DocumentBefore {
    Lines lines = {"kept", "lines"};
    // Holds an edit not yet stored in lines[1], so the check can tell the two apart.
    std::string editLine = "lines!";
    int caretRow = 1;
    int caretCol = 6;
    std::string filePath = "before.py";
    std::string fileExtension = "py";
};

// Also turns colouring on and installs the marker tables, which expectDocumentUnchanged relies on.
// A refused txt file would otherwise be able to turn colouring off unseen, and a refused cpp file
// to install its tables.
void setUpDocument(const DocumentBefore& before) {
    documentState.lines = before.lines;
    documentState.editLine = before.editLine;
    documentState.caretRow = before.caretRow;
    documentState.caretCol = before.caretCol;
    documentState.filePath = before.filePath;
    documentState.fileExtension = before.fileExtension;
    viewState.colouringEnabled = true;
    languageTables = markerTables();
}

// Expects the state that setUpDocument made, and no caption since the last reset, so both helpers
// must be given the same DocumentBefore.
void expectDocumentUnchanged(const DocumentBefore& before) {
    EXPECT_EQ(documentState.lines.all(), before.lines);
    EXPECT_EQ(documentState.editLine, before.editLine);
    EXPECT_EQ(documentState.caretRow, before.caretRow);
    EXPECT_EQ(documentState.caretCol, before.caretCol);
    EXPECT_EQ(documentState.filePath, before.filePath);
    EXPECT_EQ(documentState.fileExtension, before.fileExtension);
    EXPECT_TRUE(viewState.colouringEnabled);
    EXPECT_EQ(tablesOf(languageTables), tablesOf(markerTables()));
    EXPECT_TRUE(fakeHost.captions.empty());
}

void expectOneInfoBox(const std::string& text) {
    // A failed ASSERT leaves only this helper, not the test that called it; here it keeps the
    // index below from reading an empty list.
    ASSERT_EQ(fakeHost.messageBoxes.size(), 1u);
    const FakeMessageBox& box = fakeHost.messageBoxes[0];
    EXPECT_EQ(box.owner, window);
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.title, "Info");
    EXPECT_EQ(box.buttons, MessageBoxButtons::Ok);
}

// The same words are expected for a file past the limits and for memory running out, so the tests
// of both share this text.
std::string tooLarge(const std::string& path) {
    return "Uh oh, " + path + " is too large to open! Nothing was changed.";
}

// A terabyte that takes no disk (a sparse file of NUL bytes): far more than memory holds, and
// one line longer than a column can count.
TEST_F(TextFileTest, FileFarLargerThanMemoryIsRefusedAndTheDocumentStays) {
    { std::ofstream create("huge.txt"); }
    // The file must exist before it can be resized, hence the stream opened and closed above. The
    // shift is done in uintmax_t because 1 << 40 does not fit a 32-bit int.
    fs::resize_file("huge.txt", std::uintmax_t{1} << 40);
    const DocumentBefore before;
    setUpDocument(before);

    EXPECT_FALSE(loadFile(window, "huge.txt"));

    expectDocumentUnchanged(before);
    expectOneInfoBox(tooLarge("huge.txt"));
}

// A file with a longer line or more lines than the limits allow is refused, and its reading stops
// within a piece of the byte that passed them; one just within them loads.
TEST_F(TextFileTest, FileBeyondTheLimitsIsRefusedOnceItPassesThem) {
    struct Case {
        std::string name;
        std::string bytes;
        LineLimits limits;
        std::size_t passedAt; // the first byte past a limit
    };
    // The tail makes each file over 4000 bytes long, far above the bounds checked below, so
    // reading on to the end would fail the test.
    const std::string tail(4000, 'x');
    // In the first case the ninth digit of line two passes the width of 8. In the second, tabs
    // count at their spaced-out width: two make 8 columns, which still fits, and the third makes
    // 12. In the third, text follows the three lines allowed.
    const Case cases[] = {
        {"long line", "12345678\n123456789" + tail, {8, 100}, 18},
        {"tabs spaced out", "\t\t\t" + tail, {8, 100}, 2},
        {"many lines", "a\nb\nc\nd\n" + tail, {100, 3}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetAllRecords();
        writeBytesTo("big.txt", c.bytes);
        fakeHost.readPieceBytes = 16;
        const DocumentBefore before;
        setUpDocument(before);

        EXPECT_FALSE(loadFileWithin(window, "big.txt", c.limits));

        expectDocumentUnchanged(before);
        expectOneInfoBox(tooLarge("big.txt"));
        ASSERT_FALSE(fakeHost.bytesReadPerFile.empty());
        // Reading can only stop between pieces, so one piece of slack is allowed. The long line
        // passes its limit in the second piece: 32 bytes read, against a bound of 34. The other
        // two cases pass theirs in the first piece: 16 bytes, against 18 and 21.
        for (long long bytesRead : fakeHost.bytesReadPerFile) {
            EXPECT_LE(bytesRead, static_cast<long long>(c.passedAt + 16));
        }
    }
    resetAllRecords();
    // Sits exactly on both limits: the first line is 8 wide and there are three lines, the last
    // without a line end. Pieces of 3 bytes spread the first line over several reads.
    writeBytesTo("fits.txt", "12345678\n\t\na");
    fakeHost.readPieceBytes = 3;
    EXPECT_TRUE(loadFileWithin(window, "fits.txt", {8, 3}));
    EXPECT_EQ(documentState.lines, (Lines{"12345678", "    ", "a"}));
    EXPECT_TRUE(fakeHost.messageBoxes.empty());
}

// A read that fails part-way is no end of the text: the load changes nothing and says so, wherever
// the failure comes, in the first piece or a later one, at a line end or inside a line.
TEST_F(TextFileTest, ReadErrorPartWayChangesNothingAndSaysSo) {
    const std::string bytes = "first\r\nsecond line\nthird\r\n\tlast";
    writeBytesTo("doc.cpp", bytes);
    // The loop includes bytes.size(), 31, where all the text has arrived and only the end is still
    // to come. An error there must not be taken for the end of the file.
    for (long long failAt = 0; failAt <= static_cast<long long>(bytes.size()); ++failAt) {
        SCOPED_TRACE(failAt);
        resetAllRecords();
        // Faults are set after resetAllRecords, which replaces fakeHost and would wipe them.
        // Pieces of 4 bytes let the later failures come when some lines have already been read.
        fakeHost.readPieceBytes = 4;
        fakeHost.failReadAtByte = failAt;
        const DocumentBefore before;
        setUpDocument(before);

        EXPECT_FALSE(loadFile(window, "doc.cpp"));

        expectDocumentUnchanged(before);
        expectOneInfoBox("Uh oh, could not read doc.cpp! Nothing was changed.");
    }
    // The same file loads once its reads succeed.
    resetAllRecords();
    fakeHost.readPieceBytes = 4;
    EXPECT_TRUE(loadFile(window, "doc.cpp"));
    EXPECT_EQ(documentState.lines, (Lines{"first", "second line", "third", "    last"}));
}

// Memory running out anywhere in the load (a std::bad_alloc or std::length_error out of the
// reading) leaves the document as it was and tells the user; the editor goes on.
TEST_F(TextFileTest, MemoryRunningOutWhileLoadingChangesNothingAndSaysSo) {
    const std::string bytes = "one\ntwo\nthree\n";
    writeBytesTo("doc.cpp", bytes);
    for (bool lengthError : {false, true}) {
        // With pieces of 4 bytes, 0 and 3 fall in the first piece, 5 in the second and 9 in the
        // third, while 14 lies just past the last byte. The document must stay whole however many
        // lines were already built.
        for (long long at : {0LL, 3LL, 5LL, 9LL, static_cast<long long>(bytes.size())}) {
            SCOPED_TRACE(std::to_string(at) + (lengthError ? " length error" : " bad_alloc"));
            resetAllRecords();
            fakeHost.readPieceBytes = 4;
            (lengthError ? fakeHost.lengthErrorAtByte : fakeHost.outOfMemoryAtByte) = at;
            const DocumentBefore before;
            setUpDocument(before);

            EXPECT_FALSE(loadFile(window, "doc.cpp"));

            expectDocumentUnchanged(before);
            expectOneInfoBox(tooLarge("doc.cpp"));
        }
    }
}

TEST_F(TextFileTest, SaveStoresTheEditLineAndWritesCrLfLines) {
    // The old file has 41 bytes and the new text 19, so any old bytes left behind the new ones
    // would show.
    writeBytesTo("out.txt", "old text that is longer than the new one\n");
    documentState.lines = {"a\tb", "before paste", "c"};
    documentState.caretRow = 1;
    // Row 1 still holds "before paste", so the file is right only if the save stores the edit line
    // first. The pasted CR LF stays inside one line of the document and must come out as it is,
    // without a second CR.
    documentState.editLine = "pasted\r\nq";
    documentState.caretCol = 9;

    saveFile(window, "out.txt");

    EXPECT_EQ(readBytesOf("out.txt"), "a\tb\r\npasted\r\nq\r\nc\r\n");
    EXPECT_EQ(documentState.lines[1], "pasted\r\nq");
    // One name means that no temporary file is left. The checks below show that a save sets
    // neither the caption nor the document's path, and leaves the caret alone.
    EXPECT_EQ(namesInFolder(), (std::set<std::string>{"out.txt"}));
    EXPECT_TRUE(fakeHost.messageBoxes.empty());
    EXPECT_TRUE(fakeHost.captions.empty());
    EXPECT_EQ(documentState.filePath, "");
    EXPECT_EQ(documentState.caretRow, 1);
    EXPECT_EQ(documentState.caretCol, 9);
}

TEST_F(TextFileTest, SaveWritesThroughANewFileInTheTargetsFolder) {
    fs::create_directory("sub");
    // A file with a temporary file's kind of name already lies in the folder; the save must
    // neither write over it nor remove it.
    writeBytesTo("sub/tsv0001.tmp", "someone else's");
    documentState.lines = {"x"};
    documentState.editLine = "x";

    saveFile(window, "sub/out.txt");

    EXPECT_EQ(readBytesOf("sub/out.txt"), "x\r\n");
    // The new file belongs beside its target: a rename within one folder stays on one volume,
    // while one from elsewhere might have to copy the bytes.
    EXPECT_EQ(fakeHost.temporaryFolders, (Lines{"sub"}));
    EXPECT_EQ(readBytesOf("sub/tsv0001.tmp"), "someone else's");
    EXPECT_EQ(namesInFolder(), (std::set<std::string>{"sub", "sub/out.txt", "sub/tsv0001.tmp"}));
    EXPECT_TRUE(fakeHost.messageBoxes.empty());
}

// A save updates the file that the path names: through links (a chain of them too) the links
// stay, the file at the end gets the text, and the new file is made in that file's folder.
TEST_F(TextFileTest, SaveThroughALinkWritesTheLinkedFileAndKeepsTheLink) {
    fs::create_directories("real/deep");
    writeBytesTo("real/deep/doc.txt", "old\n");
    // A relative link is resolved from the folder that holds it, so "deep/doc.txt" here means
    // real/deep/doc.txt. The chain runs from doc.txt to real/link.txt to that file.
    fs::create_symlink("deep/doc.txt", "real/link.txt");
    fs::create_symlink("real/link.txt", "doc.txt");
    documentState.lines = {"new", "text"};
    documentState.editLine = "new";

    saveFile(window, "doc.txt");

    EXPECT_TRUE(fakeHost.messageBoxes.empty());
    EXPECT_EQ(readBytesOf("real/deep/doc.txt"), "new\r\ntext\r\n");
    EXPECT_TRUE(fs::is_symlink("doc.txt"));
    EXPECT_EQ(fs::read_symlink("doc.txt"), "real/link.txt");
    EXPECT_TRUE(fs::is_symlink("real/link.txt"));
    EXPECT_EQ(fs::read_symlink("real/link.txt"), "deep/doc.txt");
    ASSERT_EQ(fakeHost.temporaryFolders.size(), 1u);
    // Compares the folders themselves and not their spelling, since the path reached through the
    // links may be written in another way.
    EXPECT_TRUE(fs::equivalent(fakeHost.temporaryFolders[0], "real/deep"));
    EXPECT_EQ(namesInFolder(), (std::set<std::string>{"doc.txt", "real", "real/deep",
                                                      "real/deep/doc.txt", "real/link.txt"}));

    // Whether the file may be written is asked of the file, not of the link.
    fakeHost.readOnlyFiles = {fileBehindPath("doc.txt")};
    documentState.editLine = "newer";
    saveFile(window, "doc.txt");
    // The refused save leaves the text of the first one; "newer" must not reach the file. The
    // message names the path that the user gave, not the file behind the links.
    EXPECT_EQ(readBytesOf("real/deep/doc.txt"), "new\r\ntext\r\n");
    ASSERT_EQ(fakeHost.messageBoxes.size(), 1u);
    EXPECT_EQ(fakeHost.messageBoxes[0].text, saveFailure("doc.txt"));
}

TEST_F(TextFileTest, SaveNearThePathLimitWorks) {
    // The absolute path of the target is 250 characters, ten short of the limit.
    const std::string name = "doc.txt";
    const std::string base = fs::current_path().string() + "/";
    // The folder name fills what the base, one slash and the file name leave of 250. With a base
    // of 50 characters that is 250 - 50 - 1 - 7 = 192.
    std::string folderName(250 - base.size() - 1 - name.size(), 'd');
    ASSERT_GT(folderName.size(), 20u);
    folderName[0] = 'f';
    fs::create_directory(folderName);
    const std::string target = base + folderName + "/" + name;
    ASSERT_EQ(target.size(), 250u);
    writeBytesTo(target, "old\n");
    documentState.lines = {"new", "text"};
    documentState.editLine = "new";

    saveFile(window, target);

    EXPECT_TRUE(fakeHost.messageBoxes.empty());
    EXPECT_EQ(readBytesOf(target), "new\r\ntext\r\n");
    EXPECT_EQ(namesInFolder(), (std::set<std::string>{folderName, folderName + "/" + name}));

    // The limit is real: a target that reaches it cannot be written, and says so.
    resetAllRecords();
    documentState.lines = {"x"};
    // The base, folder and slash take 243 characters, so 17 more reach 260. The folder is the one
    // made above, so only the length of the path stands in the way.
    const std::string tooLong =
        base + folderName + "/" + std::string(260 - base.size() - 1 - folderName.size(), 'y');
    ASSERT_EQ(tooLong.size(), 260u);
    saveFile(window, tooLong);
    ASSERT_EQ(fakeHost.messageBoxes.size(), 1u);
    EXPECT_EQ(fakeHost.messageBoxes[0].text, saveFailure(tooLong));
    EXPECT_EQ(namesInFolder(), (std::set<std::string>{folderName, folderName + "/" + name}));
}

TEST_F(TextFileTest, FailedSaveKeepsTheOldFileByteForByte) {
    // A CR LF, a NUL, a 0xff and a lone LF: bytes that a rewrite by the line rules would alter, so
    // equality shows that the file was left untouched.
    const std::string oldBytes = "old\r\nbytes\0\xff\n"s;
    const Lines document = {"new", "", "line\0three"s};
    const std::size_t newSize = bytesFromLines(document).size();
    // Each entry switches on one failure. The entries below are filled by position, so a new field
    // belongs at the end, and -1 means that no write fails.
    struct Fault {
        std::string name;
        long long writeFailsAt = -1;
        bool flush = false;
        bool replace = false;
        bool temporary = false;
        bool readOnly = false;
    };
    std::vector<Fault> faults;
    for (std::size_t at = 0; at < newSize; ++at) {
        faults.push_back({"write fails at byte " + std::to_string(at), static_cast<long long>(at)});
    }
    faults.push_back({"flush fails", -1, true});
    faults.push_back({"replace fails", -1, false, true});
    faults.push_back({"no temporary file", -1, false, false, true});
    faults.push_back({"read-only target", -1, false, false, false, true});
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        resetAllRecords();
        writeBytesTo("keep.txt", oldBytes);
        fakeHost.failWriteAtByte = fault.writeFailsAt;
        fakeHost.failFlush = fault.flush;
        fakeHost.failReplace = fault.replace;
        fakeHost.failTemporaryFile = fault.temporary;
        if (fault.readOnly) {
            fakeHost.readOnlyFiles = {"keep.txt"};
        }
        documentState.lines = document;
        documentState.caretRow = 2;
        documentState.editLine = "line three!";

        saveFile(window, "keep.txt");

        EXPECT_EQ(readBytesOf("keep.txt"), oldBytes);
        // The temporary file must be gone too, at whatever step the save failed.
        EXPECT_EQ(namesInFolder(), (std::set<std::string>{"keep.txt"}));
        // The edit line is stored in the document before the writing, and stays stored when the
        // writing fails, so the user's edit is not lost with the save.
        EXPECT_EQ(documentState.lines, (Lines{"new", "", "line three!"}));
        ASSERT_EQ(fakeHost.messageBoxes.size(), 1u);
        const FakeMessageBox& box = fakeHost.messageBoxes[0];
        EXPECT_EQ(box.owner, window);
        EXPECT_EQ(box.text, saveFailure("keep.txt"));
        EXPECT_EQ(box.title, "Info");
        EXPECT_EQ(box.buttons, MessageBoxButtons::Ok);
    }
}

TEST_F(TextFileTest, FailedSaveOfADocumentOfManyPiecesKeepsTheOldFile) {
    // About 3 MB, so that the bytes go out in several pieces; the write fails in the middle.
    const std::string oldBytes = "old\r\n";
    writeBytesTo("big.txt", oldBytes);
    // Each line gives 98 characters and a CR LF, 100 bytes, so 30,000 lines make exactly
    // 3,000,000.
    documentState.lines = Lines(30'000, std::string(98, 'q'));
    documentState.editLine = documentState.lines[0];
    // The second position is the very last byte: nearly everything has been written by then, and
    // the old file must still be whole.
    for (long long failAt : {1'500'000LL, 2'999'999LL}) {
        SCOPED_TRACE(failAt);
        fakeHost.messageBoxes.clear();
        fakeHost.failWriteAtByte = failAt;

        saveFile(window, "big.txt");

        EXPECT_EQ(readBytesOf("big.txt"), oldBytes);
        EXPECT_EQ(namesInFolder(), (std::set<std::string>{"big.txt"}));
        EXPECT_EQ(fakeHost.messageBoxes.size(), 1u);
    }
    fakeHost.failWriteAtByte = 3'000'000; // one past the last byte: nothing fails
    saveFile(window, "big.txt");
    EXPECT_EQ(readBytesOf("big.txt").size(), 3'000'000u);
}

TEST_F(TextFileTest, FailedSaveOfANewFileCreatesNothing) {
    // One byte gets written before the failure, so a new file has been started and has to be
    // removed. Neither it nor fresh.txt may remain.
    fakeHost.failWriteAtByte = 1;
    documentState.lines = {"new"};
    documentState.editLine = "new";

    saveFile(window, "fresh.txt");

    EXPECT_TRUE(namesInFolder().empty());
    ASSERT_EQ(fakeHost.messageBoxes.size(), 1u);
    EXPECT_EQ(fakeHost.messageBoxes[0].text, saveFailure("fresh.txt"));
}

TEST_F(TextFileTest, SaveToAPathThatCannotHoldAFileWritesNothing) {
    fs::create_directory("folder");
    // An empty path, a folder that does not exist, a folder in place of a file, and a name with a
    // NUL inside. Cut at the NUL, the last would create out.txt, which the list of names would
    // reveal.
    const std::string paths[] = {"", "missing/out.txt", "folder", "out.txt\0x"s};
    for (const std::string& path : paths) {
        resetAllRecords();
        documentState.lines = {"stored"};
        documentState.editLine = "edited";

        saveFile(window, path);

        EXPECT_EQ(documentState.lines, (Lines{"edited"})) << path;
        EXPECT_EQ(namesInFolder(), (std::set<std::string>{"folder"})) << path;
        ASSERT_EQ(fakeHost.messageBoxes.size(), 1u) << path;
        EXPECT_EQ(fakeHost.messageBoxes[0].owner, window);
        EXPECT_EQ(fakeHost.messageBoxes[0].text, saveFailure(path));
        EXPECT_EQ(fakeHost.messageBoxes[0].title, "Info");
    }
}

TEST_F(TextFileTest, SavedSourceFilesLoadBackAsTheyFirstLoaded) {
    // The sources mix line ends, lone CRs and tabs. A final CR must survive: "class A {}\r" is
    // saved with CR CR LF, of which loading drops only the CR next to the LF. In mixed.js, "after"
    // is a literal of its own because its "a" would otherwise join the \x1a escape.
    const std::pair<std::string, std::string> sources[] = {
        {"widget.cpp", "#include <vector>\r\n\r\nint main() {\r\n\tint n = 0;\r\n\tif (n) {\r\n"
                       "\t\treturn 1; // done\r\n\t}\r\n\treturn 0;\r\n}\r\n"},
        {"script.py", "def f(x):\n\treturn x * 2\n\n\nprint(f(3))"},
        {"mixed.js", "let a = 1;\r\nlet b = '\r';\n\tlet c\r\r\n\0\x80\xfe\xff\r\n\x1a"
                     "after"s},
        {"crlf-only.txt", "\r\n"},
        {"ends-in-cr.java", "class A {}\r"},
        {"empty.txt", ""},
    };
    for (const auto& [name, bytes] : sources) {
        writeBytesTo(name, bytes);
        ASSERT_TRUE(loadFile(window, name)) << name;
        const Lines firstLoad = documentState.lines;

        saveFile(window, name);
        const std::string saved = readBytesOf(name);
        // Clears the document, so the second load cannot pass on lines left by the first.
        resetAllRecords();
        ASSERT_TRUE(loadFile(window, name)) << name;

        EXPECT_EQ(documentState.lines, firstLoad) << name;
        // A document has at least one line and each line is written with a CR LF, so the saved
        // text has the two bytes this needs, even for empty.txt. Tabs became spaces on loading, so
        // none can come back.
        EXPECT_EQ(saved.substr(saved.size() - 2), "\r\n") << name;
        EXPECT_EQ(saved.find('\t'), std::string::npos) << name;
    }
    EXPECT_TRUE(fakeHost.messageBoxes.empty());
}

} // namespace
