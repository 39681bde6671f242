#pragma once
// Desktop messaging. The token is made once and kept in the data folder. Messages arrive as JSON
// files dropped into the inbox folder ({"from": "...", "data": {...}}, optionally "message_id"),
// or from the automation bridge (Deliver). A file is read once and removed; one that is not a
// message is renamed with ".rejected" appended and reported. Only names ending in ".json" are
// read, so a writer can write another name and rename it when complete.
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/firebase/Messaging.h"

namespace Platform::Firebase {

class DesktopMessaging final : public Messaging {
 public:
  static constexpr const char* kTokenFileName = "messaging_token.txt";
  static constexpr const char* kInboxFolderName = "inbox";
  // Runs a job on the app's worker at its next tick.
  using Scheduler = std::function<void(std::function<void()>)>;

  // Empty paths keep the token in memory and watch no folder.
  DesktopMessaging(std::filesystem::path tokenFile, std::filesystem::path inbox,
                   Scheduler scheduler)
      : tokenFile_(std::move(tokenFile)),
        inbox_(std::move(inbox)),
        scheduler_(std::move(scheduler)) {}

  void SetListener(MessagingListener* listener) override;
  // Any thread: a message pushed to this device.
  void Deliver(Message message);
  // Worker thread (scheduled by the app): reads and removes the inbox's messages.
  void ScanInbox();

  // The JSON text of a message; nullopt, with the fault in `error`, when it is not one.
  static std::optional<Message> ParseMessage(std::string_view json, std::string& error);

  const std::filesystem::path& Inbox() const { return inbox_; }

 private:
  // Worker thread.
  std::string ReadOrMakeToken();
  void Flush();

  std::filesystem::path tokenFile_;
  std::filesystem::path inbox_;
  Scheduler scheduler_;
  std::mutex mutex_;
  MessagingListener* listener_ = nullptr;
  bool tokenSent_ = false;
  std::vector<Message> waiting_;
};

}  // namespace Platform::Firebase
