#pragma once
// The automation bridge: one JSON command per line in, one JSON reply per line out. Scenario
// and end-to-end tests, and people scripting a bug report, drive the real game through it.
// Commands are documented in the README; the protocol is kept stable.
#include <nlohmann/json.hpp>

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine {
class World;
class SettingsStore;
class LogCapture;
}  // namespace Engine

namespace App {

class AutomationBridge {
 public:
  using Handler = std::function<nlohmann::json(const nlohmann::json& command)>;

  AutomationBridge(Engine::World& world, Engine::SettingsStore* settings);
  ~AutomationBridge();
  AutomationBridge(const AutomationBridge&) = delete;
  AutomationBridge& operator=(const AutomationBridge&) = delete;

  // Handles one command line and returns the reply (without the newline). Never throws.
  std::string Handle(const std::string& line);
  // Later subsystems add commands ("state", "events"...). A handler returns the reply's fields;
  // it reports a failure by throwing CommandError.
  void AddCommand(const std::string& name, Handler handler);
  // The "state" command answers with one field per registered source, in name order.
  void AddStateField(const std::string& name, std::function<nlohmann::json()> source);
  bool QuitRequested() const { return quit_; }

  // Reads commands from `in` until quit or end of input, answering on `out`; the world only
  // advances when a command steps it.
  void RunLockstep(std::istream& in, std::ostream& out);
  // The same over any source of lines; it ends the run by answering none. The run also ends when
  // the world is asked to quit (a signal, the game itself).
  void RunLockstep(const std::function<std::optional<std::string>()>& nextLine, std::ostream& out);

  // The number `key` of a command, refused unless finite and within [min, max]: for handlers.
  static double NumberIn(const nlohmann::json& command, const char* key, double min, double max);
  // The text `key` as a file path: not empty and without NUL characters.
  static std::string PathIn(const nlohmann::json& command, const char* key);

  struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

 private:
  void RegisterBuiltins();
  // Advances the world by whole frames.
  void StepFrames(long long frames);
  long long FramesFor(double seconds) const;

  Engine::World& world_;
  Engine::SettingsStore* settings_;
  std::unique_ptr<Engine::LogCapture> logs_;
  std::map<std::string, Handler> handlers_;
  std::map<std::string, std::function<nlohmann::json()>> stateFields_;
  bool quit_ = false;
};

}  // namespace App
