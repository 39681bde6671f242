#pragma once
// The device services the game calls by name: vibration, opening a URL and the clipboard, over
// the engine's system services of the live world.
#include <string>

namespace Engine {
class World;
}

namespace Platform {

class DeviceServices {
 public:
  // Nothing for 0 ms or less, or without a live world.
  static void Vibrate(int milliseconds);
  // False (with a warning) when the URL is empty, cannot be opened or no world lives.
  static bool OpenUrl(const std::string& url);
  static bool CopyToClipboard(const std::string& text);
  static std::string ClipboardText();

 private:
  static Engine::World* LiveWorld(const char* what);
};

}  // namespace Platform
