#include "app/automation/AutomationBridge.h"

#include <fmt/format.h>

#include <cmath>
#include <istream>
#include <ostream>

#include "app/automation/SyntheticInput.h"
#include "engine/core/World.h"
#include "engine/json/JsonNesting.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/UiElementInfo.h"

namespace App {

using nlohmann::json;

namespace {

// Sensible ranges: wide enough for any screen or stage, narrow enough that no command can hang
// the game for hours or feed an infinity into it.
constexpr double kCoordinate = 100000;  // pixels or world units
constexpr double kGestureSeconds = 60;
constexpr double kStepSeconds = 86400;
// Limits a step given in frames directly, and also one worked out from seconds.
constexpr double kStepFrames = 10'000'000;
// The lower bound stays above zero: with a scale of 0 the power in "pinch" would put both fingers
// on one point in the very first move.
constexpr double kMinPinch = 0.01, kMaxPinch = 100;
constexpr double kWheel = 1000;

double Number(const json& c, const char* key) {
  return AutomationBridge::NumberIn(c, key, -kCoordinate, kCoordinate);
}

// Only a missing key takes the fallback, which is not range-checked. A key that is present with a
// wrong type, null included, is an error.
double NumberOr(const json& c, const char* key, double fallback, double min, double max) {
  return c.contains(key) ? AutomationBridge::NumberIn(c, key, min, max) : fallback;
}

std::string Text(const json& c, const char* key) {
  auto it = c.find(key);
  if (it == c.end() || !it->is_string())
    throw AutomationBridge::CommandError(std::string("missing text '") + key + "'");
  return it->get<std::string>();
}

}  // namespace

double AutomationBridge::NumberIn(const json& c, const char* key, double min, double max) {
  auto it = c.find(key);
  if (it == c.end() || !it->is_number())
    throw CommandError(std::string("missing number '") + key + "'");
  const double value = it->get<double>();
  // The finite test is needed beside the range: a NaN compares false with both bounds and would
  // slip through.
  if (!std::isfinite(value) || value < min || value > max)
    throw CommandError(fmt::format("'{}' must be a finite number from {} to {}", key, min, max));
  return value;
}

std::string AutomationBridge::PathIn(const json& c, const char* key) {
  std::string path = Text(c, key);
  if (path.empty()) throw CommandError(std::string("'") + key + "' is empty");
  // A NUL would cut the name the file system sees short of the one asked for.
  if (path.find('\0') != std::string::npos)
    throw CommandError(std::string("'") + key + "' contains a NUL character");
  return path;
}

namespace {

Engine::Vec2 Point(const json& c) {
  return {static_cast<float>(Number(c, "x")), static_cast<float>(Number(c, "y"))};
}

json Rect(const Engine::RectF& r) {
  return json::array({r.x, r.y, r.w, r.h});
}

}  // namespace

AutomationBridge::AutomationBridge(Engine::World& world, Engine::SettingsStore* settings)
    : world_(world), settings_(settings), logs_(std::make_unique<Engine::LogCapture>()) {
  RegisterBuiltins();
}

AutomationBridge::~AutomationBridge() = default;

// A name registered twice keeps the later handler, so a built-in command can be replaced too.
void AutomationBridge::AddCommand(const std::string& name, Handler handler) {
  handlers_[name] = std::move(handler);
}

void AutomationBridge::AddStateField(const std::string& name,
                                     std::function<nlohmann::json()> source) {
  stateFields_[name] = std::move(source);
}

std::string AutomationBridge::Handle(const std::string& line) {
  json reply;
  try {
    if (const std::string nesting = Engine::Json::NestingError(line); !nesting.empty())
      throw CommandError("the command is " + nesting);
    const json command = json::parse(line);
    if (!command.is_object()) throw CommandError("a command is a JSON object");
    const std::string name = Text(command, "cmd");
    auto it = handlers_.find(name);
    if (it == handlers_.end()) throw CommandError("unknown command '" + name + "'");
    reply = it->second(command);
    if (!reply.is_object()) reply = json::object();
    reply["ok"] = true;
  } catch (const json::exception& e) {
    reply = {{"ok", false}, {"error", std::string("bad JSON: ") + e.what()}};
  } catch (const std::exception& e) {
    reply = {{"ok", false}, {"error", e.what()}};
  }
  return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

void AutomationBridge::RunLockstep(std::istream& in, std::ostream& out) {
  RunLockstep(
      [&in]() -> std::optional<std::string> {
        std::string line;
        if (!std::getline(in, line)) return std::nullopt;
        return line;
      },
      out);
}

void AutomationBridge::RunLockstep(const std::function<std::optional<std::string>()>& nextLine,
                                   std::ostream& out) {
  // Both flags are tested before the next read, so the loop does not wait for another line once a
  // quit was asked for.
  while (!quit_ && !world_.QuitRequested()) {
    std::optional<std::string> line = nextLine();
    if (!line) break;
    // Blank lines get no reply at all, so a client must not wait for one. The "\r" covers lines
    // that end in CR LF.
    if (line->find_first_not_of(" \t\r") == std::string::npos) continue;
    // The flush matters when the output is a pipe: a client that waits for the reply before
    // sending more would otherwise hang along with the game.
    out << Handle(*line) << '\n' << std::flush;
  }
}

// Rounds up to whole frames and gives at least one. At 1/60 s a frame, 0.25 s is 15 frames and
// 0.26 s is 15.6, so 16. The 1e-9 keeps a rounding error just above a whole number from adding a
// frame. Without a virtual clock, 1/60 s is assumed.
long long AutomationBridge::FramesFor(double seconds) const {
  auto* clock = dynamic_cast<const Engine::VirtualClock*>(&world_.GetTime().Clock());
  const double step = clock ? clock->Step() : 1.0 / 60.0;
  return std::max<long long>(1, static_cast<long long>(std::ceil(seconds / step - 1e-9)));
}

// May stop early: once the world is asked to quit, the remaining frames are skipped.
void AutomationBridge::StepFrames(long long frames) {
  for (long long i = 0; i < frames && !world_.QuitRequested(); ++i) world_.Step();
}

void AutomationBridge::RegisterBuiltins() {
  auto frameReply = [this] {
    const Engine::Time& t = world_.GetTime();
    return json{{"frame", t.FrameCount()},
                {"time", t.GameTime()},
                {"realTime", t.RealTime()},
                {"drawMs", world_.DrawSeconds() * 1000}};
  };

  AddCommand("step", [this, frameReply](const json& c) {
    long long frames = 1;
    if (c.contains("frames")) {
      const double wanted = NumberIn(c, "frames", 0, kStepFrames);
      if (wanted != std::floor(wanted)) throw CommandError("'frames' must be a whole number");
      frames = static_cast<long long>(wanted);
    } else if (c.contains("seconds")) {
      frames = FramesFor(NumberIn(c, "seconds", 0, kStepSeconds));
    }
    if (frames > static_cast<long long>(kStepFrames))
      throw CommandError(fmt::format("'seconds' is more than {} frames", kStepFrames));
    StepFrames(frames);
    return frameReply();
  });

  AddCommand("tap", [this, frameReply](const json& c) {
    const Engine::Vec2 at = Point(c);
    SyntheticInput::MouseDown(world_, at);
    StepFrames(1);
    SyntheticInput::MouseUp(world_, at);
    StepFrames(1);
    return frameReply();
  });

  AddCommand("drag", [this, frameReply](const json& c) {
    const Engine::Vec2 from = Point(c);
    const Engine::Vec2 by{static_cast<float>(Number(c, "dx")), static_cast<float>(Number(c, "dy"))};
    const long long frames =
        std::max<long long>(2, FramesFor(NumberOr(c, "seconds", 0.25, 0, kGestureSeconds)));
    SyntheticInput::MouseDown(world_, from);
    StepFrames(1);
    Engine::Vec2 last = from;
    for (long long i = 1; i <= frames; ++i) {
      const Engine::Vec2 p = from + by * (static_cast<float>(i) / static_cast<float>(frames));
      SyntheticInput::MouseMove(world_, p, p - last);
      last = p;
      StepFrames(1);
    }
    SyntheticInput::MouseUp(world_, last);
    StepFrames(1);
    return frameReply();
  });

  AddCommand("pinch", [this, frameReply](const json& c) {
    const Engine::Vec2 center = Point(c);
    const double scale = NumberIn(c, "scale", kMinPinch, kMaxPinch);
    const long long frames =
        std::max<long long>(2, FramesFor(NumberOr(c, "seconds", 0.25, 0, kGestureSeconds)));
    const float spread0 = 100.f;  // half the distance between the two fingers at the start
    auto place = [&](float spread, bool down, bool move) {
      const Engine::Vec2 a{center.x - spread, center.y}, b{center.x + spread, center.y};
      if (down) {
        SyntheticInput::FingerDown(world_, 1, a);
        SyntheticInput::FingerDown(world_, 2, b);
      } else if (move) {
        SyntheticInput::FingerMove(world_, 1, a, {});
        SyntheticInput::FingerMove(world_, 2, b, {});
      } else {
        SyntheticInput::FingerUp(world_, 1, a);
        SyntheticInput::FingerUp(world_, 2, b);
      }
    };
    place(spread0, true, false);
    StepFrames(1);
    float spread = spread0;
    for (long long i = 1; i <= frames; ++i) {
      const double k = std::pow(scale, static_cast<double>(i) / static_cast<double>(frames));
      spread = spread0 * static_cast<float>(k);
      place(spread, false, true);
      StepFrames(1);
    }
    place(spread, false, false);
    StepFrames(1);
    return frameReply();
  });

  AddCommand("wheel", [this, frameReply](const json& c) {
    SyntheticInput::Wheel(world_, Point(c),
                          static_cast<float>(NumberIn(c, "delta", -kWheel, kWheel)));
    StepFrames(1);
    return frameReply();
  });

  AddCommand("key", [this, frameReply](const json& c) {
    const std::string key = Text(c, "key");
    if (!SyntheticInput::Key(world_, key)) throw CommandError("unknown key '" + key + "'");
    StepFrames(1);
    return frameReply();
  });

  AddCommand("text", [this, frameReply](const json& c) {
    SyntheticInput::Text(world_, Text(c, "text"));
    StepFrames(1);
    return frameReply();
  });

  AddCommand("ui", [this](const json&) {
    json list = json::array();
    for (const Engine::UiElementInfo& e : Engine::CollectUiElements(world_)) {
      json item = {{"name", e.name},
                   {"path", e.path},
                   {"type", e.type},
                   {"rect", Rect(e.rect)},
                   {"interactable", e.interactable}};
      item["text"] = e.text ? json(*e.text) : json(nullptr);
      item["value"] = e.value ? json(*e.value) : json(nullptr);
      item["isOn"] = e.isOn ? json(*e.isOn) : json(nullptr);
      list.push_back(std::move(item));
    }
    return json{{"elements", list}};
  });

  AddCommand("click", [this, frameReply](const json& c) {
    const std::string name = Text(c, "name");
    for (const Engine::UiElementInfo& e : Engine::CollectUiElements(world_)) {
      if (e.name != name || !e.interactable) continue;
      const Engine::Vec2 at = e.rect.Center();
      SyntheticInput::MouseDown(world_, at);
      StepFrames(1);
      SyntheticInput::MouseUp(world_, at);
      StepFrames(1);
      json reply = frameReply();
      reply["x"] = at.x;
      reply["y"] = at.y;
      return reply;
    }
    throw CommandError("no active, interactable UI element named '" + name + "'");
  });

  AddCommand("screenshot", [this](const json& c) {
    const std::string path = PathIn(c, "path");
    if (!Engine::Graphics::Of(world_).Screenshot(path))
      throw CommandError("could not write the screenshot to '" + path + "'");
    return json{{"path", path}};
  });

  AddCommand("cameras", [this](const json&) {
    json list = json::array();
    for (Engine::Camera* cam : Engine::Graphics::Of(world_).Cameras()) {
      const Engine::RectF world = cam->VisibleWorldRect();
      list.push_back({{"name", cam->GetGameObject().Name()},
                      {"viewport", Rect(cam->PixelRect())},
                      {"world", json::array({world.x, world.y, world.Right(), world.Bottom()})},
                      {"size", cam->orthographicSize},
                      {"depth", cam->depth}});
    }
    return json{{"cameras", list}};
  });

  AddCommand("world_to_screen", [this](const json& c) {
    const std::string name = Text(c, "camera");
    Engine::Camera* cam = Engine::Graphics::Of(world_).FindCamera(name);
    if (!cam) throw CommandError("no active camera named '" + name + "'");
    const Engine::Vec2 p = cam->WorldToScreenPoint(
        {static_cast<float>(Number(c, "x")), static_cast<float>(Number(c, "y")), 0});
    return json{{"x", p.x}, {"y", p.y}};
  });

  AddCommand("logs", [this](const json&) {
    json lines = json::array();
    for (const Engine::LogLine& l : logs_->Take())
      lines.push_back({{"level", Engine::LogLevelName(l.level)}, {"text", l.text}});
    return json{{"lines", lines}};
  });

  AddCommand("prefs", [this](const json&) {
    return json{{"prefs", settings_ ? settings_->ToJson() : json::object()}};
  });

  AddCommand("state", [this, frameReply](const json&) {
    json reply = frameReply();
    for (const auto& [name, source] : stateFields_) reply[name] = source();
    return reply;
  });

  AddCommand("quit", [this](const json&) {
    quit_ = true;
    world_.RequestQuit();
    return json::object();
  });
}

}  // namespace App
