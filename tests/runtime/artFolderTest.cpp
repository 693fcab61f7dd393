// Art folders and files as the file system gives them: whatever else a folder holds beside its
// art is passed over, and an art file that is no regular file, or too large, is named in the
// one line of an ArtError.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/art/artLibrary.h"
#include "tests/support/oddFiles.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

const char* const art = R"({"symbols":{"a":{"shapes":[{"kind":"rect","x":0,"y":0,"w":1,"h":1}]}}})";

class ArtFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) / ("artFolder-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(dir_ / "a.art.json") << art;
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(ArtFolder, WhatIsNotNamedAsArtIsPassedOverWhateverItIs) {
  for (const auto& odd : testing::oddFiles(artLimits::fileBytes)) {
    SCOPED_TRACE(odd.what);
    const fs::path other = dir_ / "other";
    fs::remove_all(other);
    odd.make(other);
    // A folder named as art is no art file either.
    fs::create_directory(dir_ / "folder.art.json");
    EXPECT_EQ(ArtLibrary::artFilesIn(dir_.string()), std::vector<std::string>{(dir_ / "a.art.json").string()});
    EXPECT_NE(ArtLibrary::loadFolder(dir_.string()).find("a"), nullptr);
  }
}

TEST_F(ArtFolder, AnArtFileThatIsNoRegularFileIsNamedInOneLine) {
  const fs::path bad = dir_ / "b.art.json";
  for (const auto& odd : testing::oddFiles(artLimits::fileBytes)) {
    if (std::string(odd.what) == "a folder") continue;  // passed over, above
    SCOPED_TRACE(odd.what);
    fs::remove_all(bad);
    odd.make(bad);
    try {
      ArtLibrary::loadFolder(dir_.string());
      ADD_FAILURE() << "accepted";
    } catch (const ArtError& e) {
      std::string line = e.what();
      EXPECT_EQ(line.rfind(bad.string() + ": symbol '-': ", 0), 0u) << line;
      EXPECT_NE(line.find(odd.what == std::string("a file over the limit") ? "an art file may" : odd.said), std::string::npos) << line;
      EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
  }
}

}  // namespace
}  // namespace sb
