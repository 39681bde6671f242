/*
 * Checks which font files the library picks and what it does when one is missing or damaged.
 * Packaged fonts are looked up in a temporary resources folder that is made anew for each test;
 * other tests hand the library paths directly. A file that can't be read is refused at once and
 * the old font stays, whereas one that reads but isn't a font is accepted and replaced by a
 * working face when text needs it.
 */
#include "engine/ui/FontLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include <SDL.h>

#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Resources.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class FontLibraryTest : public ::testing::Test {
 protected:
  FontLibraryTest() {
    // The random suffix keeps tests running at the same time out of each other's folders, which
    // matters because the destructor deletes the whole tree.
    root_ = fs::temp_directory_path() / ("dt-fonts-" + std::to_string(std::random_device{}()));
    fs::create_directories(root_);
  }
  ~FontLibraryTest() override { fs::remove_all(root_); }

  // Which faces a world with graphics over this resources folder picks.
  std::pair<std::string, std::string> Picked() {
    // Declared before the world so that it is destroyed after it: Graphics is given a pointer to
    // these resources.
    Resources resources(root_);
    World world(std::make_unique<VirtualClock>(1.0 / 60));
    GraphicsOptions options;
    options.headless = true;
    options.size = {100, 100};
    EXPECT_TRUE(Graphics::Of(world).Open(options, &resources));
    FontLibrary& fonts = FontLibrary::Of(world);
    EXPECT_TRUE(fonts.HasFont());
    EXPECT_NE(fonts.Font(20, true), nullptr);
    return {fs::path(fonts.RegularPath()).filename().string(),
            fs::path(fonts.BoldPath()).filename().string()};
  }
  // Each name gets a copy of the same regular face, so the choice between them can rest on the
  // file names only, not on the style stored in the font. Copying to a name that is already there
  // throws.
  void Add(const std::string& name) {
    fs::create_directories(root_ / "Fonts");
    fs::copy_file(DT_TEST_FONT_REGULAR, root_ / "Fonts" / name);
  }

  fs::path root_;
};

TEST_F(FontLibraryTest, PicksTheRegularAndBoldFacesOfThePackagedFolder) {
  Add("Rounded-Bold.ttf");
  Add("Rounded-Light.ttf");
  Add("Rounded-Regular.ttf");
  // A near miss on purpose: this name also contains "Bold", but must not win over the plain bold
  // face.
  Add("Rounded-SemiBold.ttf");
  EXPECT_EQ(Picked(),
            (std::pair<std::string, std::string>{"Rounded-Regular.ttf", "Rounded-Bold.ttf"}));
}

TEST_F(FontLibraryTest, FallsBackToDejaVuWithoutPackagedFonts) {
  // Nothing was added, so the resources folder has no Fonts directory at all.
  EXPECT_EQ(Picked(),
            (std::pair<std::string, std::string>{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}));
}

TEST_F(FontLibraryTest, AnUnreadableFontIsReportedAndLeavesTheOldOne) {
  World world(std::make_unique<VirtualClock>(1.0 / 60));
  FontLibrary& fonts = FontLibrary::Of(world);
  ASSERT_TRUE(fonts.SetFontFiles(DT_TEST_FONT_REGULAR));
  // Starts after the good font is set, so the captured lines belong to the failing call.
  LogCapture log;
  EXPECT_FALSE(fonts.SetFontFiles((root_ / "missing.ttf").string()));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "The font file '" + (root_ / "missing.ttf").string() +
                                                "' could not be read"));
  EXPECT_EQ(fs::path(fonts.RegularPath()).filename(), "DejaVuSans.ttf");
  // Without a bold face, bold is the regular one emboldened: wider.
  EXPECT_GT(fonts.Width("Wide", 30, true), fonts.Width("Wide", 30, false));
}

TEST_F(FontLibraryTest, ADamagedFaceFallsBackToOneThatOpensWithAWarning) {
  // The stream below is a temporary and closes at the end of its statement, so the text is on disk
  // before a case reads the file.
  const fs::path junk = root_ / "junk.ttf";
  { std::ofstream(junk) << "not a font"; }
  struct Case {
    const char* name;
    std::string regular, bold;
    std::string regularUsed;  // file name of the face the texts are drawn with
  };
  // In turn, the regular face stands in for a broken bold, the bold for a broken regular, and the
  // fallback font for both when no second face is given.
  const Case cases[] = {
      {"damaged bold", DT_TEST_FONT_REGULAR, junk.string(),
       fs::path(DT_TEST_FONT_REGULAR).filename().string()},
      {"damaged regular", junk.string(), DT_TEST_FONT_BOLD,
       fs::path(DT_TEST_FONT_BOLD).filename().string()},
      {"damaged alone", junk.string(), "", "DejaVuSans.ttf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world(std::make_unique<VirtualClock>(1.0 / 60));
    FontLibrary& fonts = FontLibrary::Of(world);
    LogCapture log;
    // Succeeds even with the junk file, because its bytes can be read; the trouble shows only when
    // it is opened as a font.
    ASSERT_TRUE(fonts.SetFontFiles(c.regular, c.bold));
    for (bool bold : {true, false}) {
      EXPECT_NE(fonts.Font(20, bold), nullptr) << "bold " << bold;
      // The caller owns the returned surface and has to free it.
      SDL_Surface* drawn = fonts.Render("Level 3", 20, bold);
      ASSERT_NE(drawn, nullptr) << "bold " << bold;
      EXPECT_GT(drawn->w, 0);
      SDL_FreeSurface(drawn);
    }
    // The reported path must name the face really in use: with a damaged regular that is the bold
    // file, not the one that was asked for.
    EXPECT_EQ(fs::path(fonts.RegularPath()).filename(), c.regularUsed);
    bool warned = false;
    // The lines cover setting and drawing. A fallback may warn but not log an error, and at least
    // one warning has to name the damaged file.
    for (const LogLine& l : log.Lines()) {
      EXPECT_NE(l.level, LogLevel::Error) << l.text;
      warned =
          warned || (l.level == LogLevel::Warning &&
                     l.text.find("'" + junk.string() + "' cannot be opened") != std::string::npos);
    }
    EXPECT_TRUE(warned);
  }
}

}  // namespace
}  // namespace Engine
