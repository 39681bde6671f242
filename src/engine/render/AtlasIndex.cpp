/*
 * Turns the JSON text of an atlas index into pages and sprites, either whole or lazily. Both ways
 * share the Read helpers, which check one JSON value and throw IndexError on a fault.
 * AtlasIndex::Parse builds a JSON tree of the full text; LazyAtlasIndex::Open walks the text with
 * Scanner, notes the byte range of the sprites' entries, then reads the pages, the sets and the
 * entries that cannot wait. LazyAtlasIndex::ReadSprite later parses one such range, so it needs
 * the same text and pages still in place. These three catch the faults and return none with a
 * message.
 */
#include "engine/render/AtlasIndex.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Engine {

namespace {

using nlohmann::json;

// Thrown while reading the index; the message names what is wrong.
struct IndexError {
  std::string what;
};

// A billion either way keeps later sums inside an int: a patch's offset plus its width is at most
// 2,000,000,000, below the limit of 2,147,483,647. A value written 2.0 is refused, as the JSON
// library holds it as a floating-point number.
int ReadInt(const json& value, const std::string& what) {
  if (!value.is_number_integer()) throw IndexError{what + " must be a whole number"};
  const auto v = value.get<long long>();
  if (v < -1'000'000'000 || v > 1'000'000'000) throw IndexError{what + " is out of range"};
  return static_cast<int>(v);
}

float ReadFloat(const json& value, const std::string& what) {
  if (!value.is_number()) throw IndexError{what + " must be a number"};
  // A number past a float's range would become infinite.
  const double v = value.get<double>();
  // 1e39 is a fine double but exceeds a float's largest value, about 3.4e38. The negated test
  // would refuse a NaN as well.
  if (!(std::abs(v) <= std::numeric_limits<float>::max()))
    throw IndexError{what + " is out of range"};
  return static_cast<float>(v);
}

// Checks the length only; the elements' types are left to ReadInt and ReadFloat. The result refers
// to the caller's own value, so it lives as long as that does.
const json& Array(const json& value, std::size_t size, const std::string& what) {
  if (!value.is_array() || value.size() != size)
    throw IndexError{what + " must be an array of " + std::to_string(size) + " numbers"};
  return value;
}

RectI ReadRect(const json& value, const std::string& what) {
  const json& a = Array(value, 4, what);
  const RectI r{ReadInt(a[0], what), ReadInt(a[1], what), ReadInt(a[2], what), ReadInt(a[3], what)};
  if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0)
    throw IndexError{what + " must have a non-negative corner and a positive size"};
  return r;
}

// The result can index the pages directly: with 3 pages, 0 to 2 pass. The sign is tested before
// the cast, which would turn -1 into a huge index.
int ReadPage(const json& value, std::size_t pageCount, const std::string& what) {
  const int page = ReadInt(value, what);
  if (page < 0 || static_cast<std::size_t>(page) >= pageCount)
    throw IndexError{what + " names page " + std::to_string(page) + " of " +
                     std::to_string(pageCount)};
  return page;
}

// Page and rect are required; a missing pivot, ppu, border or patches keeps the default of
// AtlasSprite. The presence tests come first because reading an absent key of a const JSON object
// is undefined.
AtlasSprite ReadSprite(const std::string& name, const json& value, std::size_t pageCount) {
  const std::string where = "sprite '" + name + "'";
  if (!value.is_object()) throw IndexError{where + " must be an object"};
  AtlasSprite entry;
  if (!value.contains("page") || !value.contains("rect"))
    throw IndexError{where + " needs a page and a rect"};
  entry.page = ReadPage(value["page"], pageCount, where + " page");
  entry.rect = ReadRect(value["rect"], where + " rect");
  if (value.contains("pivot")) {
    const json& p = Array(value["pivot"], 2, where + " pivot");
    entry.pivot = {ReadFloat(p[0], where + " pivot"), ReadFloat(p[1], where + " pivot")};
  }
  if (value.contains("ppu")) {
    entry.ppu = ReadFloat(value["ppu"], where + " ppu");
    // Tested after the narrowing to float, so 1e-50, which becomes 0 there, is refused too.
    if (!(entry.ppu > 0)) throw IndexError{where + " ppu must be positive"};
  }
  if (value.contains("border")) {
    const json& b = Array(value["border"], 4, where + " border");
    for (std::size_t i = 0; i < 4; ++i) {
      entry.border[i] = ReadInt(b[i], where + " border");
      if (entry.border[i] < 0) throw IndexError{where + " border must not be negative"};
    }
  }
  if (value.contains("patches")) {
    const json& patches = value["patches"];
    if (!patches.is_array()) throw IndexError{where + " patches must be an array"};
    for (std::size_t i = 0; i < patches.size(); ++i) {
      const std::string at = where + " patch " + std::to_string(i);
      const json& p = patches[i];
      if (!p.is_object() || !p.contains("page") || !p.contains("rect") || !p.contains("at"))
        throw IndexError{at + " needs a page, a rect and an at"};
      AtlasPatch patch;
      patch.page = ReadPage(p["page"], pageCount, at + " page");
      patch.rect = ReadRect(p["rect"], at + " rect");
      const json& to = Array(p["at"], 2, at + " at");
      patch.dx = ReadInt(to[0], at + " at");
      patch.dy = ReadInt(to[1], at + " at");
      // Needs entry.rect, read above. In a sprite 100 wide a patch 30 wide may start at 70 (70 +
      // 30 = 100) but not at 71.
      if (patch.dx < 0 || patch.dy < 0 || patch.dx + patch.rect.w > entry.rect.w ||
          patch.dy + patch.rect.h > entry.rect.h)
        throw IndexError{at + " does not fit inside the sprite"};
      entry.patches.push_back(patch);
    }
  }
  return entry;
}

