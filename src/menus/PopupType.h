#pragma once
// The two kinds of message box.
#include <string_view>

enum class PopupType { OK = 0, YES_NO = 1 };

constexpr std::string_view PopupTypeName(PopupType type) {
  return type == PopupType::YES_NO ? "YES_NO" : "OK";
}
