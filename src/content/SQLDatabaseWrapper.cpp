/*
 * Forwards each stage request to the service GameDatabase provides at that moment, which may
 * create it; without a service, lookups and additions return null and updates return false.
 */
#include "content/SQLDatabaseWrapper.h"

#include "content/GameDatabase.h"

StageDataPtr SQLDatabaseWrapper::GetStageData(std::int32_t id) {
  DataService* service = GameDatabase::Service();
  return service ? service->GetStageData(id) : nullptr;
}

StageDataPtr SQLDatabaseWrapper::AddStageData(std::int32_t storyID, std::int32_t orderInStory) {
  DataService* service = GameDatabase::Service();
  return service ? service->AddStageData(storyID, orderInStory) : nullptr;
}

bool SQLDatabaseWrapper::UpdateData(const StageData& obj) {
  DataService* service = GameDatabase::Service();
  return service && service->UpdateData(obj);
}
