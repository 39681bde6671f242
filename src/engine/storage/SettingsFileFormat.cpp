/*
 * Turns a settings map into one checksummed byte string and back. Encode appends header and
 * entries in order, then patches the length and checksum into the places it reserved. Decode
 * checks size, signature, version, length and checksum before it walks the entries with a Reader,
 * and returns at the first structural fault. Both sides must change together, as reading relies on
 * the exact field order and widths written.
 */
#include "engine/storage/SettingsFileFormat.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>
#include <limits>
#include <type_traits>

#include "engine/storage/Crc32.h"

namespace Engine {

namespace {

constexpr std::string_view kSignature = "DTSS";
// These numbers are stored in the file, so changing one would make existing files read wrongly.
enum EntryType : std::uint8_t { kInteger = 1, kFloat = 2, kText = 3 };

// Emits the lowest byte first whatever the machine's own order: a 32-bit 20 becomes 14 00 00 00 in
// hex.
template <typename T>
void PutLittle(std::string& out, T value) {
  static_assert(std::is_unsigned_v<T>);
  for (std::size_t i = 0; i < sizeof(T); ++i)
    out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutText(std::string& out, std::string_view text) {
  PutLittle(out, static_cast<std::uint32_t>(text.size()));
  out.append(text);
}

// Reads the payload front to back; any read past the end marks it malformed.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  template <typename T>
  bool Get(T& value) {
    static_assert(std::is_unsigned_v<T>);
    // position_ never passes the size, so this subtraction cannot wrap around, and a failed read
    // leaves value and position_ untouched.
    if (bytes_.size() - position_ < sizeof(T)) return false;
    value = 0;
    // Going through unsigned char stops bytes from 0x80 up being sign-extended, and widening to T
    // before the shift lets a 64-bit value take shifts up to 56.
    for (std::size_t i = 0; i < sizeof(T); ++i)
      value |= static_cast<T>(static_cast<unsigned char>(bytes_[position_ + i])) << (8 * i);
    position_ += sizeof(T);
    return true;
  }

  bool GetText(std::string& text) {
    std::uint32_t length = 0;
    // The length is checked against what is left before the copy, so a huge one fails without
    // allocating.
    if (!Get(length) || bytes_.size() - position_ < length) return false;
    text.assign(bytes_.substr(position_, length));
    position_ += length;
    return true;
  }

  bool AtEnd() const { return position_ == bytes_.size(); }
  std::size_t Remaining() const { return bytes_.size() - position_; }

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};

SettingsDecodeResult Failure(std::string error) {
  return {std::nullopt, std::move(error), {}};
}

}  // namespace

std::string SettingsFileFormat::Encode(const SettingsMap& entries) {
  std::size_t size = kHeaderSize + 4;
  for (const auto& [key, value] : entries) {
    const auto* text = std::get_if<std::string>(&value);
    // Type byte, key length and key, then the value. Numbers count as 8 bytes, 4 too many for a
    // float, which is harmless as this only sizes the reservation.
    size += 1 + 4 + key.size() + (text ? 4 + text->size() : 8);
  }
  std::string out;
  out.reserve(size);
  out.append(kSignature);
  PutLittle(out, kVersion);
  PutLittle(out, std::uint64_t{0});  // payload length, filled in below
  PutLittle(out, std::uint32_t{0});  // checksum, filled in below
  PutLittle(out, static_cast<std::uint32_t>(entries.size()));
  // The map iterates in key order, so equal maps give identical bytes; SettingsStore::Load relies
  // on that when it compares the backup with a fresh encoding.
  for (const auto& [key, value] : entries) {
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
      out.push_back(static_cast<char>(kInteger));
      PutText(out, key);
      // Sign-extended to 64 bits first, so -1 is stored as eight FF bytes and Decode reads -1
      // back.
      PutLittle(out, static_cast<std::uint64_t>(static_cast<std::int64_t>(*integer)));
    } else if (const auto* real = std::get_if<float>(&value)) {
      out.push_back(static_cast<char>(kFloat));
      PutText(out, key);
      PutLittle(out, std::bit_cast<std::uint32_t>(*real));
    } else {
      out.push_back(static_cast<char>(kText));
      PutText(out, key);
      PutText(out, std::get<std::string>(value));
    }
  }
  std::string length;
  PutLittle(length, static_cast<std::uint64_t>(out.size() - kHeaderSize));
  // The length must be in place before the checksum, which covers bytes 0 to 15. Replacing 8 bytes
  // with 8 keeps later offsets fixed.
  out.replace(8, 8, length);
  Crc32 crc;
  crc.Update(std::string_view(out).substr(0, 16));
  crc.Update(std::string_view(out).substr(kHeaderSize));
  std::string checksum;
  PutLittle(checksum, crc.Value());
  out.replace(16, 4, checksum);
  return out;
}

