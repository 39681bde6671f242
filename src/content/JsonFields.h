#pragma once
// Typed reads of a record's fields from a parsed JSON object: a missing key keeps the field's
// value, a key of the wrong type throws JsonShapeError naming the key.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

class JsonShapeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace JsonFields {

template <typename Json>
[[noreturn]] void Fail(const std::string& key, const char* expected) {
  throw JsonShapeError("\"" + key + "\" is not " + expected);
}

template <typename Json>
void RequireObject(const Json& value, const std::string& what) {
  if (!value.is_object()) throw JsonShapeError(what + " is not a JSON object");
}

template <typename Json>
void ReadValue(const Json& value, const std::string& key, std::int32_t& out) {
  if (value.is_number_integer()) {
    if (value.is_number_unsigned()) {
      const auto v = value.template get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        Fail<Json>(key, "a 32-bit integer");
      out = static_cast<std::int32_t>(v);
      return;
    }
    const auto v = value.template get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
      Fail<Json>(key, "a 32-bit integer");
    out = static_cast<std::int32_t>(v);
    return;
  }
  Fail<Json>(key, "an integer");
}

// Floats are numbers; the texts "NaN", "Infinity" and "-Infinity" stand for the values JSON
// numbers cannot hold.
template <typename Json>
void ReadValue(const Json& value, const std::string& key, float& out) {
  if (value.is_number()) {
    out = static_cast<float>(value.template get<double>());
    return;
  }
  if (value.is_string()) {
    const auto& text = value.template get_ref<const std::string&>();
    if (text == "NaN") return void(out = std::numeric_limits<float>::quiet_NaN());
    if (text == "Infinity") return void(out = std::numeric_limits<float>::infinity());
    if (text == "-Infinity") return void(out = -std::numeric_limits<float>::infinity());
  }
  Fail<Json>(key, "a number");
}

template <typename Json>
void ReadValue(const Json& value, const std::string& key, bool& out) {
  if (!value.is_boolean()) Fail<Json>(key, "true or false");
  out = value.template get<bool>();
}

// A null text reads as empty.
template <typename Json>
void ReadValue(const Json& value, const std::string& key, std::string& out) {
  if (value.is_null()) return void(out.clear());
  if (!value.is_string()) Fail<Json>(key, "a text");
  out = value.template get<std::string>();
}

template <typename Json, typename T>
void Read(const Json& object, const std::string& key, T& out) {
  auto it = object.find(key);
  if (it == object.end()) return;
  ReadValue(*it, key, out);
}

}  // namespace JsonFields
