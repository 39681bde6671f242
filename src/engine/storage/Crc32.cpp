/*
 * Computes a table-driven CRC-32 whose tables are built at compile time. Update folds the input
 * eight bytes at a time, finishes the tail singly and keeps the running value in state_, so
 * cutting the input into other pieces gives the same result. Value() inverts a copy, which lets
 * feeding go on after it is read.
 */
#include "engine/storage/Crc32.h"

#include <array>

namespace Engine {

namespace {

// Slicing-by-8: eight tables let the loop fold eight bytes per step, several times faster than
// one byte per step on the 50 KB texts the game saves.
using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr Tables MakeTables() {
  Tables tables{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    tables[0][i] = c;
  }
  // Entry [t][i] is byte i followed by t zero bytes; each is derived from table t - 1, so table 0
  // must be complete first.
  for (std::uint32_t i = 0; i < 256; ++i)
    for (std::size_t t = 1; t < 8; ++t)
      tables[t][i] = (tables[t - 1][i] >> 8) ^ tables[0][tables[t - 1][i] & 0xFFu];
  return tables;
}

constexpr Tables kTables = MakeTables();

// Going through unsigned char stops bytes from 0x80 up from sign-extending over their neighbours.
std::uint32_t Byte(std::string_view bytes, std::size_t i) {
  return static_cast<unsigned char>(bytes[i]);
}

}  // namespace

void Crc32::Update(std::string_view bytes) {
  std::uint32_t c = state_;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    const std::uint32_t low = c ^ (Byte(bytes, i) | Byte(bytes, i + 1) << 8 |
                                   Byte(bytes, i + 2) << 16 | Byte(bytes, i + 3) << 24);
    c = kTables[7][low & 0xFFu] ^ kTables[6][(low >> 8) & 0xFFu] ^ kTables[5][(low >> 16) & 0xFFu] ^
        kTables[4][low >> 24] ^ kTables[3][Byte(bytes, i + 4)] ^ kTables[2][Byte(bytes, i + 5)] ^
        kTables[1][Byte(bytes, i + 6)] ^ kTables[0][Byte(bytes, i + 7)];
  }
  for (; i < bytes.size(); ++i) c = kTables[0][(c ^ Byte(bytes, i)) & 0xFFu] ^ (c >> 8);
  state_ = c;
}

std::uint32_t Crc32::Of(std::string_view bytes) {
  Crc32 crc;
  crc.Update(bytes);
  return crc.Value();
}

}  // namespace Engine
