#pragma once
// A store in a browser's key-value storage (localStorage): each key of the store is one entry,
// "NAME:key" (a store "progress" keeps "progress:best", "progress:time1", ...), holding the
// number as text. The keys are the store's own; a program's rules for its values work on them
// as they do on a desktop file.
//
// At open every entry under the name is read. One that does not hold a finite number is
// damaged: it is moved aside to "NAME.damaged-N:key" (the first N free, an existing entry is
// never overwritten), a message names the key, what it held and where it went, and the store
// goes on without it. When it cannot be moved aside it stays where it is, and the store never
// writes over it.
//
// flush() writes every key whose value changed since it was last read or written. A write the
// storage refuses (full, or storage switched off in the browser) is reported and the value
// stays live, to be written by the next flush.
//
// Another tab of the game may write the same storage. Reading a key that has no unflushed value
// here takes what the storage holds now, so a save made in another tab is seen, and the game's
// "first value wins" holds across tabs too.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/services/store.h"

namespace sb {

// The storage behind a LocalStore: the browser's localStorage, or a map in tests.
class KeyValueStorage {
 public:
  virtual ~KeyValueStorage() = default;
  virtual std::vector<std::string> keys() const = 0;
  virtual std::optional<std::string> read(const std::string& key) const = 0;
  // False, with the reason in `why`, when the storage refuses.
  virtual bool write(const std::string& key, const std::string& value, std::string& why) = 0;
  virtual void remove(const std::string& key) = 0;
};

// Storage in memory, for tests and for a browser with no storage at all.
class MapStorage : public KeyValueStorage {
 public:
  std::vector<std::string> keys() const override;
  std::optional<std::string> read(const std::string& key) const override;
  bool write(const std::string& key, const std::string& value, std::string& why) override;
  void remove(const std::string& key) override { entries.erase(key); }

  std::map<std::string, std::string> entries;
  bool refuseWrites = false;  // plays a full storage
};

class LocalStore : public MemoryStore {
 public:
  LocalStore(KeyValueStorage& storage, std::string name, MessageSink messages = {}, EventLog* events = nullptr);

  std::optional<double> get(const std::string& key) const override;
  bool has(const std::string& key) const override;
  void flush() override;

  // The storage entry of a key.
  std::string entryOf(const std::string& key) const { return name_ + ":" + key; }
  // Whether the last flush wrote everything (true before any flush).
  bool lastFlushOk() const { return lastFlushOk_; }

  // A number as the store writes it: the shortest text that reads back as the same double.
  static std::string numberText(double v);
  // A stored text as a finite number; nullopt for anything else ("", "abc", "1e999", "NaN").
  static std::optional<double> parseNumber(const std::string& text);

 private:
  void load();
  // Takes the storage's current value of a key that has nothing unflushed here.
  void refresh(const std::string& key) const;

  KeyValueStorage& storage_;
  std::string name_;
  std::set<std::string> protected_;  // damaged entries that could not be moved aside
  bool lastFlushOk_ = true;
};

}  // namespace sb
