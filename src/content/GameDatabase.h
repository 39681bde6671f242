#pragma once
// The long-lived owner of the game's one catalogue connection. Made on first use from the
// packaged template "GameDatabase" and kept across screen changes; a second one destroys itself.
#include <memory>

#include "content/DataService.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}

class GameDatabase : public Engine::Component {
 public:
  static constexpr const char* databaseName = "database.db";

  // The packaged template of the same name.
  static void Template(Engine::GameObject& root);

  // The live instance, made from the template when there is none; null (logged) when no world
  // is running to hold it.
  static GameDatabase* Instance();
  // The instance's service, made on first request; null only when Instance is.
  static DataService* Service();
  static void InitService();
  // For tools outside the running game: a separate service of its own.
  static std::unique_ptr<DataService> GetDataServiceInEditMode();

  void ToConsole(const std::string& msg);

 protected:
  // When the object is built: registers, or leaves if another instance lives.
  void Awake() override;
  // At quit (or when destroyed): the connection is closed.
  void OnDestroy() override;

 private:
  std::unique_ptr<DataService> service;
  static Engine::Ref<GameDatabase> instance;
};
