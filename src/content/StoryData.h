#pragma once
// One story of the catalogue.
#include <cstdint>
#include <memory>
#include <string>

class StoryData {
 public:
  std::int32_t id = 0;
  std::string name;
  std::string description;
};

using StoryDataPtr = std::shared_ptr<StoryData>;
