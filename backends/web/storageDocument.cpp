/*
 * Keeps one text under one storage key. Reading rejects an entry over the size limit with a
 * reason, and a refused write goes to the message sink, if there is one.
 */
#include "backends/web/storageDocument.h"

namespace sb {

StorageDocument::StorageDocument(KeyValueStorage& storage, std::string key, MessageSink messages)
    : storage_(storage), key_(std::move(key)), messages_(std::move(messages)) {}

Document::Reading StorageDocument::read() {
  auto text = storage_.read(key_);
  // As much as a file of it may hold.
  if (text && text->size() > FileDocument::maxBytes)
    return {std::nullopt, "is " + std::to_string(text->size()) + " bytes, more than the " +
                              std::to_string(FileDocument::maxBytes) + " it may hold"};
  return {std::move(text), {}};
}

bool StorageDocument::write(const std::string& text) {
  std::string why;
  if (storage_.write(key_, text, why)) return true;
  if (messages_) messages_(name() + " not written, the old one is unchanged: " + why);
  return false;
}

std::optional<std::string> StorageDocument::setAside(std::string& why) {
  // Reads the storage directly, not through read(), so a text over the size limit can be moved as
  // well.
  auto text = storage_.read(key_);
  if (!text) {
    why = "it holds nothing";
    return std::nullopt;
  }
  for (int n = 1; n < 1000; ++n) {
    std::string aside = key_ + ".damaged-" + std::to_string(n);
    if (storage_.read(aside)) continue;
    // The copy is written before the original is removed, so a refused write leaves the text under
    // its own key.
    if (!storage_.write(aside, *text, why)) return std::nullopt;
    storage_.remove(key_);
    return aside;
  }
  why = "no free name to move it to";
  return std::nullopt;
}

}  // namespace sb
