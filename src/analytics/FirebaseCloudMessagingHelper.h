#pragma once
// Connects the app to push messaging once the services' client is found usable, and writes the
// registration token's arrival and each message's sender to the log. It lives for the whole
// run. The token's value is never written anywhere: it identifies this device to the service.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"
#include "platform/firebase/Messaging.h"

namespace Platform::Firebase {
class Messaging;
}

class FirebaseCloudMessagingHelper final : public Engine::Component,
                                           public Platform::Firebase::MessagingListener {
 public:
  static constexpr const char* kTokenReceived = "Received a messaging registration token";
  static constexpr const char* kMessageReceived = "Received a new message from: ";

  ~FirebaseCloudMessagingHelper() override;

  // Worker thread: both hand the line to the main thread.
  void OnTokenReceived(const std::string& token) override;
  void OnMessage(const Platform::Firebase::Message& message) override;

  // Main thread, what the two above lead to.
  static void OnTokenReceived(Engine::Object* sender, const std::string& token);
  static void OnMessageReceived(Engine::Object* sender, const Platform::Firebase::Message& e);

  bool IsSubscribed() const { return messaging_ != nullptr; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnFirebaseReady(Engine::Object* sender, bool isReady);
  void Unsubscribe();

  Platform::Firebase::Messaging* messaging_ = nullptr;
  Engine::HandlerId readyHandler_ = 0;
};
