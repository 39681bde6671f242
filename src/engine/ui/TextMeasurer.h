#pragma once
// What text layout needs to know about fonts, in pixels. The font library answers with real
// TrueType metrics; tests answer with simple fixed-width ones.
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual float Width(std::string_view utf8, int pixelSize, bool bold) = 0;
  virtual float Ascent(int pixelSize, bool bold) = 0;
  // Below the baseline, as a positive number.
  virtual float Descent(int pixelSize, bool bold) = 0;
  // Baseline to baseline.
  virtual float LineHeight(int pixelSize, bool bold) = 0;
  // Width over height of an inline sprite; none when there is no sprite of that name.
  virtual std::optional<float> SpriteAspect(const std::string& name) = 0;
};

}  // namespace Engine
