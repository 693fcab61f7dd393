#pragma once
// A fixture for the file store's tests: a fresh folder in the test's temporary area, the store's
// path Dediz.json in it, and the messages the store gives, all removed afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/services/store.h"

namespace sb {

class StoreFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / "snowbound-store-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    path = dir / "Dediz.json";
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  MessageSink sink() {
    return [this](const std::string& m) { messages.push_back(m); };
  }
  // The names in the folder, sorted.
  std::vector<std::string> filesInDir() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string allMessages() const {
    std::string all;
    for (const auto& m : messages) all += m + "\n";
    return all;
  }

  std::filesystem::path dir, path;
  std::vector<std::string> messages;
};

}  // namespace sb
