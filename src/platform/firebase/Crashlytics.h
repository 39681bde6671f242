#pragma once
// The crash-reporting client: custom keys and log lines attached to future reports, and
// non-fatal exceptions.
#include <string_view>

namespace Platform::Firebase {

class Crashlytics {
 public:
  virtual ~Crashlytics() = default;
  virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
  virtual void Log(std::string_view message) = 0;
  virtual void RecordException(std::string_view type, std::string_view message) = 0;
};

}  // namespace Platform::Firebase
