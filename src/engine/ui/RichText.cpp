/*
 * Turns markup into a flat list of styled runs in one left-to-right pass. Parser stops at a '<'
 * and offers what lies before the next '>' to ApplyTag, which changes the open styles, emits a
 * sprite run, or refuses and changes nothing. On a refusal the '<' goes out as text and scanning
 * resumes right behind it, so bad markup is shown rather than dropped. Text takes the styles open
 * at the moment it is appended, and the value parsers report bad input as an empty optional.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace Engine {

namespace {

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};

// Names must be in lower case, because ParseColor lowers its input before comparing. Removing an
// entry without reducing the array size would leave one with an empty name.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},
}};

std::string Lower(std::string_view s) {
  std::string out(s);
  // Bytes of UTF-8 text can be negative as char, and std::tolower is undefined for such values.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// A value after '=', with optional matching quotes.
std::optional<std::string_view> Unquote(std::string_view v) {
  v = Trim(v);
  // An opening quote needs the same quote at the end. A lone quote, or one only at the end as in
  // red', is caught by the branch below.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'')) {
    if (v.back() != v.front()) return std::nullopt;
    v = v.substr(1, v.size() - 2);
  } else if (!v.empty() &&
             (v.front() == '"' || v.front() == '\'' || v.back() == '"' || v.back() == '\'')) {
    return std::nullopt;
  }
  if (v.empty()) return std::nullopt;
  return v;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct SizeEntry {
  std::optional<float> absolute;
  float scale = 1;
};

// The styles open at the current point. Colours and sizes are stacks, so a closing tag brings back
// the enclosing value; bold needs only a depth, and closing one of two nested bolds leaves the
// text bold.
struct Style {
  std::vector<Color> colors;
  std::vector<SizeEntry> sizes;
  int bold = 0;

  RichTextRun Run() const {
    RichTextRun r;
    if (!colors.empty()) r.color = colors.back();
    r.bold = bold > 0;
    if (!sizes.empty()) {
      // The innermost entry is enough, since ParseSize has already worked the enclosing sizes into
      // it.
      r.size = sizes.back().absolute;
      r.sizeScale = sizes.back().scale;
    }
    return r;
  }
};

std::optional<SizeEntry> ParseSize(std::string_view v, const Style& style) {
  const bool percent = !v.empty() && v.back() == '%';
  if (percent) v.remove_suffix(1);
  float value = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
  // The whole value must be a number, so 12px is refused. The negated comparison also refuses NaN,
  // which from_chars can read. The upper limit applies to a percentage before the division, so
  // 10000% passes as a factor of 100.
  if (ec != std::errc() || end != v.data() + v.size() || !(value > 0) || value > 10000)
    return std::nullopt;
  if (!percent) return SizeEntry{value, 1};
  const float k = value / 100.f;
  // A percentage is relative to the enclosing size: 50% inside size 40 becomes an absolute 20,
  // while 50% inside 200% stays relative with a factor of 2 * 0.5 = 1.
  SizeEntry outer = style.sizes.empty() ? SizeEntry{} : style.sizes.back();
  if (outer.absolute) return SizeEntry{*outer.absolute * k, 1};
  return SizeEntry{std::nullopt, outer.scale * k};
}

// The sprite name of `sprite name="x"` (also `sprite name=x`), or none.
std::optional<std::string> ParseSprite(std::string_view body) {
  std::string_view rest = Trim(body.substr(6));  // after "sprite"
  if (!rest.empty() && rest.back() == '/') rest = Trim(rest.substr(0, rest.size() - 1));
  if (Lower(rest.substr(0, 4)) != "name") return std::nullopt;
  rest = Trim(rest.substr(4));
  if (rest.empty() || rest.front() != '=') return std::nullopt;
  const auto name = Unquote(rest.substr(1));
  // A second attribute leaves quotes or spaces inside the name once the outer quotes are gone, so
  // it makes the whole tag fail.
  if (!name || name->find_first_of(" \t\"'") != std::string_view::npos) return std::nullopt;
  return std::string(*name);
}

class Parser {
 public:
  std::vector<RichTextRun> Parse(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
      const std::size_t lt = s.find('<', i);
      if (lt == std::string_view::npos) {
        Append(s.substr(i));
        break;
      }
      // The text before the tag must go out first, while the style it was written under is still
      // in force.
      Append(s.substr(i, lt - i));
      const std::size_t gt = s.find('>', lt + 1);
      // A '<' inside the candidate starts a new candidate: "<<b>" is "<" then a tag.
      const std::size_t nextLt = s.find('<', lt + 1);
      if (gt == std::string_view::npos || (nextLt != std::string_view::npos && nextLt < gt) ||
          !ApplyTag(s.substr(lt + 1, gt - lt - 1))) {
        // Only the '<' is given up; what follows is scanned again and may hold a valid tag. Append
        // joins the pieces, so "a < b" still ends up as one run.
        Append("<");
        i = lt + 1;
        continue;
      }
      i = gt + 1;
    }
    return std::move(runs_);
  }

 private:
  void Append(std::string_view text) {
    if (text.empty()) return;
    RichTextRun run = style_.Run();
    // Text never joins a sprite run, even in the same style. Tags that cancel out before any text
    // leave the style equal, so the text on both sides merges.
    if (!runs_.empty() && runs_.back().sprite.empty() && runs_.back().SameStyle(run)) {
      runs_.back().text += text;
      return;
    }
    run.text = std::string(text);
    runs_.push_back(std::move(run));
  }

  bool ApplyTag(std::string_view body) {
    if (body.empty() || body != Trim(body)) return false;
    const std::string lower = Lower(body);
    if (lower == "b") {
      ++style_.bold;
      return true;
    }
    if (lower == "/b") {
      // Refusing here keeps the depth from going negative, which would swallow a later opening
      // tag.
      if (style_.bold == 0) return false;
      --style_.bold;
      return true;
    }
    if (lower == "/color") return Pop(style_.colors);
    if (lower == "/size") return Pop(style_.sizes);
    if (lower.starts_with("color=")) {
      const auto value = Unquote(body.substr(6));
      const auto color = value ? ParseColor(*value) : std::nullopt;
      if (!color) return false;
      style_.colors.push_back(*color);
      return true;
    }
    if (lower.starts_with("size=")) {
      const auto value = Unquote(body.substr(5));
      // The new size is worked out before it is pushed, so the top of the stack is still the
      // enclosing one.
      const auto size = value ? ParseSize(*value, style_) : std::nullopt;
      if (!size) return false;
      style_.sizes.push_back(*size);
      return true;
    }
    if (lower.starts_with("sprite") && lower.size() > 6 &&
        std::isspace(static_cast<unsigned char>(lower[6]))) {
      // Takes the original body, not the lowered copy, so the sprite's name keeps its case.
      auto name = ParseSprite(body);
      if (!name) return false;
      RichTextRun run = style_.Run();
      run.sprite = std::move(*name);
      runs_.push_back(std::move(run));
      return true;
    }
    return false;
  }

  template <typename T>
  static bool Pop(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  Style style_;
  std::vector<RichTextRun> runs_;
};

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  if (text.front() != '#') {
    const std::string name = Lower(text);
    for (const NamedColor& n : kNamedColors)
      if (n.name == name)
        return Color{((n.rgb >> 16) & 0xff) / 255.f, ((n.rgb >> 8) & 0xff) / 255.f,
                     (n.rgb & 0xff) / 255.f, 1};
    return std::nullopt;
  }
  const std::string_view hex = text.substr(1);
  if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
  const bool shortForm = hex.size() <= 4;
  const std::size_t channels = shortForm ? hex.size() : hex.size() / 2;
  // Alpha stays 1 when the text gives only three channels.
  float values[4] = {1, 1, 1, 1};
  for (std::size_t c = 0; c < channels; ++c) {
    int v = 0;
    if (shortForm) {
      const int d = HexDigit(hex[c]);
      if (d < 0) return std::nullopt;
      // Repeats the digit, as 8 * 17 = 136 = 0x88, so #f80 equals #ff8800.
      v = d * 17;
    } else {
      const int hi = HexDigit(hex[2 * c]), lo = HexDigit(hex[2 * c + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      v = hi * 16 + lo;
    }
    values[c] = v / 255.f;
  }
  return Color{values[0], values[1], values[2], values[3]};
}

std::vector<RichTextRun> ParseRichText(std::string_view markup) {
  return Parser().Parse(markup);
}

std::vector<RichTextRun> PlainRuns(std::string_view text) {
  std::vector<RichTextRun> out;
  if (!text.empty()) out.push_back(RichTextRun{.text = std::string(text)});
  return out;
}

std::string PlainText(std::span<const RichTextRun> runs) {
  std::string out;
  for (const RichTextRun& r : runs) out += r.text;
  return out;
}

}  // namespace Engine
