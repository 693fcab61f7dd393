#pragma once
// A document (runtime/services/document.h) in a browser's key-value storage: its text is one
// entry under a key of its own. The browser writes an entry whole, so the entry holds the old
// text or the new one whenever the page goes. Setting aside moves the text to "KEY.damaged-N",
// the first N free, never over another entry. A write the storage refuses (full, or storage
// switched off) is reported and the old text stays.
#include <string>

#include "backends/web/localStore.h"
#include "runtime/services/document.h"

namespace sb {

class StorageDocument : public Document {
 public:
  StorageDocument(KeyValueStorage& storage, std::string key, MessageSink messages = {});

  Reading read() override;
  bool write(const std::string& text) override;
  void remove() override { storage_.remove(key_); }
  std::optional<std::string> setAside(std::string& why) override;
  std::string name() const override { return "localStorage key '" + key_ + "'"; }

 private:
  KeyValueStorage& storage_;
  std::string key_;
  MessageSink messages_;
};

}  // namespace sb
