#pragma once
// A real generated stage played through the automation bridge: the game binary started on the
// game screen with one stage, the policy accepted, and helpers to tap differences and read the
// round, events and sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameProcess.h"

namespace Testing {

using nlohmann::json;

class RoundScenario : public ::testing::Test {
 protected:
  explicit RoundScenario(const char* size = "1080x1920", const char* dt = "0.0166666667",
                         const char* stage = "1", std::vector<std::string> extra = {})
      : game(Arguments(size, dt, stage, std::move(extra))) {
    // The screen fades in behind the stack's shield, which takes every tap until it lifts.
    WaitForShieldOff();
    // A fresh player is asked to accept the policy first.
    if (TopScreen() == "PolicyAgreement") {
      Ok(game.Send({{"cmd", "click"}, {"name", "AcceptButton"}}));
      WaitForShieldOff();
    }
  }

  void WaitForShieldOff() {
    for (int i = 0; i < 20 && State()["shield"] != "SHIELD_OFF"; ++i) Step(0.25);
  }
  std::string TopScreen() {
    const json screens = State()["screens"];
    return screens.empty() ? std::string() : screens[0].get<std::string>();
  }

  static std::vector<std::string> Arguments(const char* size, const char* dt, const char* stage,
                                            std::vector<std::string> extra) {
    std::vector<std::string> args{"--scene", "GameFindDifference", "--stage", stage, "--size",
                                  size,      "--fixed-dt",         dt};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  }

  static void Ok(const json& reply) { ASSERT_EQ(reply["ok"], true) << reply.dump(); }

  // Taps every difference through the second copy and waits for the last star to land.
  void WinTheRound() {
    const json round = Round();
    for (std::size_t i = 0; i < round["differences"].size(); ++i) TapDifference(round, i, 1);
    Step(1.5);
    ASSERT_EQ(Round()["state"], "Win");
  }
  json State() { return game.Send({{"cmd", "state"}}); }
  json Round() { return State()["round"]; }
  void Step(double seconds) { Ok(game.Send({{"cmd", "step"}, {"seconds", seconds}})); }
  json ScreenPoint(const std::string& camera, double x, double y) {
    return game.Send({{"cmd", "world_to_screen"}, {"camera", camera}, {"x", x}, {"y", y}});
  }
  void TapAt(const json& point) {
    Ok(game.Send({{"cmd", "tap"}, {"x", point["x"]}, {"y", point["y"]}}));
  }
  void TapDifference(const json& round, std::size_t i, int camera) {
    const json& d = round["differences"][i];
    TapAt(ScreenPoint(round["cameras"][camera], d["x"], d["y"]));
  }
  // A point of the picture at least a unit away from every difference.
  json WrongSpot(const json& round, int camera) {
    for (double x = -5; x <= 5; x += 0.5)
      for (double y = -3.3; y <= 3.3; y += 0.5) {
        bool clear = true;
        for (const json& d : round["differences"])
          if (std::abs(x - d["x"].get<double>()) < d["w"].get<double>() / 2 + 0.5 &&
              std::abs(y - d["y"].get<double>()) < d["h"].get<double>() / 2 + 0.5)
            clear = false;
        if (clear) return ScreenPoint(round["cameras"][camera], x, y);
      }
    ADD_FAILURE() << "no clear spot";
    return {};
  }
  json Events() { return game.Send({{"cmd", "events"}})["events"]; }
  static const json* Named(const json& events, const std::string& name) {
    for (const json& e : events)
      if (e["name"] == name) return &e;
    return nullptr;
  }

  GameProcess game;
};

}  // namespace Testing
