/*
 * Runs the automation bridge over the process's standard streams: a pump answers line after line
 * until the reader has none left, flushing after each reply so a caller waiting on a pipe gets it
 * at once.
 */
#include "app/automation/BridgeChannel.h"

#include <iostream>

#include "app/automation/AutomationBridge.h"
#include "app/automation/CommandReader.h"

namespace App {

namespace {

// Lines on standard input, replies on standard output.
class StandardStreamsChannel final : public BridgeChannel {
 public:
  explicit StandardStreamsChannel(AutomationBridge& bridge) : bridge_(bridge), reader_(std::cin) {}
  void Pump() override {
    while (auto line = reader_.Next()) std::cout << bridge_.Handle(*line) << '\n' << std::flush;
  }
  bool WaitsForFrames() const override { return true; }

 private:
  // Held by reference, so the bridge must outlive the channel.
  AutomationBridge& bridge_;
  CommandReader reader_;
};

}  // namespace

std::unique_ptr<BridgeChannel> BridgeChannel::Open(AutomationBridge& bridge) {
  return std::make_unique<StandardStreamsChannel>(bridge);
}

}  // namespace App
