/*
 * Accepts a string as a web address only with an http or https scheme in any letter case,
 * something in the host's place, and no spaces or control characters.
 */
#include <cctype>

#include "runtime/services/services.h"

namespace sb {

bool isWebAddress(const std::string& url) {
  for (unsigned char ch : url)
    if (ch <= 0x20 || ch == 0x7f) return false;

  std::size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos) return false;
  std::string scheme = url.substr(0, schemeEnd);
  for (char& ch : scheme) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (scheme != "http" && scheme != "https") return false;

  // There must be a host before any path, query or fragment.
  std::size_t hostStart = schemeEnd + 3;
  std::size_t hostEnd = url.find_first_of("/?#", hostStart);
  if (hostEnd == std::string::npos) hostEnd = url.size();
  // For http hostStart is 7; a slash right there makes hostEnd 7 too, an empty host.
  return hostEnd > hostStart;
}

}  // namespace sb
