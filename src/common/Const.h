/*
 * Keeps numeric settings and string keys as static members of one class, so that users share a
 * single spelling of each. The constexpr members are implicitly inline and need no definition
 * elsewhere; FEEDBACK_MAIL is only declared here and gets its value in Const.cpp.
 */
#pragma once
// The game's shared named constants.
#include <string_view>

class Const {
 public:
  static constexpr int BUILD_VERSION_CODE = 1;
  // Supplied by the build (DT_FEEDBACK_MAIL); empty when the build names no address.
  static const std::string_view FEEDBACK_MAIL;
  static constexpr std::string_view PREF_OPEN_COUNT = "OPEN_COUNT";
  static constexpr float ZOOM_MAX_BIG_PICTURE = 3.0f;
  static constexpr float DEFAULT_PICTURE_TEXTURE_WIDTH = 1080.0f;

  static constexpr std::string_view timeSecFirebaseParam = "time_sec";
  static constexpr std::string_view stageNumberFirebaseParam = "stage_id";
  static constexpr std::string_view storyIDFirebaseParam = "story_id";

  static constexpr std::string_view RMCF_HINT_PROMPT_INTERVAL = "hint_prompt_interval";

  static constexpr std::string_view SFX_FIND = "DIF_FIND_0";
  static constexpr std::string_view SFX_FIND_2 = "OBJ_FIND_2";
  static constexpr std::string_view SFX_WRONG = "WRONG_1";
  static constexpr std::string_view BGM_MAIN = "THEME_MUSIC_1";
};
