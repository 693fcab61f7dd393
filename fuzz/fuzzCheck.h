#pragma once
// What every fuzz target checks of the messages it is given, and how it reports a failed check:
// it prints what went wrong and aborts, which libFuzzer records as a crash with its input.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace sb::fuzz {

[[noreturn]] inline void fail(const std::string& what, std::string_view detail = {}) {
  std::fprintf(stderr, "fuzz check failed: %s\n%.*s\n", what.c_str(), static_cast<int>(std::min<std::size_t>(detail.size(), 2000)),
               detail.data());
  std::abort();
}

inline void check(bool ok, const std::string& what, std::string_view detail = {}) {
  if (!ok) fail(what, detail);
}

// A message for a person: one line, and short whatever the input was.
inline void checkMessage(std::string_view message, std::size_t most = 400) {
  check(message.find_first_of("\r\n") == std::string_view::npos, "a message spans lines", message);
  check(message.size() <= most, "a message is " + std::to_string(message.size()) + " bytes long", message);
}

}  // namespace sb::fuzz