// Everything of the index but its sprites: the format, the version, the pages and their sets.
std::vector<AtlasPage> ReadHead(const json& index) {
  std::vector<AtlasPage> read;
  if (index.value("format", std::string()) != "doubletake-atlas")
    throw IndexError{"the format is not doubletake-atlas"};
  if (!index.contains("version") || !index["version"].is_number_integer() ||
      index["version"].get<int>() != 1)
    throw IndexError{"only version 1 is understood"};
  if (!index.contains("pages") || !index["pages"].is_array() || index["pages"].empty())
    throw IndexError{"pages must be a non-empty array of file names"};
  for (const json& page : index["pages"]) {
    if (!page.is_string() || page.get<std::string>().empty())
      throw IndexError{"pages must be a non-empty array of file names"};
    read.push_back({page.get<std::string>(), ""});
  }
  if (index.contains("sets")) {
    const json& sets = index["sets"];
    if (!sets.is_object()) throw IndexError{"sets must be an object"};
    for (const auto& [set, pages] : sets.items()) {
      if (!pages.is_array()) throw IndexError{"set '" + set + "' must be an array of pages"};
      // Sets come in the order of their names, so a page listed in two of them keeps the name that
      // sorts last.
      for (const json& page : pages)
        read[static_cast<std::size_t>(ReadPage(page, read.size(), "set '" + set + "' page"))].set =
            set;
    }
  }
  return read;
}

// Damage found while scanning the text.
struct TextError {
  // Kept apart from IndexError so that a caller can report the text as damaged rather than
  // malformed.
  std::string what;
};

// Walks the text of a JSON object just far enough to find its members: only that strings and
// brackets close is checked in what it skips (no recursion, whatever the nesting).
class Scanner {
 public:
  // A byte-order mark before the text is passed over, as the JSON reader does.
  explicit Scanner(std::string_view text) : t_(text) {
    // Only the position moves, so offsets still count from the start of the whole text, mark
    // included.
    if (t_.starts_with("\xEF\xBB\xBF")) i_ = 3;
  }

