#pragma once
// Quoting outside input (file contents, settings values, command words, paths) inside a
// message, so that a message stays one line of bounded length whatever the input holds.
#include <cstddef>
#include <string>
#include <string_view>

namespace sb {

// How wide a quote is at most, in characters as shown (an escape counts all its letters).
inline constexpr std::size_t quoteLimit = 80;

// `text` between single quotes. Line breaks, tabs, other control characters, backslashes and
// bytes that are not UTF-8 are written as escapes (\n, \r, \t, \\, \xNN, \uNNNN), so the
// quote never breaks the line it is on. Text that would show wider than `limit` keeps its
// start and its end with "..." between them, followed by its full size in bytes:
// 'abc...xyz' (5000 bytes).
std::string quoteInput(std::string_view text, std::size_t limit = quoteLimit);

}  // namespace sb
