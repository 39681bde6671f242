#pragma once
// The picture-data file of a stage: one JSON object with the record's field names as keys.
#include <memory>
#include <string>
#include <string_view>

#include "content/PictureData.h"

// The record, or null with `error` saying what is wrong with the text.
PictureDataPtr PictureDataFromJson(std::string_view text, std::string& error);
std::string PictureDataToJson(const PictureData& data);
