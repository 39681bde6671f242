/*
 * Makes one FirebaseManager call at Start, a screen view or an event.
 */
#include "analytics/LogFirebaseOnStart.h"

#include "analytics/FirebaseManager.h"

void LogFirebaseOnStart::Start() {
  if (m_Type == Type::ScreenName)
    FirebaseManager::LogScreenView(eventName, screenClass);
  else
    FirebaseManager::LogEvent(eventName);
}
