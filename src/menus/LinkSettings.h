#pragma once
// Addresses supplied with the build: the game's social page and the store's web host. Where
// feedback mail goes is a build setting too (Const::FEEDBACK_MAIL).
namespace LinkSettings {

inline constexpr const char* kSocialPageUrl = "https://www.facebook.com/quarvgames";
inline constexpr const char* kSocialPageAppUrl = "fb://page/quarvgames";
inline constexpr const char* kStoreWebHost = "https://play.google.com";

}  // namespace LinkSettings
