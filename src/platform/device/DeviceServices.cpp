/*
 * Forwards each device call to the engine service of the live world. Every call first passes
 * through LiveWorld, which looks the world up anew and warns when there is none; the caller then
 * does nothing, returns false or returns an empty string.
 */
#include "platform/device/DeviceServices.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/system/Clipboard.h"
#include "engine/system/Haptics.h"
#include "engine/system/UrlOpener.h"

namespace Platform {

Engine::World* DeviceServices::LiveWorld(const char* what) {
  Engine::World* world = Engine::World::Instance();
  if (!world) Engine::Log::Warning("No running game to {}", what);
  return world;
}

void DeviceServices::Vibrate(int milliseconds) {
  // Tested before the lookup, so a zero or negative duration is dropped without the missing-world
  // warning.
  if (milliseconds <= 0) return;
  if (Engine::World* world = LiveWorld("vibrate"))
    Engine::Haptics::Of(*world).Vibrate(milliseconds);
}

bool DeviceServices::OpenUrl(const std::string& url) {
  Engine::World* world = LiveWorld("open a URL");
  return world && Engine::UrlOpener::Of(*world).OpenUrl(url);
}

bool DeviceServices::CopyToClipboard(const std::string& text) {
  Engine::World* world = LiveWorld("use the clipboard");
  return world && Engine::Clipboard::Of(*world).SetText(text);
}

std::string DeviceServices::ClipboardText() {
  Engine::World* world = LiveWorld("use the clipboard");
  return world ? Engine::Clipboard::Of(*world).GetText() : std::string();
}

}  // namespace Platform
