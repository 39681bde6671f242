/*
 * Converts the progress tree to JSON text and back. Writing goes from the root through stories to
 * stages, all appending to one Writer that places the commas. Reading parses the whole text first,
 * then copies the fields out through JsonFields; a JsonShapeError from any depth becomes null and
 * a message in FromText. Both directions spell out the field names separately, so a new or renamed
 * field must change in both.
 */
#include "content/UserDataJson.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "content/JsonFields.h"

namespace {

using Json = nlohmann::ordered_json;

// first_ says that the next key needs no comma. One flag serves all depths: Open sets it for the
// new object, and Close clears it because the object just closed is itself a member of its parent.
// An empty object thus comes out as {} and its next sibling still gets a comma.
class Writer {
 public:
  void Open() {
    text_ += '{';
    first_ = true;
  }
  void Close() {
    text_ += '}';
    first_ = false;
  }
  // Leaves the text waiting for a value, so a value or an Open must follow.
  void Key(std::string_view key) {
    if (!first_) text_ += ',';
    first_ = true;
    text_ += nlohmann::json(std::string(key)).dump();
    text_ += ':';
  }
  void Field(std::string_view key, std::int32_t value) {
    Key(key);
    text_ += std::to_string(value);
    first_ = false;
  }
  void Field(std::string_view key, bool value) {
    Key(key);
    text_ += value ? "true" : "false";
    first_ = false;
  }
  void Field(std::string_view key, float value) {
    Key(key);
    // JSON has no literal for NaN or infinity, so these are written as quoted strings.
    text_ += std::isfinite(value) ? UserDataJson::FloatText(value)
                                  : nlohmann::json(UserDataJson::FloatText(value)).dump();
    first_ = false;
  }
  // Needs a real std::string: a string literal would pick the bool overload and be written as
  // true.
  void Field(std::string_view key, const std::string& value) {
    Key(key);
    text_ += nlohmann::json(value).dump();
    first_ = false;
  }
  void Null(std::string_view key) {
    Key(key);
    text_ += "null";
    first_ = false;
  }
  // Moves the text out, so this is the last call on a Writer.
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
  bool first_ = true;
};

void WriteStage(Writer& w, const StageSaveData& s) {
  w.Open();
  w.Field("storyID", s.storyID);
  w.Field("orderInStory", s.orderInStory);
  w.Field("stageID", s.stageID);
  w.Field("starAcquired", s.starAcquired);
  w.Field("isCompleted", s.isCompleted);
  w.Field("isUnlocked", s.isUnlocked);
  w.Field("timeLeft", s.timeLeft);
  w.Field("score", s.score);
  w.Field("totalTimePlayedSec", s.totalTimePlayedSec);
  w.Field("defeatCountBeforeFirstWin", s.defeatCountBeforeFirstWin);
  w.Field("totalHintUsed", s.totalHintUsed);
  w.Field("totalReviveUsed", s.totalReviveUsed);
  w.Close();
}

void WriteStory(Writer& w, const StorySaveData& s) {
  w.Open();
  w.Field("storyID", s.storyID);
  w.Key("stageSaves");
  w.Open();
  for (const auto& [key, stage] : s.stageSaves) {
    w.Key(key);
    WriteStage(w, *stage);
  }
  w.Close();
  w.Field("isUnlocked", s.isUnlocked);
  w.Close();
}

void RequireMap(const Json& value, const std::string& key) {
  if (!value.is_object()) throw JsonShapeError("\"" + key + "\" is not a JSON object");
}

// `where` is the path of this value from the root, for example storySaves.1.stageSaves.3.
StageSaveData ReadStage(const Json& value, const std::string& where) {
  JsonFields::RequireObject(value, where);
  StageSaveData s;
  JsonFields::Read(value, "storyID", s.storyID);
  JsonFields::Read(value, "orderInStory", s.orderInStory);
  JsonFields::Read(value, "stageID", s.stageID);
  JsonFields::Read(value, "starAcquired", s.starAcquired);
  JsonFields::Read(value, "isCompleted", s.isCompleted);
  JsonFields::Read(value, "isUnlocked", s.isUnlocked);
  JsonFields::Read(value, "timeLeft", s.timeLeft);
  JsonFields::Read(value, "score", s.score);
  JsonFields::Read(value, "totalTimePlayedSec", s.totalTimePlayedSec);
  JsonFields::Read(value, "defeatCountBeforeFirstWin", s.defeatCountBeforeFirstWin);
  JsonFields::Read(value, "totalHintUsed", s.totalHintUsed);
  JsonFields::Read(value, "totalReviveUsed", s.totalReviveUsed);
  return s;
}

StorySaveData ReadStory(const Json& value, const std::string& where) {
  JsonFields::RequireObject(value, where);
  StorySaveData s;
  JsonFields::Read(value, "storyID", s.storyID);
  if (auto it = value.find("stageSaves"); it != value.end()) {
    RequireMap(*it, "stageSaves");
    // ordered_json yields the members in text order; the default json type would sort them and put
    // "10" before "2".
    for (const auto& [key, stage] : it->items())
      s.stageSaves.Set(key, ReadStage(stage, where + ".stageSaves." + key));
  }
  JsonFields::Read(value, "isUnlocked", s.isUnlocked);
  return s;
}

}  // namespace

