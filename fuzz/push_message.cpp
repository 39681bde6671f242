// A pushed message (an inbox file, or the bridge's push): read, written as a sender writes one,
// read again.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "RoundTrip.h"
#include "platform/firebase/DesktopMessaging.h"

namespace {

using Platform::Firebase::DesktopMessaging;
using Platform::Firebase::Message;

// Lengths stand before the sender, the id and each key and value, as these are free text. A value
// "b; c" prints as "[4] b; c" and cannot pass for two entries.
std::string Describe(const Message& m) {
  std::string text = fmt::format("from [{}] {} id [{}] {} data", m.from.size(), m.from,
                                 m.message_id.size(), m.message_id);
  for (const auto& [key, value] : m.data)
    text += fmt::format(" [{}] {} = [{}] {};", key.size(), key, value.size(), value);
  return text;
}

// With its default settings dump throws on a string that is not valid UTF-8, so a message accepted
// with such text would stop the run here.
std::string Write(const Message& m) {
  return nlohmann::json{{"from", m.from}, {"message_id", m.message_id}, {"data", m.data}}.dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto first = DesktopMessaging::ParseMessage(FuzzRoundTrip::Text(data, size), error);
  // Refused messages end here, before anything is written.
  if (!first) return 0;
  const std::string written = Write(*first);
  const auto second = DesktopMessaging::ParseMessage(written, error);
  FuzzRoundTrip::RequireRead(second.has_value(), error, written);
  FuzzRoundTrip::RequireSame(Describe(*first), Describe(*second), written);
  return 0;
}
