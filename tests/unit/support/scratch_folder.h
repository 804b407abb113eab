#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A new, empty folder under the system's temp folder. Its name is random, so that test runs
// at the same time (two builds, two checkouts on one machine) never share one. The caller
// removes it.
std::filesystem::path makeScratchFolder(const std::string& prefix);

// Each test of the fixture runs in a new, empty folder of its own, entered as the current
// directory, so that its paths stay short and hold no full stop of the folder's name. The
// folder goes, with all that the test left in it, when the test ends.
class ScratchFolderTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path folder;

  private:
    std::filesystem::path previousFolder;
};

void writeBytesTo(const std::filesystem::path& path, const std::string& bytes);
std::string readBytesOf(const std::filesystem::path& path);
