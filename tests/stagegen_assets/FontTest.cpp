/*
 * Copies the fonts into a scratch folder, checks the licence text, then opens both font files with
 * FreeType to check their family name and character coverage.
 */
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

#include "AssetGenerators.h"
#include "AssetTestSupport.h"

namespace StageGenAssetsTest {
namespace {

TEST(FontTest, CopiesARoundedFontWithItsLicence) {
  ScratchDir dir;
  ASSERT_TRUE(StageGen::CopyFont(dir.Path()));
  const auto fonts = dir.Path() / "Fonts";
  const auto licence = ReadBytes(fonts / "Quicksand-OFL.txt");
  const std::string text(licence.begin(), licence.end());
  EXPECT_NE(text.find("OFL-1.1"), std::string::npos);
  EXPECT_NE(text.find("Open Font License"), std::string::npos);

  FT_Library library;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  for (const char* file : {"Quicksand-Bold.ttf", "Quicksand-Regular.ttf"}) {
    SCOPED_TRACE(file);
    FT_Face face;
    ASSERT_EQ(FT_New_Face(library, (fonts / file).string().c_str(), 0, &face), 0);
    EXPECT_STREQ(face->family_name, "Quicksand");
    // Every printable ASCII character the game's English texts use has a glyph.
    for (FT_ULong ch = 0x21; ch < 0x7f; ++ch) {
      // FreeType returns glyph index 0 when the font has no mapping for the character.
      EXPECT_NE(FT_Get_Char_Index(face, ch), 0u) << static_cast<char>(ch);
    }
    // Each face is released before the library that owns it.
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
}

}  // namespace
}  // namespace StageGenAssetsTest
