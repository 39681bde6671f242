#pragma once
// The vocabulary of the mobile-ads client: requests, errors, sizes, positions, rewards and paid
// values. Shaped like the vendor's C++ SDK so a device build can put the real client behind the
// same classes; the desktop build serves house ads from DesktopAdNetwork.
#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Ads {

// Targeting of one load; the desktop network reads none of it.
struct AdRequest {
  std::vector<std::string> keywords;
};

// What a failed load or show reports. Codes follow the network's own numbering.
struct AdError {
  int code = 0;
  std::string domain;
  std::string message;
};

inline constexpr int kErrorInternal = 0;
inline constexpr int kErrorInvalidRequest = 1;
inline constexpr int kErrorNetwork = 2;
inline constexpr int kErrorNoFill = 3;
inline constexpr int kErrorAlreadyShown = 4;
inline constexpr int kErrorNotReady = 5;
inline constexpr const char* kSdkErrorDomain = "com.google.android.gms.ads";

// The result of a successful load.
struct AdResult {
  std::string responseId;
};

// Banner sizes in pixels of the screen. An anchored adaptive banner spans the given width; its
// height is the network's choice for the current orientation (0 until the network resolves it).
class AdSize {
 public:
  enum class Type { Standard, AnchoredAdaptive };
  AdSize() = default;
  AdSize(int width, int height) : width_(width), height_(height) {}

  static AdSize Banner() { return AdSize(320, 50); }
  static AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSize(int width);

  int width() const { return width_; }
  int height() const { return height_; }
  Type type() const { return type_; }
  bool operator==(const AdSize& other) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  Type type_ = Type::Standard;
};

// Numbered as the SDK's banner positions.
enum class AdViewPosition {
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5,
  Center = 6
};

struct AdReward {
  std::string type;
  double amount = 0;
};

// A paid event's value, in micros of the currency.
struct AdValue {
  std::string currencyCode;
  std::int64_t valueMicros = 0;
  int precision = 0;
};

// What Initialize completes with: the adapters and whether each is ready.
struct AdapterStatus {
  std::string name;
  bool ready = false;
  std::string description;
};
struct AdapterInitializationStatus {
  std::vector<AdapterStatus> adapters;
  std::string ToString() const;
};

}  // namespace Platform::Ads
