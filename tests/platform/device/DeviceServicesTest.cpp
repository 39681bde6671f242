/*
 * Checks the thin static layer between the game and the device on a desktop: build facts, the
 * Android bridge, network state and device services. The device services forward to the live
 * engine world and refuse with a logged warning when there is none. Several of these settings are
 * static and outlive a test, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/system/Clipboard.h"
#include "engine/system/Haptics.h"
#include "engine/system/UrlOpener.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/AppInfo.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/NetworkReachability.h"

namespace Platform {
namespace {

TEST(AppInfoTest, TheDevelopmentFlagStartsAsBuiltAndCanBeRaised) {
  EXPECT_EQ(AppInfo::IsDevelopmentBuild(), AppInfo::BuiltAsDevelopment());
  AppInfo::SetDevelopmentBuild(true);
  EXPECT_TRUE(AppInfo::IsDevelopmentBuild());
  AppInfo::SetDevelopmentBuild(false);
  EXPECT_FALSE(AppInfo::IsDevelopmentBuild());
  // Restores the built value, because the flag is shared by the whole process.
  AppInfo::SetDevelopmentBuild(AppInfo::BuiltAsDevelopment());
  EXPECT_FALSE(AppInfo::VersionName().empty());
  EXPECT_EQ(AppInfo::PackageId(), "com.quarv.doubletake");
}

TEST(AndroidBridgeTest, TheDesktopHasNoActivityAndRunsNothingForIt) {
  EXPECT_EQ(AndroidBridge::SdkInt(), 0);
  EXPECT_FALSE(AndroidBridge::HasCurrentActivity());
  bool ran = false;
  // The false result is how a caller learns that its work was not taken; the closure is not run
  // later either.
  EXPECT_FALSE(AndroidBridge::RunOnUiThread([&] { ran = true; }));
  EXPECT_FALSE(ran);
}

TEST(NetworkTest, ReachabilityIsSettable) {
  EXPECT_TRUE(Network::IsReachable());
  Network::SetReachability(NetworkReachability::NotReachable);
  EXPECT_FALSE(Network::IsReachable());
  EXPECT_EQ(NetworkReachabilityName(Network::Reachability()), "NotReachable");
  // Back to a reachable state, which the first check of this test counts on.
  Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(DeviceServicesTest, WithoutARunningGameCallsAreRefusedWithAWarning) {
  // A world left alive by another test would make the refusals below meaningless, so stop here.
  ASSERT_EQ(Engine::World::Instance(), nullptr);
  Engine::LogCapture log;
  EXPECT_FALSE(DeviceServices::OpenUrl("https://example.org"));
  DeviceServices::Vibrate(50);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "No running game to open a URL"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "No running game to vibrate"));
}

TEST(DeviceServicesTest, CallsReachTheEngineServicesOfTheLiveWorld) {
  Engine::World world(std::make_unique<Engine::VirtualClock>(1.0 / 60));
  Engine::Haptics::Of(world).SetHeadless(true);
  Engine::UrlOpener::Of(world).SetHeadless(true);
  // A zero length is not counted as a vibration: of the two calls only the 80 ms one shows up.
  DeviceServices::Vibrate(0);
  DeviceServices::Vibrate(80);
  EXPECT_EQ(Engine::Haptics::Of(world).VibrationCount(), 1);
  EXPECT_EQ(Engine::Haptics::Of(world).LastVibrationMs(), 80);
  DeviceServices::OpenUrl("mailto:someone@example.org");
  EXPECT_EQ(Engine::UrlOpener::Of(world).LastUrl(), "mailto:someone@example.org");
  EXPECT_TRUE(DeviceServices::CopyToClipboard("token-123"));
  EXPECT_EQ(DeviceServices::ClipboardText(), "token-123");
}

}  // namespace
}  // namespace Platform
