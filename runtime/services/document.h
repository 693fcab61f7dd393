#pragma once
// A document: one text a program keeps between its runs apart from its store, read whole,
// replaced whole and removed, and set aside under a name of its own when the program finds it
// damaged. The program never touches files itself; it goes through a Document.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "runtime/services/store.h"

namespace sb {

class Document {
 public:
  virtual ~Document() = default;

  // What it holds: no text (never written, or removed), its text, or why it cannot be read
  // (`fault`, one line; the text is then absent).
  struct Reading {
    std::optional<std::string> text;
    std::string fault;
  };
  virtual Reading read() = 0;
  // Replaces the text whole: whenever the program is stopped, the document holds the old text
  // or the new one, never a part of either. A write that fails is reported; the old text stays.
  virtual bool write(const std::string& text) = 0;
  // Afterwards it holds no text.
  virtual void remove() = 0;
  // Moves the text to a name of its own beside the document, never over anything there, so
  // that the document holds no text and nothing is lost. Returns that name, or nullopt with the
  // reason in `why` (the text then stays where it is).
  virtual std::optional<std::string> setAside(std::string& why) = 0;
  // How messages name it ("file '/home/.../saved.json'").
  virtual std::string name() const = 0;
};

// A document in memory, for as long as the program runs.
class MemoryDocument : public Document {
 public:
  Reading read() override { return {text_, {}}; }
  bool write(const std::string& text) override;
  void remove() override { text_.reset(); }
  std::optional<std::string> setAside(std::string& why) override;
  std::string name() const override { return "document in memory"; }

  // How many writes it took, and what was set aside, in order.
  std::size_t writes() const { return writes_; }
  const std::vector<std::string>& setAsideTexts() const { return asides_; }

 private:
  std::optional<std::string> text_;
  std::size_t writes_ = 0;
  std::vector<std::string> asides_;
};

// A document in a file: a missing file holds no text; only a regular file (or a link to one)
// of at most maxBytes is read (regularFile.h). Writing replaces the file through a temporary file of its own
// (savedFiles.h: replaceFile), so a program killed at any moment leaves the old text or the new,
// whole; temporary files of saves cut off long ago are cleared away as the document is made.
// Setting aside gives the file the first free name PATH.damaged-N. Failures to write, remove or
// sync go to the message sink.
class FileDocument : public Document {
 public:
  static constexpr std::size_t maxBytes = std::size_t{1} << 20;  // 1 MiB
  static constexpr long staleTempSeconds = 600;

  FileDocument(std::string path, MessageSink messages = {});

  Reading read() override;
  bool write(const std::string& text) override;
  void remove() override;
  std::optional<std::string> setAside(std::string& why) override;
  std::string name() const override;
  const std::string& path() const { return path_; }

 private:
  void report(const std::string& message) const;
  std::string path_;
  MessageSink messages_;
};

}  // namespace sb
