#pragma once
// The player's accessibility options, kept in the settings store (integers, 1 = on; absent or 0
// is the game as it always looked and moved):
//   left-handed layout   the thumb's buttons of the game screen and the pop-ups' primary
//                        buttons on the left side instead of the right
//   larger text          texts about 1.3 times their size where their box has room
//   high-contrast marks  found rings, wrong marks, the hint's hand and revealed differences
//                        drawn thicker with a dark outline
//   reduce motion        no bouncing, shaking or flying effects; pop-ups fade in and out
// Screens read them as they draw, so a change applies at once and a restart finds it again.
#include <array>
#include <cstddef>
#include <string_view>

class AccessibilityOptions {
 public:
  static constexpr const char* PREF_LEFT_HANDED = "LeftHandedLayout";
  static constexpr const char* PREF_LARGER_TEXT = "LargerText";
  static constexpr const char* PREF_HIGH_CONTRAST = "HighContrastMarkers";
  static constexpr const char* PREF_REDUCE_MOTION = "ReduceMotion";
  // The options in the order of kKeys.
  enum Option : std::size_t { kLeftHanded, kLargerText, kHighContrast, kReduceMotion };
  static constexpr std::array<const char*, 4> kKeys{PREF_LEFT_HANDED, PREF_LARGER_TEXT,
                                                    PREF_HIGH_CONTRAST, PREF_REDUCE_MOTION};
  static constexpr float kLargerTextScale = 1.3f;

  static bool LeftHanded() { return On(kLeftHanded); }
  static bool LargerText() { return On(kLargerText); }
  static bool HighContrast() { return On(kHighContrast); }
  static bool ReduceMotion() { return On(kReduceMotion); }
  static float TextScale() { return LargerText() ? kLargerTextScale : 1.f; }

  static bool IsOn(std::string_view key);
  // The option kKeys[index], as the store holds it now.
  static bool On(std::size_t index);
  // Stores the option and writes the store to disk, as the sound switches do.
  static void Set(std::string_view key, bool on);
};
