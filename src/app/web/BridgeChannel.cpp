#include "app/automation/BridgeChannel.h"

#include <emscripten.h>

#include <string>

#include "app/automation/AutomationBridge.h"

namespace App {

namespace {

// The page calls in between frames, so a command is answered at once, on the main thread.
AutomationBridge* g_openBridge = nullptr;

class PageChannel final : public BridgeChannel {
 public:
  explicit PageChannel(AutomationBridge& bridge) { g_openBridge = &bridge; }
  ~PageChannel() override { g_openBridge = nullptr; }
  void Pump() override {}
  bool WaitsForFrames() const override { return false; }
};

}  // namespace

std::unique_ptr<BridgeChannel> BridgeChannel::Open(AutomationBridge& bridge) {
  return std::make_unique<PageChannel>(bridge);
}

}  // namespace App

// The page's doubleTake.bridge(line) calls this; the reply stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* DoubleTakeBridge(const char* line) {
  static std::string reply;
  if (App::g_openBridge == nullptr)
    reply =
        R"({"ok":false,"error":"the automation bridge is off; open the page with ?automation"})";
  else
    reply = App::g_openBridge->Handle(line ? line : "");
  return reply.c_str();
}
