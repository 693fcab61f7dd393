#pragma once
// The local key-value store where the game keeps its progress and scores. Values are
// numbers. The game never touches files itself; it goes through a Store.
//
// Two views of the data:
//   get / has   the live values, including sets not yet flushed;
//   contents()  what is persisted now: the values as of the last successful flush, or as
//               loaded at open if there has been none. An unflushed set does not show there,
//               and neither does a flush that failed.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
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

// The keys a store file is read for; the program names them.
using StoreKeys = std::set<std::string, std::less<>>;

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
//  - only a regular file (or a link to one) is read. Anything else at the path (a folder, a
//    named pipe, a device such as /dev/null or /dev/zero) is not opened, not moved and never
//    replaced: a message says so and the progress is kept in memory only, each flush()
//    reporting that it was not saved;
//  - a file that cannot be read, is larger than maxFileBytes, or does not hold a JSON object
//    is moved aside to the first free name PATH.damaged-1, PATH.damaged-2, ... (an existing
//    file is never overwritten), a message names the file, the reason and where it went, and
//    the store starts empty;
//  - only the keys it is given are read;
//  - a known key whose value is not a finite number (a string, true, false, null, an array, an
//    object, or a number too large for a double such as 1e999) is skipped with a message
//    naming it, without the value being rebuilt or written out; the rest load. So that
//    nothing is lost when the next flush rewrites the file without the skipped values or the
//    keys that were not read, the file as it was is also kept under a PATH.damaged-N name
//    (the original stays put; a later open finds it already kept and adds no second copy);
//  - if a damaged file cannot be set aside, flush() refuses to replace it, so its bytes
//    are never lost; each refused flush reports why.
// Messages quote at most quoteLimit characters of the file or its path (see quote.h).
//
// flush() writes a temporary file of its own, PATH.tmp-<process id>-<6 random letters or
// digits>, in the same folder, syncs it, renames it over PATH and syncs the folder, so the
// file on disk is always either the old contents or the new, whole, and two programs saving
// to one store at once never touch each other's temporary file. A failed write leaves the old
// file in place and reports it. At open, temporary files of that pattern that have not been
// written to for staleTempSeconds are removed: a save writes its temporary file and renames
// it within moments, so one left that long belongs to a save that was cut off. PATH.tmp, the
// name older builds used, is removed too; this build never writes it. Each flush() call,
// whether or not the write succeeds, is recorded as "store.flush" in the event log, if one is
// attached.
class FileStore : public MemoryStore {
 public:
  static constexpr std::size_t maxFileBytes = std::size_t{1} << 20;  // 1 MiB
  static constexpr long staleTempSeconds = 600;

  FileStore(std::string path, StoreKeys keys, MessageSink messages = {}, EventLog* events = nullptr);

  void flush() override;

  const std::string& path() const { return path_; }
  // Whether the last flush reached the disk (true before any flush).
  bool lastFlushOk() const { return lastFlushOk_; }

 private:
  void load();
  void removeStaleTemps() const;
  // Keeps the path from ever being written; `why` is what each refused flush reports.
  void refuseWrites(const std::string& why) { refusal_ = why; }
  // Gives the file at path_ a PATH.damaged-N name; with keepOriginal the file also stays at
  // path_. Returns the new name, or nullopt (with the reason in `why`).
  std::optional<std::string> setAside(const std::string* bytes, bool keepOriginal, std::string& why);
  void startEmpty(const std::string& reason, const std::string* bytes);
  bool write(const std::string& text, std::string& why);
  // The path as messages quote it.
  std::string named() const;

  std::string path_;
  StoreKeys keys_;
  std::string refusal_;  // non-empty: flush() must not write to path_, for this reason
  bool lastFlushOk_ = true;
};

}  // namespace sb
