#pragma once
// The stored text of the player's progress: compact JSON with the records' keys in field order,
// floats in their round-trip form and the daily time as "MM/dd/yyyy HH:mm:ss".
#include <memory>
#include <string>
#include <string_view>

#include "content/UserData.h"

class UserDataJson {
 public:
  static std::string ToText(const UserData& data);
  // The tree, or null with `error` saying why the text does not hold one.
  static std::unique_ptr<UserData> FromText(std::string_view text, std::string& error);

  // The float widened to double in its shortest round-trip decimal (15 significant digits when
  // they read back, else 17), with "E" exponents and ".0" added to whole numbers.
  static std::string FloatText(float value);
};
