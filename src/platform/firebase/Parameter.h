/*
 * Gives call sites one constructor per common argument type, and stores the value as one of three
 * variant alternatives.
 */
#pragma once
// One analytics event parameter: a name and a text, 64-bit integer or double value.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace Platform::Firebase {

using ParameterValue = std::variant<std::string, std::int64_t, double>;

struct Parameter {
  Parameter(std::string parameterName, std::string text)
      : name(std::move(parameterName)), value(std::move(text)) {}
  Parameter(std::string parameterName, const char* text)
      : name(std::move(parameterName)), value(std::string(text)) {}
  Parameter(std::string parameterName, std::int64_t number)
      : name(std::move(parameterName)), value(number) {}
  // Without this overload an int argument would be ambiguous, since it converts equally well to a
  // 64-bit integer and to a double.
  Parameter(std::string parameterName, int number)
      : name(std::move(parameterName)), value(std::int64_t{number}) {}
  Parameter(std::string parameterName, double number)
      : name(std::move(parameterName)), value(number) {}

  std::string name;
  ParameterValue value;
  // The variant compares the held type as well, so integer 1 and double 1.0 are different values.
  bool operator==(const Parameter&) const = default;
};

nlohmann::json ParameterValueToJson(const ParameterValue& value);

}  // namespace Platform::Firebase