SettingsDecodeResult SettingsFileFormat::Decode(std::string_view bytes) {
  if (bytes.empty()) return Failure("empty");
  if (bytes.size() < kHeaderSize)
    return Failure(fmt::format("truncated: {} bytes, shorter than the {}-byte header", bytes.size(),
                               kHeaderSize));
  if (bytes.substr(0, 4) != kSignature) return Failure("not a settings file (bad signature)");
  Reader header(bytes.substr(4, kHeaderSize - 4));
  std::uint32_t version = 0, storedCrc = 0;
  std::uint64_t length = 0;
  header.Get(version);
  header.Get(length);
  header.Get(storedCrc);
  if (version != kVersion) return Failure(fmt::format("unsupported format version {}", version));
  const std::uint64_t actual = bytes.size() - kHeaderSize;
  if (actual < length)
    return Failure(fmt::format("truncated: {} of {} payload bytes", actual, length));
  if (actual > length)
    return Failure(fmt::format("{} unexpected bytes after the payload", actual - length));
  Crc32 crc;
  crc.Update(bytes.substr(0, 16));
  crc.Update(bytes.substr(kHeaderSize));
  if (crc.Value() != storedCrc) return Failure("checksum mismatch");

  // A good checksum over entries that do not parse means our own writer is broken: nothing in
  // such a file is trusted. An entry that parses but cannot be taken costs only that entry.
  Reader payload(bytes.substr(kHeaderSize));
  std::uint32_t count = 0;
  if (!payload.Get(count)) return Failure("malformed entries: no entry count");
  SettingsMap entries;
  std::vector<SettingsBadEntry> bad;
  const auto isBad = [&bad](const std::string& key) {
    for (const SettingsBadEntry& entry : bad)
      if (entry.key == key) return true;
    return false;
  };
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint8_t type = 0;
    std::string key;
    if (!payload.Get(type) || !payload.GetText(key))
      return Failure(fmt::format("malformed entries: entry {} is cut short", i));
    std::optional<SettingValue> value;
    std::string problem;
    if (type == kInteger) {
      std::uint64_t raw = 0;
      if (!payload.Get(raw))
        return Failure(fmt::format("malformed entries: '{}' is cut short", key));
      const auto signedValue = static_cast<std::int64_t>(raw);
      if (signedValue < std::numeric_limits<std::int32_t>::min() ||
          signedValue > std::numeric_limits<std::int32_t>::max())
        problem = fmt::format("{} is out of the 32-bit range", signedValue);
      else
        value = static_cast<std::int32_t>(signedValue);
    } else if (type == kFloat) {
      std::uint32_t raw = 0;
      if (!payload.Get(raw))
        return Failure(fmt::format("malformed entries: '{}' is cut short", key));
      value = std::bit_cast<float>(raw);
    } else if (type == kText) {
      std::string text;
      if (!payload.GetText(text))
        return Failure(fmt::format("malformed entries: '{}' is cut short", key));
      value = std::move(text);
    } else {
      return Failure(fmt::format("malformed entries: '{}' has unknown type {}", key, type));
    }
    // Tested after the value has been read, so the reader stands at the next entry. With a key
    // present three times, the second copy erases the first and records the key, and the third
    // stops here, so it is listed once.
    if (isBad(key)) continue;
    if (entries.contains(key)) {
      // Which copy is the right one cannot be told: neither is taken.
      entries.erase(key);
      bad.push_back({std::move(key), "it appears more than once"});
      continue;
    }
    // Only an out-of-range integer, such as 2147483648, arrives here without a value.
    if (!value) {
      bad.push_back({std::move(key), std::move(problem)});
      continue;
    }
    entries.emplace(std::move(key), std::move(*value));
  }
  // Catches a count smaller than the entries present; one that is too large already failed in the
  // loop.
  if (!payload.AtEnd())
    return Failure(fmt::format("malformed entries: {} bytes left over", payload.Remaining()));
  return {std::move(entries), {}, std::move(bad)};
}

}  // namespace Engine
