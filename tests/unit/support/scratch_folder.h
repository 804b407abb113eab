#pragma once

#include <filesystem>
#include <string>

// A new, empty folder under the system's temp folder. Its name is random, so that test runs
// at the same time (two builds, two checkouts on one machine) never share one. The caller
// removes it.
std::filesystem::path makeScratchFolder(const std::string& prefix);

void writeBytesTo(const std::filesystem::path& path, const std::string& bytes);
std::string readBytesOf(const std::filesystem::path& path);

// A scratch folder that is the current directory for the life of the object, so that a test
// works with short relative paths, as the editor does in the folder it was started from. The
// end enters the previous current directory again and removes the folder.
class ScratchWorkingFolder {
  public:
    explicit ScratchWorkingFolder(const std::string& prefix);
    ~ScratchWorkingFolder();
    ScratchWorkingFolder(const ScratchWorkingFolder&) = delete;
    ScratchWorkingFolder& operator=(const ScratchWorkingFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

  private:
    std::filesystem::path previous;
    std::filesystem::path folder;
};