  std::size_t At() const { return i_; }
  // The JSON reader ends the text at a zero byte outside a string, too.
  bool AtEnd() {
    Space();
    return i_ == t_.size() || t_[i_] == '\0';
  }
  bool Next(char c) {
    Space();
    if (i_ < t_.size() && t_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  void Expect(char c) {
    if (!Next(c))
      throw TextError{std::string("expected '") + c + "' at byte " + std::to_string(i_)};
  }
  bool Sees(char c) {
    Space();
    return i_ < t_.size() && t_[i_] == c;
  }
  // A string, its escapes decoded; valid until the next call.
  std::string_view String() {
    Space();
    const std::size_t start = i_;
    const bool escaped = SkipString();
    // Without escapes the text itself serves, less its two quotes: for "ab" starting at 0, i_ ends
    // at 4 and the view is 2 bytes from 1. With escapes the JSON reader decodes the quoted slice
    // into decoded_, which the next such string overwrites.
    if (!escaped) return t_.substr(start + 1, i_ - start - 2);
    decoded_ = json::parse(t_.substr(start, i_ - start)).get<std::string>();
    return decoded_;
  }
  // A plain whole number of an int's page range written as digits alone, else none.
  std::optional<int> SmallWholeNumber() {
    Space();
    std::size_t end = i_;
    while (end < t_.size() && t_[end] >= '0' && t_[end] <= '9') ++end;
    const std::size_t digits = end - i_;
    // Nine digits reach 999,999,999 at most, so the sum below cannot overflow an int. A leading
    // zero, as in 07, is not valid JSON and is left for the full reader to refuse.
    if (digits == 0 || digits > 9 || (digits > 1 && t_[i_] == '0')) return std::nullopt;
    // Digits that run on, as in 1.5 or 1e2, are not a plain whole number.
    if (end < t_.size() && !EndsValue(t_[end])) return std::nullopt;
    int value = 0;
    for (std::size_t k = i_; k < end; ++k) value = value * 10 + (t_[k] - '0');
    return value;
  }
  // Keeps a stack of the closing brackets still owed and stops when it is empty. In {"a":[1]} it
  // pushes } and ], steps over the 1, pops both and ends just past the last brace. Commas, colons
  // and numbers inside brackets are passed byte by byte, unchecked.
  void SkipValue() {
    Space();
    if (i_ >= t_.size()) throw TextError{"the text ends where a value was expected"};
    std::vector<char>& closers = closers_;
    closers.clear();
    do {
      if (i_ >= t_.size()) throw TextError{"the text ends inside a value"};
      const char c = t_[i_];
      if (c == '"') {
        SkipString();
        // Goes to the loop's condition, so a string standing alone ends the value, while one
        // inside brackets carries on. SkipString has already moved past the closing quote.
        continue;
      }
      if (c == '{' || c == '[') {
        closers.push_back(c == '{' ? '}' : ']');
      } else if (c == '}' || c == ']') {
        if (closers.empty() || closers.back() != c)
          throw TextError{"a bracket does not match at byte " + std::to_string(i_)};
        closers.pop_back();
      } else if (closers.empty()) {
        // A number or a literal: up to what ends a value.
        const std::size_t start = i_;
        while (i_ < t_.size() && !EndsValue(t_[i_])) ++i_;
        if (i_ == start) throw TextError{"a value is missing at byte " + std::to_string(i_)};
        return;
      }
      ++i_;
    } while (!closers.empty());
  }

 private:
  static bool EndsValue(char c) {
    switch (c) {
      case ',':
      case '}':
      case ']':
      case ' ':
      case '\t':
      case '\r':
      case '\n':
        return true;
      default:
        return false;
    }
  }
  void Space() {
    while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r'))
      ++i_;
  }
  // Past a string from its opening quote; whether it holds escapes.
  bool SkipString() {
    if (i_ >= t_.size() || t_[i_] != '"')
      throw TextError{"expected a string at byte " + std::to_string(i_)};
    bool escaped = false;
    for (++i_; i_ < t_.size(); ++i_) {
      const char c = t_[i_];
      if (c == '"') {
        ++i_;
        return escaped;
      }
      if (static_cast<unsigned char>(c) < 0x20)
        throw TextError{"a string holds a control character at byte " + std::to_string(i_)};
      if (c == '\\') {
        escaped = true;
        // The escaped character is stepped over with its backslash, so \" does not close the
        // string.
        ++i_;
      }
    }
    throw TextError{"a string is not closed"};
  }

  std::string_view t_;
  std::size_t i_ = 0;
  std::string decoded_;
  std::vector<char> closers_;
};

}  // namespace

std::optional<AtlasIndex> AtlasIndex::Parse(std::string_view text, std::string& error) {
  AtlasIndex atlas;
  try {
    const json index = json::parse(text);
    if (!index.is_object()) throw IndexError{"the index is not a JSON object"};
    atlas.pages = ReadHead(index);
    if (!index.contains("sprites") || !index["sprites"].is_object())
      throw IndexError{"sprites must be an object"};
    // One faulty sprite refuses the whole index here, unlike in LazyAtlasIndex, where a fault in
    // an entry read later leaves the others usable.
    for (const auto& [name, value] : index["sprites"].items())
      atlas.sprites.emplace(name, ReadSprite(name, value, atlas.pages.size()));
  } catch (const json::exception& e) {
    error = std::string("damaged: ") + e.what();
    return std::nullopt;
  } catch (const IndexError& e) {
    error = "malformed: " + e.what;
    return std::nullopt;
  }
  return atlas;
}

std::optional<LazyAtlasIndex> LazyAtlasIndex::Open(std::string text, std::string& error) {
  LazyAtlasIndex atlas;
  Scanner scan(text);
  if (!scan.Sees('{')) {
    // Not an object: the full reader says what it is instead.
    if (!AtlasIndex::Parse(text, error)) return std::nullopt;
    error = "malformed: the index is not a JSON object";
    return std::nullopt;
  }
  try {
    json head = json::object();
    bool sawSprites = false;
    scan.Expect('{');
    if (!scan.Next('}')) {
      do {
        // Copied, as the view from String() may not survive the next call.
        const std::string key(scan.String());
        scan.Expect(':');
        if (key != "sprites") {
          const std::size_t from = scan.At();
          scan.SkipValue();
          // Other members are passed over without being parsed. A key written twice keeps its last
          // value, as in the full reader.
          if (key == "format" || key == "version" || key == "pages" || key == "sets")
            head[key] = json::parse(std::string_view(text).substr(from, scan.At() - from));
          continue;
        }
        sawSprites = scan.Sees('{');
        // A second "sprites" member replaces the first, again as the full reader has it.
        atlas.sprites.clear();
        if (!sawSprites) {
          scan.SkipValue();
          continue;
        }
        scan.Expect('{');
        // In a do-while, continue still runs the condition, which takes the comma before the next
        // member.
        if (scan.Next('}')) continue;
        do {
          std::string name(scan.String());
          scan.Expect(':');
          Entry entry;
          bool plainPage = false, whole = true;
          if (!scan.Sees('{')) whole = false;  // not an object: the full read says so
          // Sees has already skipped the spaces, so the range starts at the value's first byte.
          const std::size_t from = scan.At();
          if (whole) {
            scan.Expect('{');
            if (!scan.Next('}')) {
              do {
                const std::string_view field = scan.String();
                scan.Expect(':');
                if (field == "page") {
                  const std::optional<int> page = scan.SmallWholeNumber();
                  // An entry with no page leaves this false, so it is read in full below and its
                  // fault refuses the index. The 0 stored for a page not written plainly stands
                  // until that read replaces it.
                  plainPage = page.has_value();
                  entry.page = page.value_or(0);
                } else if (field == "patches") {
                  whole = false;
                }
                scan.SkipValue();
              } while (scan.Next(','));
              scan.Expect('}');
            }
          } else {
            scan.SkipValue();
          }
          entry.from = from;
          entry.size = scan.At() - from;
          // Read in full at once: patches and a page not written plainly.
          entry.readAtOnce = !whole || !plainPage;
          // Of two entries with one name the later wins, as in the full reader.
          atlas.sprites.insert_or_assign(std::move(name), entry);
        } while (scan.Next(','));
        scan.Expect('}');
      } while (scan.Next(','));
      scan.Expect('}');
    }
    if (!scan.AtEnd()) throw TextError{"something follows the index"};
    // Waits for the end of the scan because the pages may be written after the sprites; for the
    // same reason the sprites' page numbers are checked in the loop below.
    atlas.pages = ReadHead(head);
    if (!sawSprites) throw IndexError{"sprites must be an object"};
    // The entries hold offsets, not views, so they stay right after the move. The scanner's view
    // may not, and it must not be used from here on.
    atlas.text = std::move(text);
    for (auto& [name, entry] : atlas.sprites) {
      if (entry.readAtOnce) {
        const json value = json::parse(std::string_view(atlas.text).substr(entry.from, entry.size));
        // Qualified because the member function of the same name would otherwise be found first.
        entry.read = ::Engine::ReadSprite(name, value, atlas.pages.size());
        entry.page = entry.read->page;
      } else if (static_cast<std::size_t>(entry.page) >= atlas.pages.size()) {
        throw IndexError{"sprite '" + name + "' page names page " + std::to_string(entry.page) +
                         " of " + std::to_string(atlas.pages.size())};
      }
    }
  } catch (const json::exception& e) {
    error = std::string("damaged: ") + e.what();
    return std::nullopt;
  } catch (const TextError& e) {
    error = "damaged: " + e.what;
    return std::nullopt;
  } catch (const IndexError& e) {
    error = "malformed: " + e.what;
    return std::nullopt;
  }
  return atlas;
}

std::optional<AtlasSprite> LazyAtlasIndex::ReadSprite(const std::string& name, const Entry& entry,
                                                      std::string& error) const {
  // Entries read at once are returned as a copy. For the others nothing is stored back, so asking
  // twice parses the text twice. `error` is written only on failure.
  if (entry.read) return entry.read;
  try {
    const json value = json::parse(std::string_view(text).substr(entry.from, entry.size));
    return ::Engine::ReadSprite(name, value, pages.size());
  } catch (const json::exception& e) {
    error = std::string("its entry is damaged: ") + e.what();
  } catch (const IndexError& e) {
    error = e.what;
  }
  return std::nullopt;
}

}  // namespace Engine
