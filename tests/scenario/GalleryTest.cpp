// The engine gallery driven through the automation bridge, as a tester would: clicks, typing,
// dragging and scrolling, checked against the UI tree, the log and screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "GameProcess.h"

namespace {

using nlohmann::json;
using Testing::GameProcess;

// googletest builds a new fixture for each test, so each has its own game process and data folder,
// and clicks, values and log lines start afresh. No test quits the game: the destructor of `game`
// kills it.
class GalleryTest : public ::testing::Test {
 protected:
  GalleryTest()
      : game({"--scene", "EngineGallery", "--size", "1080x1920", "--fixed-dt", "0.0166666667"}) {
    Ok(game.Send({{"cmd", "step"}, {"frames", 3}}));
  }

  // A failed ASSERT returns from this function only: the test is marked as failed but its body
  // runs on.
  static void Ok(const json& reply) { ASSERT_EQ(reply["ok"], true) << reply.dump(); }

  // Asks for the whole UI tree anew and returns a copy of the first element with that name. The
  // copy does not follow later changes, so tests call this again after each action.
  std::optional<json> Element(const std::string& name) {
    const json r = game.Send({{"cmd", "ui"}});
    for (const json& e : r["elements"])
      if (e["name"] == name) return e;
    return std::nullopt;
  }

  // Fetching the log uses it up: lines that one call has received are gone for the next, whether
  // they matched or not. The text must match a whole line, not a part of it.
  bool Logged(const std::string& text) {
    const json logs = game.Send({{"cmd", "logs"}});
    if (!logs.contains("lines")) ADD_FAILURE() << "logs reply: " << logs.dump();
    for (const json& line : logs["lines"])
      if (line["text"] == text) return true;
    return false;
  }

