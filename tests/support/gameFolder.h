#pragma once
// A fresh folder for one game's saved files, removed afterwards: the store Dediz.json and,
// beside it, the record of a level in progress (app/resumeFile.h).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "app/resumeFile.h"

namespace sb::testing {

struct GameFolder {
  std::filesystem::path dir;
  std::string store, record;

  // In the test's temporary area, or under another folder.
  explicit GameFolder(const std::string& under = ::testing::TempDir()) {
    std::string pattern = (std::filesystem::path(under) / "snowbound-game-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    dir = pattern;
    store = (dir / "Dediz.json").string();
    record = resumePathBeside(store);
  }
  ~GameFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  // The record's text, or nothing when there is none.
  std::optional<std::string> recordText() const { return textOf(record); }
  static std::optional<std::string> textOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void writeRecord(const std::string& text) const { std::ofstream(record, std::ios::binary) << text; }
};

}  // namespace sb::testing
