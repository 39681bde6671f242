/*
 * Scans the raw characters once, tracking bracket depth without checking syntax, and words the
 * refusal from that count.
 */
#include "engine/json/JsonNesting.h"

#include <fmt/format.h>

namespace Engine::Json {

std::size_t Nesting(std::string_view text, std::size_t stopAfter) {
  std::size_t depth = 0, deepest = 0;
  bool quoted = false, escaped = false;
  for (const char c : text) {
    if (quoted) {
      // In "\"[" the escaped quote does not end the string, so the bracket stays uncounted.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == '{' || c == '[') {
      if (++depth > deepest) deepest = depth;
      // Caps the result at stopAfter + 1: with 64, text 1,000 deep gives 65.
      if (deepest > stopAfter) break;
    } else if ((c == '}' || c == ']') && depth > 0) {
      // A stray closer at depth 0 is skipped, as the unsigned count would wrap.
      --depth;
    }
  }
  return deepest;
}

std::string NestingError(std::string_view text, std::size_t maxNesting) {
  if (Nesting(text, maxNesting) <= maxNesting) return {};
  return fmt::format("nested more than {} levels deep", maxNesting);
}

}  // namespace Engine::Json
