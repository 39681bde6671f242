#pragma once
// CRC-32 (IEEE 802.3, the zlib/PNG polynomial): detects damaged or torn files. Our own
// because SDL_crc32 works bit by bit and costs more than the fsync of a 50 KB save.
#include <cstdint>
#include <string_view>

namespace Engine {

class Crc32 {
 public:
  // Feed bytes in any number of pieces; Value() is the checksum of everything fed so far.
  void Update(std::string_view bytes);
  std::uint32_t Value() const { return ~state_; }

  static std::uint32_t Of(std::string_view bytes);

 private:
  std::uint32_t state_ = 0xFFFFFFFFu;
};

}  // namespace Engine
