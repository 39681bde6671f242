/*
 * Holds the process-wide default app as an atomic pointer that it does not own.
 */
#include "platform/firebase/FirebaseApp.h"

#include <atomic>

namespace Platform::Firebase {

namespace {
std::atomic<FirebaseApp*> g_default{nullptr};
}

FirebaseApp::~FirebaseApp() {
  FirebaseApp* self = this;
  // The exchange leaves a newer default in place when an older app is destroyed.
  g_default.compare_exchange_strong(self, nullptr);
}

FirebaseApp* FirebaseApp::DefaultInstance() {
  return g_default.load();
}

void FirebaseApp::MakeDefault() {
  g_default.store(this);
}

void FirebaseApp::ClearDefault() {
  g_default.store(nullptr);
}

}  // namespace Platform::Firebase
