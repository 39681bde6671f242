#pragma once
// How deeply JSON text nests its arrays and objects, read before the text is parsed. JSON from
// outside the program (files, messages, the automation bridge) is refused past a sane depth: the
// parser copes with any depth, but copying, comparing and writing a value back recurse once per
// level, and some 100,000 levels run out of stack.
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Json {

// Deeper than any JSON the game reads or writes needs.
inline constexpr std::size_t kMaxNesting = 64;

// The deepest nesting of arrays and objects in `text` (0 for a bare value); brackets inside
// strings do not count. Stops counting once past `stopAfter`.
std::size_t Nesting(std::string_view text, std::size_t stopAfter = kMaxNesting);

// "nested more than N levels deep" when `text` nests deeper than `maxNesting`, else empty.
std::string NestingError(std::string_view text, std::size_t maxNesting = kMaxNesting);

}  // namespace Engine::Json
