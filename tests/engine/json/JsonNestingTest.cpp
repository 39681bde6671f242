// The nesting of JSON text, read before it is parsed: brackets in strings (with their escapes)
// do not count, and a text past the limit gets the message the inputs report.
#include <gtest/gtest.h>

#include <string>

#include "engine/json/JsonNesting.h"

namespace {

using Engine::Json::Nesting;
using Engine::Json::NestingError;

std::string Deep(std::size_t levels) {
  return "{\"a\":" + std::string(levels, '[') + std::string(levels, ']') + "}";
}

TEST(JsonNestingTest, CountsArraysAndObjectsOutsideStrings) {
  struct Case {
    const char* text;
    std::size_t nesting;
  };
  const Case cases[] = {
      {"42", 0},
      {"\"[[[\"", 0},
      {"{}", 1},
      {"[[1],[2,[3]]]", 3},
      {R"({"a":"]]]{{{","b":[{}]})", 3},
      {R"({"a":"say \"[[\" then","b":[]})", 2},
      {R"(["\\",[[]]])", 3},  // an escaped backslash ends before the quote
      {"]]][", 1},            // stray closers do not go below nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Nesting(c.text, 100), c.nesting);
  }
}

TEST(JsonNestingTest, RefusesPastTheLimitWithItsMessage) {
  EXPECT_EQ(NestingError(Deep(63)), "");  // the object and 63 arrays: 64 levels
  EXPECT_EQ(NestingError(Deep(64)), "nested more than 64 levels deep");
  EXPECT_EQ(NestingError(Deep(100'000)), "nested more than 64 levels deep");
  EXPECT_EQ(NestingError(Deep(8), 8), "nested more than 8 levels deep");
  // Counting stops once past the limit.
  EXPECT_EQ(Nesting(Deep(100'000), 10), 11u);
}

}  // namespace
