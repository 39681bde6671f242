#pragma once
// What every fuzz target holds an accepted input to: written back in its stored form and read
// again, it is the same record. A difference stops the run with both records described.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace FuzzRoundTrip {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A float by its bits: NaN equals itself and -0 differs from 0, as a stored form must keep them.
inline std::string Bits(float value) {
  return fmt::format("{}#{:08x}", value, std::bit_cast<std::uint32_t>(value));
}
inline std::string Bits(double value) {
  return fmt::format("{}#{:016x}", value, std::bit_cast<std::uint64_t>(value));
}

[[noreturn]] inline void Fail(std::string_view what, std::string_view detail) {
  std::fprintf(stderr, "round trip: %.*s\n%.*s\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(detail.size()), detail.data());
  std::fflush(stderr);
  std::abort();
}

// The written form must read back.
inline void RequireRead(bool read, std::string_view error, std::string_view written) {
  if (!read) Fail(fmt::format("what was written is refused: {}", error), written);
}

// Descriptions of the record read first and of the one read from what it wrote.
inline void RequireSame(const std::string& first, const std::string& second,
                        std::string_view written) {
  if (first != second)
    Fail("the record read back differs",
         fmt::format("first:   {}\nwritten: {}\nsecond:  {}", first, written, second));
}

}  // namespace FuzzRoundTrip
