#pragma once
// Where a free-running game (a real window on a real clock) takes its automation commands from:
// standard input on the desktop, a JavaScript function of the page in the browser.
#include <memory>

namespace App {

class AutomationBridge;

class BridgeChannel {
 public:
  virtual ~BridgeChannel() = default;
  // Called once per frame, before the frame: answers the commands that arrived since.
  virtual void Pump() = 0;
  // Whether commands wait for the frames (standard input, answered a frame at a time) rather than
  // running at once and stepping the world themselves (the page's function).
  virtual bool WaitsForFrames() const = 0;

  // The channel of this platform, serving `bridge` until it is destroyed.
  static std::unique_ptr<BridgeChannel> Open(AutomationBridge& bridge);
};

}  // namespace App
