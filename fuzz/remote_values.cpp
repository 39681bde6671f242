// The remote values file (the server's answer and the fetched cache): read, written as the cache
// keeps them, read again.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "RoundTrip.h"
#include "platform/firebase/RemoteValues.h"

namespace {

using Platform::Firebase::RemoteValueMap;

// Gives the value's length before its text, so an empty value and a changed separator stay
// visible.
std::string Describe(const RemoteValueMap& values) {
  std::string text;
  for (const auto& [key, value] : values)
    text += fmt::format("{} = [{}] {}; ", key, value.size(), value);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using nlohmann::json;
  // The size limit comes before the parse, so oversized input costs no parsing time.
  if (size > Platform::Firebase::RemoteValueLimits::kMaxFileBytes) return 0;
  // The last argument turns exceptions off: malformed text yields a discarded value, which goes to
  // ReadRemoteValues like any other.
  const json answer = json::parse(FuzzRoundTrip::Text(data, size), nullptr, false);
  std::vector<std::string> dropped;
  const auto first = Platform::Firebase::ReadRemoteValues(answer, dropped);
  if (!first) return 0;
  // The replace handler puts U+FFFD in place of invalid UTF-8 where dump would otherwise throw.
  const std::string written = json(*first).dump(1, ' ', false, json::error_handler_t::replace);
  const auto second =
      Platform::Firebase::ReadRemoteValues(json::parse(written, nullptr, false), dropped);
  FuzzRoundTrip::RequireRead(second.has_value(), "not an object of values", written);
  FuzzRoundTrip::RequireSame(Describe(*first), Describe(*second), written);
  return 0;
}
