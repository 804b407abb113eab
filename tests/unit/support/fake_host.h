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
    // False: the name has characters outside the code page, and the text given stands for it.
    bool openDialogPathFits = true;
    bool commandLineFits = true;
    bool ctrlHeld = false;
    bool failAllocation = false;
    std::vector<std::string> readOnlyFiles;

    // The file calls work on real files, and refuse a path whose absolute form reaches
    // pathLimit characters, as the system's ANSI calls do at MAX_PATH. Each fault below makes
    // one step of a save fail.
    std::size_t pathLimit = 260;
    bool failTemporaryFile = false; // createTemporaryFile creates nothing and gives ""
    long long failWriteAtByte = -1; // writeFilePieces writes the bytes before this one, then fails
    bool failFlush = false;         // writeFilePieces writes every byte, then its flush fails
    bool failReplace = false;       // replaceFile fails and leaves both files alone

    // readFilePieces reads real files in pieces of readPieceBytes. Each fault below makes it hand
    // over the bytes before the one named and then fail, or throw as memory running out does.
    std::size_t readPieceBytes = 1 << 20;
    long long failReadAtByte = -1;
    long long outOfMemoryAtByte = -1; // std::bad_alloc
    long long lengthErrorAtByte = -1; // std::length_error

    // Recorded calls.
    std::vector<FakeMessageBox> messageBoxes;
    std::vector<std::string> captions;
    int clipboardReads = 0;
    int openDialogs = 0;
    WindowHandle openDialogOwner = nullptr; // of the last one
    int soundsPlayed = 0;
    int ctrlQueries = 0;
    // "capture" or "release" for each call, in order, and the window of the last capture.
    std::vector<std::string> mouseCaptureCalls;
    WindowHandle mouseCaptureOwner = nullptr;
    std::vector<std::uint32_t*> livePixelBlocks;
    std::size_t mostLivePixelBlocks = 0;       // the most that were alive at one time
    std::vector<std::string> temporaryFolders; // the folder of each createTemporaryFile
    std::vector<long long> bytesReadPerFile;   // of each readFilePieces, the bytes handed over
};

extern FakeHost fakeHost;