std::string UserDataJson::FloatText(float value) {
  const double wide = value;
  if (std::isnan(wide)) return "NaN";
  if (std::isinf(wide)) return wide > 0 ? "Infinity" : "-Infinity";
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15G", wide);
  // 15 digits are kept if they read back as the same value, otherwise 17 are used, which always
  // do. 120.5 stays 120.5, while 0.1f becomes 0.10000000149011612.
  if (std::strtod(buffer, nullptr) != wide) std::snprintf(buffer, sizeof buffer, "%.17G", wide);
  std::string text = buffer;
  // Gives whole numbers a decimal point, so 120 becomes 120.0; text with an exponent is left as it
  // is.
  if (text.find('.') == std::string::npos && text.find('E') == std::string::npos) text += ".0";
  return text;
}

std::string UserDataJson::ToText(const UserData& data) {
  Writer w;
  w.Open();
  w.Field("version", data.version);
  w.Field("hintAcquired", data.hintAcquired);
  w.Key("storySaves");
  w.Open();
  for (const auto& [key, story] : data.storySaves) {
    w.Key(key);
    WriteStory(w, *story);
  }
  w.Close();
  w.Field("stagesPlayed", data.stagesPlayed);
  if (data.timeUntilNextDailyStage)
    w.Field("timeUntilNextDailyStage", data.timeUntilNextDailyStage->ToText());
  else
    w.Null("timeUntilNextDailyStage");
  w.Field("daysOpened", data.daysOpened);
  w.Close();
  return w.Take();
}

std::unique_ptr<UserData> UserDataJson::FromText(std::string_view text, std::string& error) {
  // With exceptions turned off, broken text gives a discarded value; a parse exception would pass
  // the catch below, which takes only JsonShapeError.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    error = "not valid JSON";
    return nullptr;
  }
  try {
    JsonFields::RequireObject(root, "the text");
    // Owned here until every field is read, so a throw on the way frees it and no half-read tree
    // gets out.
    auto data = std::make_unique<UserData>();
    JsonFields::Read(root, "version", data->version);
    JsonFields::Read(root, "hintAcquired", data->hintAcquired);
    if (auto it = root.find("storySaves"); it != root.end()) {
      RequireMap(*it, "storySaves");
      for (const auto& [key, story] : it->items())
        data->storySaves.Set(key, ReadStory(story, "storySaves." + key));
    }
    JsonFields::Read(root, "stagesPlayed", data->stagesPlayed);
    // A missing or null time leaves the optional unset, matching the null that ToText writes. A
    // value of another type, or a text that does not parse, fails the whole load.
    if (auto it = root.find("timeUntilNextDailyStage"); it != root.end() && !it->is_null()) {
      std::optional<LocalDateTime> time;
      if (it->is_string()) time = LocalDateTime::FromText(it->get_ref<const std::string&>());
      if (!time)
        throw JsonShapeError("\"timeUntilNextDailyStage\" is not a MM/dd/yyyy HH:mm:ss time");
      data->timeUntilNextDailyStage = time;
    }
    JsonFields::Read(root, "daysOpened", data->daysOpened);
    return data;
  } catch (const JsonShapeError& shape) {
    error = shape.what();
    return nullptr;
  }
}
