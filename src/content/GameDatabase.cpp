/*
 * Keeps a single database component reachable through a static reference and creates its service
 * on demand. Instance builds the component when none is registered, Awake enters it in the static
 * reference and OnDestroy takes it out again. Service goes through Instance, so a first call may
 * build both the object and its DataService.
 */
#include "content/GameDatabase.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

Engine::Ref<GameDatabase> GameDatabase::instance;

void GameDatabase::Template(Engine::GameObject& root) {
  root.SetName("GameDatabase");
  root.AddComponent<GameDatabase>();
}

GameDatabase* GameDatabase::Instance() {
  if (GameDatabase* live = instance.Get()) return live;
  Engine::World* world = Engine::World::Instance();
  if (!world) {
    Engine::Log::Error("The catalogue needs a running game to live in");
    return nullptr;
  }
  {
    // Built straight into the persistent scene, so no screen scene is made just to hold it.
    Engine::World::BuildScope scope(*world);
    Template(world->PersistentScene().CreateObject(""));
  }
  // Awake of the component built above sets this reference, so it is read again here.
  return instance.Get();
}

DataService* GameDatabase::Service() {
  GameDatabase* database = Instance();
  if (!database) return nullptr;
  if (!database->service) InitService();
  return database->service.get();
}

void GameDatabase::InitService() {
  // Replaces an existing service too, which ends any pointer Service handed out before.
  if (GameDatabase* database = Instance())
    database->service = std::make_unique<DataService>(databaseName);
}

std::unique_ptr<DataService> GameDatabase::GetDataServiceInEditMode() {
  if (Engine::World::Instance()) Engine::Log::Error("Do not call this in play mode");
  return std::make_unique<DataService>(databaseName);
}

void GameDatabase::ToConsole(const std::string& msg) {
  Engine::Log::Info(msg);
}

void GameDatabase::Awake() {
  if (instance && instance.Get() != this) {
    GetWorld().Destroy(&GetGameObject());
    return;
  }
  instance = this;
}

void GameDatabase::OnDestroy() {
  // A duplicate turned away in Awake must not unregister the live instance.
  if (instance.Get() != this) return;
  if (service) service->CloseConnection();
  instance.Reset();
}
