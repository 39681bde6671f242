/*
 * Builds the bytes of a settings file from a list of entries, which the makers fill in and
 * RawSettingsFile writes in the order given, checking neither keys nor ranges.
 */
#pragma once
// Settings files with entries our writer would never write (values past their type's range,
// repeated keys), under a good header and checksum.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/storage/Crc32.h"
#include "engine/storage/SettingsFileFormat.h"

namespace Engine::Testing {

struct RawEntry {
  std::uint8_t type;  // 1 integer (64 bits on disk), 2 float, 3 text
  std::string key;
  std::int64_t integer = 0;
  std::string text;
  float real = 0;
};

inline RawEntry RawInt(std::string key, std::int64_t value) {
  return {1, std::move(key), value, {}, 0};
}
inline RawEntry RawText(std::string key, std::string value) {
  return {3, std::move(key), 0, std::move(value), 0};
}
inline RawEntry RawFloat(std::string key, float value) {
  return {2, std::move(key), 0, {}, value};
}

inline std::string RawSettingsFile(const std::vector<RawEntry>& entries) {
  const auto put = [](std::string& out, std::uint64_t value, int bytes) {
    // Lowest byte first on any machine: 258 in 4 bytes becomes 02 01 00 00.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  std::string payload;
  put(payload, entries.size(), 4);
  for (const RawEntry& e : entries) {
    payload.push_back(static_cast<char>(e.type));
    put(payload, e.key.size(), 4);
    payload += e.key;
    if (e.type == 1) {
      // The cast keeps the bit pattern of negative numbers, so -1 becomes eight FF bytes.
      put(payload, static_cast<std::uint64_t>(e.integer), 8);
    } else if (e.type == 2) {
      std::uint32_t bits;
      std::memcpy(&bits, &e.real, 4);
      put(payload, bits, 4);
    } else {
      // Types other than 1 and 2 end up here and are written as text.
      put(payload, e.text.size(), 4);
      payload += e.text;
    }
  }
  std::string header = "DTSS";
  put(header, SettingsFileFormat::kVersion, 4);
  put(header, payload.size(), 8);
  // The checksum covers the magic, version and payload length as well as the payload, so it must
  // be taken before its own four bytes join the header.
  Crc32 crc;
  crc.Update(header);
  crc.Update(payload);
  put(header, crc.Value(), 4);
  return header + payload;
}

}  // namespace Engine::Testing
