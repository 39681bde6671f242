/*
 * Queues incoming messages and passes them, with the device token, to the current listener.
 * Deliver and SetListener change the shared state under mutex_ and schedule Flush, which takes
 * what is waiting and calls the listener. ScanInbox is a second source: it turns files into
 * messages through ParseMessage and feeds them to Deliver. While there is no listener, messages
 * stay in waiting_.
 */
#include "platform/firebase/DesktopMessaging.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "engine/json/JsonNesting.h"
#include "engine/log/Log.h"
#include "engine/storage/FileSystem.h"

namespace Platform::Firebase {

void DesktopMessaging::SetListener(MessagingListener* listener) {
  std::lock_guard lock(mutex_);
  listener_ = listener;
  // Cleared on each change, so a new listener gets the token even if an earlier one had it.
  tokenSent_ = false;
  // The scheduler must not run the job inside this call: mutex_ is held here and Flush locks it
  // again.
  if (listener_) scheduler_([this] { Flush(); });
}

void DesktopMessaging::Deliver(Message message) {
  std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(message));
  if (listener_) scheduler_([this] { Flush(); });
}

// Several flushes may be queued for one batch. The first takes everything, and a later one finds
// the token sent and waiting_ empty, so it does nothing.
void DesktopMessaging::Flush() {
  MessagingListener* listener = nullptr;
  std::optional<std::string> token;
  std::vector<Message> messages;
  {
    std::lock_guard lock(mutex_);
    listener = listener_;
    if (!listener) return;
    if (!tokenSent_) {
      tokenSent_ = true;
      token = ReadOrMakeToken();
    }
    messages.swap(waiting_);
  }
  // The listener is called with mutex_ released, so it may call Deliver or SetListener itself. The
  // token goes first, ahead of messages kept from before the listener was set.
  if (token) listener->OnTokenReceived(*token);
  for (const Message& message : messages) listener->OnMessage(message);
}

std::string DesktopMessaging::ReadOrMakeToken() {
  std::string token;
  if (!tokenFile_.empty()) {
    std::ifstream in(tokenFile_);
    std::getline(in, token);
  }
  const bool valid =
      token.size() == 64 && token.find_first_not_of("0123456789abcdef") == std::string::npos;
  if (valid) return token;
  std::random_device random;
  token.clear();
  // Eight draws of 8 digits make the 64 that the validity test expects.
  for (int i = 0; i < 8; ++i) token += fmt::format("{:08x}", random());
  if (!tokenFile_.empty()) {
    if (!Engine::FileSystem::WriteAllBytes(tokenFile_, token + '\n'))
      Engine::Log::Warning("Cannot keep the messaging token in {}", tokenFile_.string());
  }
  return token;
}

std::optional<Message> DesktopMessaging::ParseMessage(std::string_view json, std::string& error) {
  // Nesting is checked on the raw text, before the parser sees it.
  if (std::string nesting = Engine::Json::NestingError(json); !nesting.empty()) {
    error = std::move(nesting);
    return std::nullopt;
  }
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  const auto from = doc.find("from");
  if (from == doc.end() || !from->is_string() || from->get<std::string>().empty()) {
    error = "\"from\" must be a non-empty text";
    return std::nullopt;
  }
  Message message;
  message.from = from->get<std::string>();
  if (const auto id = doc.find("message_id"); id != doc.end()) {
    if (!id->is_string()) {
      error = "\"message_id\" must be a text";
      return std::nullopt;
    }
    message.message_id = id->get<std::string>();
  }
  if (const auto data = doc.find("data"); data != doc.end()) {
    if (!data->is_object()) {
      error = "\"data\" must be an object";
      return std::nullopt;
    }
    // The service carries text values only; anything else travels as its JSON text.
    for (const auto& [key, value] : data->items())
      message.data[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return message;
}

void DesktopMessaging::ScanInbox() {
  if (inbox_.empty()) return;
  std::error_code ec;
  if (!std::filesystem::is_directory(inbox_, ec)) return;
  // Paths are gathered first because the loop below renames and removes files in the folder being
  // listed.
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(inbox_, ec))
    if (entry.is_regular_file(ec) && entry.path().extension() == ".json")
      files.push_back(entry.path());
  // The order is by text, so "10.json" comes before "2.json"; numbers need leading zeros.
  std::sort(files.begin(), files.end());  // in name order, so a sender can number its files
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Closed before the rename or removal, which some platforms refuse for an open file.
    in.close();
    std::string error;
    std::optional<Message> message = ParseMessage(text.str(), error);
    if (!message) {
      std::filesystem::path kept = file;
      // "a.json" becomes "a.json.rejected", whose extension is no longer ".json", so later scans
      // pass it by.
      kept += ".rejected";
      std::filesystem::rename(file, kept, ec);
      Engine::Log::Warning("Inbox file {} is not a message ({}); kept as {}",
                           file.filename().string(), error, kept.filename().string());
      continue;
    }
    std::filesystem::remove(file, ec);
    Deliver(std::move(*message));
  }
}

}  // namespace Platform::Firebase