  // Returns the raw bytes of the picture file, empty if it cannot be opened. The file is read only
  // after the game has replied.
  std::string Shot(const std::string& name) {
    const std::string path = (std::filesystem::path(game.DataDir()) / name).string();
    Ok(game.Send({{"cmd", "screenshot"}, {"path", path}}));
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  GameProcess game;
};

TEST_F(GalleryTest, ClickingAButtonUpdatesItsLabelAndTheScreen) {
  const std::string before = Shot("before.png");
  Ok(game.Send({{"cmd", "click"}, {"name", "CounterButton"}}));
  Ok(game.Send({{"cmd", "click"}, {"name", "CounterButton"}}));
  const auto button = Element("CounterButton");
  ASSERT_TRUE(button);
  EXPECT_EQ((*button)["type"], "Button");
  EXPECT_EQ((*button)["text"], "Clicks: 2");
  EXPECT_TRUE(Logged("Counter clicked 2"));
  const std::string after = Shot("after.png");
  EXPECT_GT(before.size(), 10'000u) << "a real picture, not a blank one";
  EXPECT_NE(before, after);
}

TEST_F(GalleryTest, ADisabledButtonIsListedButCannotBeClicked) {
  const auto disabled = Element("DisabledButton");
  ASSERT_TRUE(disabled);
  EXPECT_EQ((*disabled)["interactable"], false);
  // The error reads the same for a missing button as for a disabled one, so the lookup above first
  // proves that it exists.
  const json r = game.Send({{"cmd", "click"}, {"name", "DisabledButton"}});
  EXPECT_EQ(r["ok"], false);
  EXPECT_EQ(r["error"], "no active, interactable UI element named 'DisabledButton'");
}

TEST_F(GalleryTest, TypingTabbingAndEnterGreet) {
  // The click puts the focus on the first field; tab must then carry it to CityField, which is
  // never clicked, and enter is pressed from there.
  Ok(game.Send({{"cmd", "click"}, {"name", "NameField"}}));
  Ok(game.Send({{"cmd", "text"}, {"text", "Ada"}}));
  Ok(game.Send({{"cmd", "key"}, {"key", "tab"}}));
  Ok(game.Send({{"cmd", "text"}, {"text", "Paris"}}));
  Ok(game.Send({{"cmd", "key"}, {"key", "enter"}}));
  EXPECT_EQ((*Element("NameField"))["text"], "Ada");
  EXPECT_EQ((*Element("CityField"))["text"], "Paris");
  EXPECT_EQ((*Element("Greeting"))["text"], "Hello, Ada from Paris!");
  EXPECT_TRUE(Logged("Greeting: Hello, Ada from Paris!"));
}

TEST_F(GalleryTest, DraggingTheSliderSetsWholeNumbers) {
  const auto slider = Element("VolumeSlider");
  ASSERT_TRUE(slider);
  EXPECT_EQ((*slider)["value"], 7);
  const json rect = (*slider)["rect"];
  const double y = rect[1].get<double>() + rect[3].get<double>() / 2;
  // A rect is x, y, width, height. The value 7 puts the knob at 0.7 of the width: with x 100 and
  // width 400 that is 380.
  const double knob = rect[0].get<double>() + rect[2].get<double>() * 0.7;
  // 2000 is more than the 1080 of the screen's width, so the drag ends left of the slider wherever
  // it starts, and the value has to stop at 0.
  Ok(game.Send(
      {{"cmd", "drag"}, {"x", knob}, {"y", y}, {"dx", -2000}, {"dy", 0}, {"seconds", 0.3}}));
  EXPECT_EQ((*Element("VolumeSlider"))["value"], 0);
  EXPECT_EQ((*Element("VolumeLabel"))["text"], "Volume: 0");
}

TEST_F(GalleryTest, TheToggleFlipsAndReportsIt) {
  EXPECT_EQ((*Element("SoundToggle"))["isOn"], true);
  Ok(game.Send({{"cmd", "click"}, {"name", "SoundToggle"}}));
  EXPECT_EQ((*Element("SoundToggle"))["isOn"], false);
  EXPECT_TRUE(Logged("Sound toggled off"));
}

TEST_F(GalleryTest, TabsTurnPagesAndTheListScrolls) {
  Ok(game.Send({{"cmd", "click"}, {"name", "TabList"}}));
  // Gives the page time to come to rest before the list's rect is read, as the drag is aimed by
  // it.
  Ok(game.Send({{"cmd", "step"}, {"seconds", 1}}));
  EXPECT_TRUE(Logged("Gallery page 3"));
  const auto list = Element("ListScroll");
  ASSERT_TRUE(list);
  EXPECT_EQ((*list)["type"], "ScrollRect");
  EXPECT_NEAR((*list)["value"].get<double>(), 1.0, 1e-3) << "starts at the top";
  const json rect = (*list)["rect"];
  const double x = rect[0].get<double>() + rect[2].get<double>() / 2;
  // Starts low in the list, 80% of the way down, to leave room for a drag of 400 upwards. The
  // value falls from 1 at the top towards 0.
  const double y = rect[1].get<double>() + rect[3].get<double>() * 0.8;
  Ok(game.Send({{"cmd", "drag"}, {"x", x}, {"y", y}, {"dx", 0}, {"dy", -400}, {"seconds", 0.3}}));
  Ok(game.Send({{"cmd", "step"}, {"seconds", 1}}));
  const double after = (*Element("ListScroll"))["value"].get<double>();
  EXPECT_LT(after, 0.95);
  EXPECT_GE(after, 0.0) << "clamped inside the content";
}

TEST_F(GalleryTest, TheTwoPictureCamerasShareTheUpperScreen) {
  const json r = game.Send({{"cmd", "cameras"}});
  ASSERT_EQ(r["cameras"].size(), 2u) << r.dump();
  const json top = r["cameras"][0], bottom = r["cameras"][1];
  EXPECT_EQ(top["name"], "TopCamera");
  EXPECT_EQ(bottom["name"], "BottomCamera");
  EXPECT_EQ(top["viewport"][1], 0) << "the top camera starts at the top of the screen";
  // A viewport is x, y, width, height; the heights may differ by a pixel from rounding.
  EXPECT_NEAR(top["viewport"][3].get<double>(), bottom["viewport"][3].get<double>(), 1);
  const json p =
      game.Send({{"cmd", "world_to_screen"}, {"camera", "TopCamera"}, {"x", 0}, {"y", 0}});
  // The world's origin should land in the middle of the top camera's viewport: 1080 / 2 = 540
  // across, and half its height below its top edge.
  EXPECT_NEAR(p["x"].get<double>(), 540, 1);
  EXPECT_NEAR(p["y"].get<double>(),
              top["viewport"][1].get<double>() + top["viewport"][3].get<double>() / 2, 1);
}

}  // namespace
