#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// What the portable code needs from the platform. The Windows build implements these with the
// Win32 calls (host_win32.cpp); the unit tests link a scripted fake.

using WindowHandle = void*;

enum class MessageBoxButtons { Ok, OkCancel };

// Shows a modal box owned by owner; true when the user chose OK.
bool showMessageBox(WindowHandle owner, const std::string& text, const std::string& title,
                    MessageBoxButtons buttons);

void setWindowCaption(WindowHandle window, const std::string& caption);

// The CF_TEXT on the clipboard up to its first NUL, or "" when there is none.
std::string readClipboardText();

// A name that the system hands over in its own characters, as a path in the single-byte code
// page that every path of the program is in. A character that the code page lacks has no byte
// there, and the look-alike that the system would put in its place can name another file: such
// a name does not fit, and text holds a '?' in each place where it does not.
struct CodePageName {
    std::string text;
    bool fitsCodePage = true;
};

// The entry point's lpCmdLine, checked against the command line as the system holds it.
CodePageName commandLineName(const char* lpCmdLine);

// The open dialog; text is the chosen path, or "" when the user cancelled or the dialog failed.
CodePageName chooseFileToOpen(WindowHandle owner);

// Starts the embedded sound, cutting off one that is still playing.
void playEmbeddedSound();

// GetKeyState(VK_CONTROL) < 0 for the message being handled.
bool isCtrlHeld();

// The mouse capture: while window holds it, the mouse messages reach it wherever the pointer is,
// a button release outside the window included. Giving it back sends the window a
// capture-changed message.
void captureMouse(WindowHandle window);
void releaseMouseCapture();

// Zeroed memory for count pixels, or null (also for count 0); and its release.
std::uint32_t* allocatePixels(std::size_t count);
void releasePixels(std::uint32_t* pixels);

// Creates a new, empty file in folder under a short name of its own and gives its path, or ""
// when it cannot. The name does not grow with any other file's name.
std::string createTemporaryFile(const std::string& folder);

// Creates or truncates path, writes the pieces that nextPiece gives, in order, until it gives an
// empty one, and flushes them to disk; false on any failure. A large file is written a piece at
// a time without its bytes ever being in memory at once.
bool writeFilePieces(const std::string& path, const std::function<std::string_view()>& nextPiece);

// The file that path names, through any links on the way: a save writes there, so that the
// links stay links. path itself when it names no file yet or the system cannot tell, and when
// the file's full name has characters outside the code page but path is no link; "" for such a
// link.
std::string fileBehindPath(const std::string& path);

// Puts source in the place of target in one step. An existing target keeps what belongs to the
// file rather than to its bytes (attributes, permissions, creation time). False on failure, and
// then target is as it was.
bool replaceFile(const std::string& source, const std::string& target);

bool removeFile(const std::string& path);

// True when path names an existing file that may not be written (the read-only attribute).
bool isReadOnlyFile(const std::string& path);

enum class FileReading { Complete, Stopped, NotOpened, Failed };

// Opens path for reading and hands its bytes to take, in order, a piece of at most a megabyte at a
// time: Complete at the end of the file, Stopped when take returns false, Failed when a read fails
// (after the pieces before it), NotOpened when the file cannot be opened. Sizes and offsets are
// 64-bit, so a file of any size is read whole.
FileReading readFilePieces(const std::string& path,
                           const std::function<bool(std::string_view)>& take);

// The size in bytes of the file that path names, or -1 when it cannot be told.
std::int64_t fileSizeOf(const std::string& path);
