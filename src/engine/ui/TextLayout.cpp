/*
 * Breaks styled runs into lines and places them in a box, all in pixels. Runs are first cut into
 * words, spaces, newlines and sprites; these are gathered into lines, wrapping where needed, and
 * the finished lines are then stacked and aligned. Positions in the text are counted in code
 * points across all runs, with sprites counting as none, and the caret lookup relies on the same
 * counting.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float kSlack = 0.5f;  // pixels of rounding forgiven when checking a fit

bool IsContinuation(unsigned char c) {
  // In UTF-8 the bytes after the first of a code point have the form 10xxxxxx, so ignoring them
  // counts a multi-byte character once.
  return (c & 0xC0) == 0x80;
}

enum class AtomKind { Word, Space, Newline, Sprite };

// The unit that line breaking moves about. Its text comes from a single run, so it has one size,
// weight and colour.
struct Atom {
  AtomKind kind;
  int run;
  std::string text;
  std::string sprite;
  int firstChar;
  int charCount;
  bool glued;  // continues the previous word with no break between
  int pixelSize;
  bool bold;
  std::optional<Color> color;
  float width = 0;
};

struct Metrics {
  float ascent, descent, lineHeight;
};

// Serves one layout only: the result takes its lines, and the counters are not reset. Between
// steps, line_ holds the atoms of the open line, x_ their summed width and lineStart_ the code
// point where that line begins.
class Builder {
 public:
  Builder(std::span<const RichTextRun> runs, const TextLayoutOptions& o, TextMeasurer& m)
      : runs_(runs), o_(o), m_(m) {}

  TextLayoutResult Build() {
    Tokenise();
    for (std::size_t i = 0; i < atoms_.size();) {
      Atom& a = atoms_[i];
      if (a.kind == AtomKind::Newline) {
        Finish(a.firstChar, false);
        // The newline is a code point of its own: in "ab\ncd" it is number 2, so the next line
        // starts at 3.
        lineStart_ = a.firstChar + 1;
        ++i;
        continue;
      }
      if (a.kind == AtomKind::Space) {
        // Spaces never cause a wrap. They may hang past the edge, and are dropped if the next word
        // moves to a new line.
        line_.push_back(a);
        x_ += a.width;
        ++i;
        continue;
      }
      std::size_t j = i + 1;
      float groupWidth = a.width;
      // A word whose style changes midway is several atoms. Their widths are added up so that it
      // wraps as one word, not at the change of style.
      while (j < atoms_.size() && atoms_[j].kind == AtomKind::Word && atoms_[j].glued)
        groupWidth += atoms_[j++].width;
      // Without HasContent, a word too wide for the box would leave an empty line before it.
      if (o_.wrap && HasContent() && x_ + groupWidth > o_.boxWidth + kSlack) {
        Finish(a.firstChar, true);
        lineStart_ = a.firstChar;
      }
      if (o_.wrap && groupWidth > o_.boxWidth + kSlack && a.kind == AtomKind::Word) {
        for (std::size_t k = i; k < j; ++k) Split(atoms_[k]);
      } else {
        for (std::size_t k = i; k < j; ++k) line_.push_back(atoms_[k]);
        x_ += groupWidth;
      }
      i = j;
    }
    // Runs even when nothing is pending, so empty text still gives one line and a final newline
    // gives an empty last one, where a caret can stand.
    Finish(totalChars_, false);
    return Arrange();
  }

 private:
  int PixelSize(const RichTextRun& r) const {
    // An absolute size ignores fontSize and follows absoluteSizeScale instead; otherwise fontSize
    // 36 with sizeScale 0.5 at 2 pixels per unit gives 36 pixels.
    const float size = r.size ? *r.size * o_.absoluteSizeScale : o_.fontSize * r.sizeScale;
    return std::max(1, static_cast<int>(std::lround(size * o_.pixelsPerUnit)));
  }

  Metrics MetricsOf(int px, bool bold) {
    return {m_.Ascent(px, bold), m_.Descent(px, bold), m_.LineHeight(px, bold)};
  }

  void Tokenise() {
    int ch = 0;
    // Kept across runs, so a word at the start of a run is glued to one that ended the run before.
    // A space, newline or sprite between them clears it.
    bool lastWasWord = false;
    for (std::size_t r = 0; r < runs_.size(); ++r) {
      const RichTextRun& run = runs_[r];
      const int px = PixelSize(run);
      if (!run.sprite.empty()) {
        Atom a{AtomKind::Sprite, static_cast<int>(r), {}, run.sprite, ch, 0, false, px, run.bold,
               run.color};
        const auto aspect = m_.SpriteAspect(run.sprite);
        a.width = aspect ? *aspect * m_.Ascent(px, run.bold) : 0;
        atoms_.push_back(std::move(a));
        lastWasWord = false;
        continue;
      }
      const std::string& s = run.text;
      std::size_t i = 0;
      while (i < s.size()) {
        const char c = s[i];
        AtomKind kind = c == '\n'                 ? AtomKind::Newline
                        : (c == ' ' || c == '\t') ? AtomKind::Space
                                                  : AtomKind::Word;
        std::size_t j = i + 1;
        if (kind == AtomKind::Space)
          while (j < s.size() && (s[j] == ' ' || s[j] == '\t')) ++j;
        else if (kind == AtomKind::Word)
          while (j < s.size() && s[j] != '\n' && s[j] != ' ' && s[j] != '\t') ++j;
        const std::string text = s.substr(i, j - i);
        const int count = CountCodePoints(text);
        Atom a{kind,
               static_cast<int>(r),
               text,
               {},
               ch,
               count,
               kind == AtomKind::Word && lastWasWord,
               px,
               run.bold,
               run.color};
        if (kind != AtomKind::Newline) a.width = m_.Width(text, px, run.bold);
        atoms_.push_back(std::move(a));
        ch += count;
        lastWasWord = kind == AtomKind::Word;
        i = j;
      }
    }
    totalChars_ = ch;
  }

  bool HasContent() const {
    return std::any_of(line_.begin(), line_.end(),
                       [](const Atom& a) { return a.kind != AtomKind::Space; });
  }

  // Adds a word too wide for any line a code point at a time, wrapping as it goes.
  void Split(const Atom& word) {
    Atom part = word;
    part.text.clear();
    part.charCount = 0;
    part.width = 0;
    std::size_t i = 0;
    while (i < word.text.size()) {
      std::size_t j = i + 1;
      while (j < word.text.size() && IsContinuation(static_cast<unsigned char>(word.text[j]))) ++j;
      const std::string candidate = part.text + word.text.substr(i, j - i);
      // Measures the whole part again instead of adding up single widths, so kerning between its
      // characters counts.
      const float w = m_.Width(candidate, word.pixelSize, word.bold);
      // With a box of 20 and characters 8 wide, "abc" reaches 24, so "ab" ends the line and "c"
      // starts the next. The second condition lets a character wider than the box onto an empty
      // line; otherwise it would be retried forever.
      if (x_ + w > o_.boxWidth + kSlack && (HasContent() || !part.text.empty())) {
        if (!part.text.empty()) line_.push_back(part);
        const int at = part.firstChar + part.charCount;
        Finish(at, true);
        lineStart_ = at;
        // Makes the result report that it doesn't fit, which sends a best-fit search to smaller
        // sizes.
        broke_ = true;
        part.firstChar = at;
        part.text.clear();
        part.charCount = 0;
        part.glued = false;
        continue;  // retry this code point on the fresh line
      }
      part.text = candidate;
      part.charCount += 1;
      part.width = w;
      i = j;
    }
    if (!part.text.empty()) {
      line_.push_back(part);
      x_ += part.width;
    }
  }

  // Ends the current line at code point `end`; a wrapped line drops its trailing spaces.
  void Finish(int end, bool wrapped) {
    if (wrapped)
      while (!line_.empty() && line_.back().kind == AtomKind::Space) line_.pop_back();
    LaidLine line;
    line.firstChar = lineStart_;
    // Counts up to the break, including spaces dropped above: "ab cd" wrapped before "cd" has 3
    // characters on its first line though only 2 are drawn.
    line.charCount = std::max(0, end - lineStart_);
    Metrics lm{0, 0, 0};
    for (const Atom& a : line_) {
      const Metrics am = MetricsOf(a.pixelSize, a.bold);
      // The largest ascent and descent are taken separately, so pieces of different sizes share a
      // baseline without any rising above the line's top.
      lm.ascent = std::max(lm.ascent, am.ascent);
      lm.descent = std::max(lm.descent, am.descent);
      lm.lineHeight = std::max(lm.lineHeight, am.lineHeight);
    }
    // An empty line has no atoms to measure, so the default size gives it its height.
    if (line_.empty()) {
      const int px = std::max(1, static_cast<int>(std::lround(o_.fontSize * o_.pixelsPerUnit)));
      lm = MetricsOf(px, false);
    }
    line.height = std::max(lm.lineHeight, lm.ascent + lm.descent);
    line.baseline = lm.ascent;  // relative to the line's top until arranged
    float x = 0;
    for (std::size_t i = 0; i < line_.size(); ++i) {
      const Atom& a = line_[i];
      LaidPiece p;
      p.pixelSize = a.pixelSize;
      p.bold = a.bold;
      p.color = a.color;
      p.firstChar = a.firstChar;
      p.charCount = a.charCount;
      p.x = x;
      if (a.kind == AtomKind::Sprite) {
        p.sprite = a.sprite;
        p.width = a.width;
        p.height = MetricsOf(a.pixelSize, a.bold).ascent;
      } else {
        p.text = a.text;
        // Neighbours of one run share a piece, measured whole so kerning across spaces counts.
        while (i + 1 < line_.size() && line_[i + 1].kind != AtomKind::Sprite &&
               line_[i + 1].run == a.run) {
          p.text += line_[++i].text;
          p.charCount += line_[i].charCount;
        }
        p.width = m_.Width(p.text, p.pixelSize, p.bold);
      }
      x += p.width;
      line.pieces.push_back(std::move(p));
    }
    line.width = x;
    lines_.push_back(std::move(line));
    line_.clear();
    x_ = 0;
  }

  TextLayoutResult Arrange() {
    TextLayoutResult out;
    float y = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      LaidLine& l = lines_[i];
      l.top = y;
      l.baseline += y;
      out.width = std::max(out.width, l.width);
      out.height = y + l.height;
      // Spacing stretches the step between lines but not the last line's height: two lines of 20
      // at spacing 1.5 start at 0 and 30 and are 50 high in all.
      y += l.height * o_.lineSpacing;
    }
    // Middle alignment of a height of 50 in a box of 100 shifts by 25. For text taller than its
    // box the shift is negative, so it overflows equally above and below.
    const float dy = (o_.boxHeight - out.height) * VerticalFraction(o_.alignment);
    const float hx = HorizontalFraction(o_.alignment);
    for (LaidLine& l : lines_) {
      l.top += dy;
      l.baseline += dy;
      l.x = (o_.boxWidth - l.width) * hx;
      for (LaidPiece& p : l.pieces) p.x += l.x;
    }
    out.brokeWord = broke_;
    // With wrapping on, width isn't compared, because a word too wide for the box has already set
    // broke_.
    out.fits = out.height <= o_.boxHeight + kSlack && !broke_ &&
               (o_.wrap || out.width <= o_.boxWidth + kSlack);
    out.lines = std::move(lines_);
    return out;
  }

  std::span<const RichTextRun> runs_;
  const TextLayoutOptions& o_;
  TextMeasurer& m_;
  std::vector<Atom> atoms_;
  std::vector<Atom> line_;
  std::vector<LaidLine> lines_;
  float x_ = 0;
  int lineStart_ = 0;
  int totalChars_ = 0;
  bool broke_ = false;
};

}  // namespace

int CountCodePoints(std::string_view utf8) {
  int n = 0;
  for (char c : utf8)
    if (!IsContinuation(static_cast<unsigned char>(c))) ++n;
  return n;
}

// Counts the starts of code points: in "aéb" index 2 is byte 3, as "é" takes two bytes. Indices
// below zero give the start, and those past the end give the size.
std::size_t CodePointOffset(std::string_view utf8, int index) {
  if (index <= 0) return 0;
  int n = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(utf8[i]))) continue;
    if (n == index) return i;
    ++n;
  }
  return utf8.size();
}

TextLayoutResult LayoutText(std::span<const RichTextRun> runs, const TextLayoutOptions& options,
                            TextMeasurer& measurer) {
  return Builder(runs, options, measurer).Build();
}

CaretPlace LocateCaret(const TextLayoutResult& layout, int index, TextMeasurer& measurer) {
  if (layout.lines.empty()) return {};
  const LaidLine* line = &layout.lines.front();
  // Takes the last line starting at or before the index, so an index right at a wrap belongs to
  // the start of the new line, not the end of the old one.
  for (const LaidLine& l : layout.lines)
    if (l.firstChar <= index) line = &l;
  // The line's end is the answer when no piece holds the index, as for a caret among spaces
  // dropped at a wrap.
  CaretPlace out{line->x + line->width, line->top, line->height};
  for (const LaidPiece& p : line->pieces) {
    if (!p.sprite.empty()) {
      if (index <= p.firstChar) return {p.x, line->top, line->height};
      continue;
    }
    if (index < p.firstChar) return {p.x, line->top, line->height};
    if (index <= p.firstChar + p.charCount) {
      // Measuring the text before the caret with the piece's own size and weight puts it where the
      // next character is drawn.
      const std::size_t bytes = CodePointOffset(p.text, index - p.firstChar);
      const float w = bytes == 0 ? 0 : measurer.Width(p.text.substr(0, bytes), p.pixelSize, p.bold);
      return {p.x + w, line->top, line->height};
    }
  }
  if (line->pieces.empty()) out.x = line->x;
  return out;
}

}  // namespace Engine
