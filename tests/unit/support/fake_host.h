#pragma once

#include "host/host.h"

#include <string>
#include <vector>

// The scripted platform of the unit tests: it records every call and answers what a test set.
struct FakeMessageBox {
    WindowHandle owner;
    std::string text;
    std::string title;
    MessageBoxButtons buttons;
};

struct FakeHost {
    // Scripted answers.
    bool messageBoxAnswersOk = true;
    std::string clipboardText;
    std::string openDialogPath; // "" stands for Cancel
    bool ctrlHeld = false;
    bool failAllocation = false;
    bool failWrite = false;   // writeFilePieces writes half of the first piece, then fails
    bool failReplace = false; // replaceFile fails and leaves both files alone
    std::vector<std::string> readOnlyFiles;

    // Recorded calls.
    std::vector<FakeMessageBox> messageBoxes;
    std::vector<std::string> captions;
    int clipboardReads = 0;
    int openDialogs = 0;
    WindowHandle openDialogOwner = nullptr; // of the last one
    int soundsPlayed = 0;
    int ctrlQueries = 0;
    std::vector<std::uint32_t*> livePixelBlocks;
    std::size_t mostLivePixelBlocks = 0; // the most that were alive at one time
};

extern FakeHost fakeHost;
