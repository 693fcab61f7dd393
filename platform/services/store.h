#pragma once
// The local key-value store where the game keeps its progress and scores. Values are
// numbers. The game never touches files itself; it goes through a Store.
//
// Two views of the data:
//   get / has   the live values, including sets not yet flushed;
//   contents()  what is persisted now: the values as of the last successful flush, or as
//               loaded at open if there has been none. An unflushed set does not show there,
//               and neither does a flush that failed.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace sb {

class EventLog;

class Store {
 public:
  virtual ~Store() = default;

  virtual std::optional<double> get(const std::string& key) const = 0;
  // A value that is not a finite number cannot be stored; the call is ignored (and reported
  // by stores that have a message sink).
  virtual void set(const std::string& key, double value) = 0;
  virtual bool has(const std::string& key) const = 0;
  // Makes the live values the persisted ones.
  virtual void flush() = 0;
  // A JSON object, key by key, of the persisted values.
  virtual nlohmann::json contents() const = 0;
};

// Receives human-readable messages about problems (a damaged file, a failed write).
using MessageSink = std::function<void(const std::string&)>;

// Holds nothing on disk; flush just makes the live values the persisted ones.
class MemoryStore : public Store {
 public:
  explicit MemoryStore(EventLog* events = nullptr, MessageSink messages = {});

  std::optional<double> get(const std::string& key) const override;
  void set(const std::string& key, double value) override;
  bool has(const std::string& key) const override;
  void flush() override;
  nlohmann::json contents() const override;

 protected:
  void report(const std::string& message) const;
  std::map<std::string, double> live_;
  std::map<std::string, double> persisted_;
  EventLog* events_;
  MessageSink messages_;
};

// A store kept in a file holding one JSON object, {"key": number, ...}.
//
// At open:
//  - a missing file is an empty store;
//  - a file that cannot be read, or does not hold a JSON object, is moved aside to the first
//    free name PATH.damaged-1, PATH.damaged-2, … (an existing file is never overwritten), a
//    message names the file, the reason and where it went, and the store starts empty;
//  - keys whose value is not a finite number (a string, null, an array, or a number too
//    large for a double such as 1e999) are skipped with a message naming each; the rest
//    load. So the skipped values are not lost when the next flush rewrites the file,
//    the file as it was is also kept under a PATH.damaged-N name (the original stays put).
//  - if a damaged file cannot be set aside, flush() refuses to replace it, so its bytes
//    are never lost; each refused flush reports why.
//
// flush() writes PATH.tmp in the same folder, syncs it, renames it over PATH and syncs the
// folder, so the file on disk is always either the old contents or the new, whole. A failed
// write leaves the old file in place and reports it. A PATH.tmp left behind by a write that
// was cut off is removed at open. Each flush() call, whether or not the write succeeds, is
// recorded as "store.flush" in the event log, if one is attached.
class FileStore : public MemoryStore {
 public:
  explicit FileStore(std::string path, MessageSink messages = {}, EventLog* events = nullptr);

  void flush() override;

  const std::string& path() const { return path_; }
  // Whether the last flush reached the disk (true before any flush).
  bool lastFlushOk() const { return lastFlushOk_; }

 private:
  void load();
  // Gives the file at path_ a PATH.damaged-N name; with keepOriginal the file also stays at
  // path_. Returns the new name, or nullopt (with the reason in `why`).
  std::optional<std::string> setAside(const std::string* bytes, bool keepOriginal, std::string& why);
  void startEmpty(const std::string& reason, const std::string* bytes);
  bool write(const std::string& text, std::string& why);

  std::string path_;
  bool protectFile_ = false;  // a damaged file is still at path_ and must not be replaced
  bool lastFlushOk_ = true;
};

}  // namespace sb
