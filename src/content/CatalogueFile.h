#pragma once
// Checks that bytes are a whole catalogue database before they replace the copy in use.
#include <string>
#include <string_view>

class CatalogueFile {
 public:
  // Empty when the bytes are an SQLite database holding the "StageData" and "StoryData" tables;
  // otherwise what is wrong with them.
  static std::string Problem(std::string_view bytes);
};
