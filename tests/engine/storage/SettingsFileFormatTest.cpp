/*
 * Checks the settings file codec and its CRC-32 with known values, round trips through Encode and
 * Decode, and damage done on purpose. Several tests share the entries of Sample, encode them, and
 * either compare the decoded map or alter the bytes first. Decode answers on two levels that the
 * tests keep apart: a file damaged as a whole gives no entries and an error text, while one
 * unusable entry in a sound file is listed in badEntries and the rest is still returned.
 * RawSettingsFile supplies files with entries such as integers beyond 32 bits and repeated keys.
 */
#include "engine/storage/SettingsFileFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RawSettingsFile.h"
#include "engine/storage/Crc32.h"

namespace Engine {
namespace {

// Values picked for their edges: both ends of the 32-bit range, a negative zero, an empty key with
// an empty string, and a string with a zero byte inside. That string passes its length, 4, because
// a plain literal would end at the zero byte and leave only "a".
SettingsMap Sample() {
  return {
      {"OPEN_COUNT", std::int32_t{7}},
      {"min", std::numeric_limits<std::int32_t>::min()},
      {"max", std::numeric_limits<std::int32_t>::max()},
      {"BGM_VOLUME", 0.25f},
      {"negative zero", -0.0f},
      {"USER_DATA", std::string(R"({"version":"1","hints":3})")},
      {"binary", std::string("a\0b\xff", 4)},
      {"", std::string()},
  };
}

TEST(Crc32Test, MatchesTheStandardCheckValue) {
  EXPECT_EQ(Crc32::Of("123456789"), 0xCBF43926u);
  EXPECT_EQ(Crc32::Of(""), 0u);
  Crc32 pieces;
  pieces.Update("1234");
  pieces.Update("56789");
  EXPECT_EQ(pieces.Value(), 0xCBF43926u);
}

// The plain bit-by-bit definition, to check the fast table version at every length and split.
std::uint32_t ReferenceCrc(std::string_view bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  // Read as unsigned: a signed 0xFF would widen to 0xFFFFFFFF and disturb the upper 24 bits of c
  // too.
  for (unsigned char byte : bytes) {
    c ^= byte;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return ~c;
}

TEST(Crc32Test, MatchesTheBitwiseDefinitionAtEveryLengthAndSplit) {
  EXPECT_EQ(Crc32::Of("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
  std::string bytes;
  // The i >> 3 term keeps the pattern from repeating after 256 bytes: byte 0 is 0, but byte 256 is
  // 32.
  for (int i = 0; i < 300; ++i) bytes.push_back(static_cast<char>(i * 37 + (i >> 3)));
  for (std::size_t size = 0; size <= bytes.size(); ++size) {
    const std::string_view data = std::string_view(bytes).substr(0, size);
    ASSERT_EQ(Crc32::Of(data), ReferenceCrc(data)) << size;
    Crc32 pieces;
    // Size 10 splits into 3 and 7 bytes; sizes 0 to 2 start with an empty piece, which must leave
    // the sum unchanged.
    pieces.Update(data.substr(0, size / 3));
    pieces.Update(data.substr(size / 3));
    ASSERT_EQ(pieces.Value(), ReferenceCrc(data)) << size;
  }
}

TEST(SettingsFileFormatTest, RoundTripsEveryTypeExactly) {
  const SettingsMap entries = Sample();
  SettingsDecodeResult decoded = SettingsFileFormat::Decode(SettingsFileFormat::Encode(entries));
  ASSERT_TRUE(decoded.entries) << decoded.error;
  EXPECT_EQ(*decoded.entries, entries);
  // -0.0f == 0.0f holds, so the comparison above would miss a lost sign.
  EXPECT_TRUE(std::signbit(std::get<float>(decoded.entries->at("negative zero"))));
}

TEST(SettingsFileFormatTest, NotANumberSurvives) {
  const SettingsMap entries = {{"nan", std::numeric_limits<float>::quiet_NaN()}};
  SettingsDecodeResult decoded = SettingsFileFormat::Decode(SettingsFileFormat::Encode(entries));
  ASSERT_TRUE(decoded.entries);
  // NaN is unequal to itself, so comparing the maps would fail even after a perfect round trip.
  EXPECT_TRUE(std::isnan(std::get<float>(decoded.entries->at("nan"))));
}

TEST(SettingsFileFormatTest, AnEmptyStoreIsAGoodFile) {
  SettingsDecodeResult decoded = SettingsFileFormat::Decode(SettingsFileFormat::Encode({}));
  ASSERT_TRUE(decoded.entries);
  EXPECT_TRUE(decoded.entries->empty());
}

// A torn write leaves some prefix of the file: none of them may pass for a good file.
TEST(SettingsFileFormatTest, EveryTruncationIsDetected) {
  const std::string bytes = SettingsFileFormat::Encode(Sample());
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    SettingsDecodeResult decoded = SettingsFileFormat::Decode(bytes.substr(0, size));
    EXPECT_FALSE(decoded.entries) << "prefix of " << size << " bytes";
    EXPECT_FALSE(decoded.error.empty());
  }
}

TEST(SettingsFileFormatTest, EverySingleBitFlipIsDetected) {
  const std::string bytes = SettingsFileFormat::Encode(Sample());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    for (int bit = 0; bit < 8; ++bit) {
      // A new copy for each flip, so that exactly one bit differs from the good file.
      std::string damaged = bytes;
      damaged[i] = static_cast<char>(damaged[i] ^ (1 << bit));
      EXPECT_FALSE(SettingsFileFormat::Decode(damaged).entries) << "byte " << i << " bit " << bit;
    }
  }
}

TEST(SettingsFileFormatTest, NamesWhatIsWrong) {
  const std::string good = SettingsFileFormat::Encode(Sample());
  const std::string payloadSize = std::to_string(good.size() - SettingsFileFormat::kHeaderSize);
  std::string flipped = good;
  // This offset falls in the payload for any file longer than the 20-byte header: 100 bytes give
  // index 60, and 21 bytes give index 20, the first one after the header.
  flipped[good.size() / 2 + 10] ^= 0x01;
  std::string badVersion = good;
  badVersion[4] = 9;
  struct Case {
    std::string bytes;
    std::string error;
  };
  // The 64 bytes of 'z' are longer than the header, so the signature is judged and not the length.
  const Case cases[] = {
      {"", "empty"},
      {good.substr(0, 7), "truncated: 7 bytes, shorter than the 20-byte header"},
      {good.substr(0, 30), "truncated: 10 of " + payloadSize + " payload bytes"},
      {good + "xy", "2 unexpected bytes after the payload"},
      {std::string(64, 'z'), "not a settings file (bad signature)"},
      {badVersion, "unsupported format version 9"},
      {flipped, "checksum mismatch"},
  };
  for (const Case& c : cases) {
    SettingsDecodeResult decoded = SettingsFileFormat::Decode(c.bytes);
    EXPECT_FALSE(decoded.entries);
    EXPECT_EQ(decoded.error, c.error);
  }
}

TEST(SettingsFileFormatTest, AnEntryThatCannotBeTakenCostsOnlyItself) {
  using namespace Testing;
  const std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
  struct Case {
    const char* name;
    std::vector<RawEntry> entries;
    std::vector<SettingsBadEntry> bad;
  };
  const RawEntry progress = RawText("USER_DATA", R"({"hintAcquired":5})");
  // The first problem found with a key decides its reason; the key is then listed once and stays
  // out, even if a good value follows. Repeats are bad even when the values agree, as with
  // BGM_VOLUME. Cut to 32 bits, 1 << 40 would become 0, a believable flag, so it has to be refused
  // and not shortened.
  const Case cases[] = {
      {"a count past 32 bits",
       {RawInt("OPEN_COUNT", kTop), progress},
       {{"OPEN_COUNT", "9223372036854775807 is out of the 32-bit range"}}},
      {"a flag past 32 bits",
       {progress, RawInt("VibrateSetting", std::int64_t{1} << 40)},
       {{"VibrateSetting", "1099511627776 is out of the 32-bit range"}}},
      {"just below the range",
       {RawInt("OPEN_COUNT", std::int64_t{std::numeric_limits<std::int32_t>::min()} - 1), progress},
       {{"OPEN_COUNT", "-2147483649 is out of the 32-bit range"}}},
      {"a key twice with two values",
       {RawInt("OPEN_COUNT", 3), progress, RawInt("OPEN_COUNT", 4)},
       {{"OPEN_COUNT", "it appears more than once"}}},
      {"a key three times, once out of range",
       {RawInt("HasReviewed", 1), RawInt("HasReviewed", kTop), progress, RawInt("HasReviewed", 1)},
       {{"HasReviewed", "it appears more than once"}}},
      {"a bad value first, then a good one",
       {RawInt("HasReviewed", kTop), RawInt("HasReviewed", 1), progress},
       {{"HasReviewed", "9223372036854775807 is out of the 32-bit range"}}},
      {"two bad entries",
       {RawInt("OPEN_COUNT", kTop), progress, RawFloat("BGM_VOLUME", 0.5f),
        RawFloat("BGM_VOLUME", 0.5f)},
       {{"OPEN_COUNT", "9223372036854775807 is out of the 32-bit range"},
        {"BGM_VOLUME", "it appears more than once"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SettingsDecodeResult decoded = SettingsFileFormat::Decode(RawSettingsFile(c.entries));
    ASSERT_TRUE(decoded.entries) << decoded.error;
    // Comparing whole vectors also fixes the order: OPEN_COUNT comes before BGM_VOLUME, as in the
    // file.
    EXPECT_EQ(decoded.badEntries, c.bad);
    // The good entries are all there, the bad ones not at all.
    EXPECT_EQ(decoded.entries->at("USER_DATA"), SettingValue(progress.text));
    EXPECT_EQ(decoded.entries->size(), 1u);
  }
  // A good file has none.
  EXPECT_TRUE(SettingsFileFormat::Decode(SettingsFileFormat::Encode(Sample())).badEntries.empty());
}

}  // namespace
}  // namespace Engine
