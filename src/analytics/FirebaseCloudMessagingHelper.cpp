/*
 * Attaches this object as messaging listener when the Firebase client is ready and detaches it
 * again on destruction. The listener's callbacks only post to the main thread, where the static
 * overloads of the same events write the log.
 */
#include "analytics/FirebaseCloudMessagingHelper.h"

#include "analytics/FirebaseManager.h"
#include "engine/log/Log.h"
#include "platform/dispatch/MainThreadDispatcher.h"

namespace {
// A sender is outside input: one log line stays one line.
std::string OneLine(std::string text) {
  // The cast matters: where char is signed, UTF-8 bytes from 0x80 up are negative and would be
  // blanked as control characters.
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  return text;
}
}  // namespace

FirebaseCloudMessagingHelper::~FirebaseCloudMessagingHelper() {
  Unsubscribe();
}

void FirebaseCloudMessagingHelper::Awake() {
  // Readiness may already be known, and then no later event would come to attach the listener.
  if (FirebaseManager::FirebaseReady()) {
    OnFirebaseReady(nullptr, true);
    return;
  }
  readyHandler_ = FirebaseManager::handleOnReady.Add(
      [this](Engine::Object* sender, bool isReady) {
        // Once: the readiness answers once per run.
        FirebaseManager::handleOnReady.Remove(readyHandler_);
        OnFirebaseReady(sender, isReady);
      },
      this);
}

void FirebaseCloudMessagingHelper::OnDestroy() {
  Unsubscribe();
}

void FirebaseCloudMessagingHelper::OnFirebaseReady(Engine::Object*, bool isReady) {
  // A set messaging_ means the listener is already attached, so a second report changes nothing.
  if (!isReady || messaging_) return;
  Platform::Firebase::FirebaseApp* app = FirebaseManager::app.load();
  if (!app) return;
  messaging_ = &app->GetMessaging();
  messaging_->SetListener(this);
}

// The service holds a bare pointer to this object, so it must be cleared before the object goes.
// OnDestroy and the destructor both call this; the second call finds null and does nothing.
void FirebaseCloudMessagingHelper::Unsubscribe() {
  if (messaging_) messaging_->SetListener(nullptr);
  messaging_ = nullptr;
}

void FirebaseCloudMessagingHelper::OnTokenReceived(const std::string&) {
  // The token is dropped here and an empty string goes on, so its value never enters the queue.
  Platform::PostToMainThread([] { OnTokenReceived(nullptr, std::string()); });
}

void FirebaseCloudMessagingHelper::OnMessage(const Platform::Firebase::Message& message) {
  // The message is captured by value because the task runs after this call has returned. It calls
  // a static method and so does not need this object to be alive.
  Platform::PostToMainThread([message] { OnMessageReceived(nullptr, message); });
}

void FirebaseCloudMessagingHelper::OnTokenReceived(Engine::Object*, const std::string&) {
  Engine::Log::Info(kTokenReceived);
}

void FirebaseCloudMessagingHelper::OnMessageReceived(Engine::Object*,
                                                     const Platform::Firebase::Message& e) {
  Engine::Log::Info("{}{}", kMessageReceived, OneLine(e.from));
}
