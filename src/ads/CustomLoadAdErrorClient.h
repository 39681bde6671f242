#pragma once
// A load error of our own making, in the shape of the SDK's: what the AdMob helper reports when
// its own time limit fakes a failed load.
#include <string>

namespace Corvane::AdMob {

class CustomLoadAdErrorClient {
 public:
  static constexpr const char* kDomain = "Corvane Admob Manager";
  explicit CustomLoadAdErrorClient(std::string text) : message(std::move(text)) {}

  int GetCode() const { return code; }
  const std::string& GetMessage() const { return message; }
  std::string GetDomain() const { return kDomain; }
  // No underlying cause and no response information.
  const CustomLoadAdErrorClient* GetCause() const { return nullptr; }
  std::string GetResponseInfo() const { return {}; }

  int code = -1;
  std::string message;
};

}  // namespace Corvane::AdMob
