#pragma once
// The screen stack: the only way screens are entered and left. Load replaces every screen by one
// main screen behind a fade, Add puts a pop-up on top, Close takes the top screen away. Its state
// belongs to the live world (ManagerState) and is made on first use, together with the
// persistent manager object from the "ManagerObject" template.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class Scene;
enum class LoadSceneMode;
}  // namespace Engine

namespace Ovix::View {

class Controller;
class ManagerObject;
class ManagerState;

class Manager {
 public:
  using Callback = std::function<void()>;

  // What a Load or Add hands to its screen.
  class Data {
   public:
    Data() = default;
    Data(std::any d, Callback shown, Callback hidden)
        : data(std::move(d)), onShown(std::move(shown)), onHidden(std::move(hidden)) {}

    std::any data;
    Callback onShown;
    Callback onHidden;
    // Handle of the scene the screen was found in (0 until it has loaded).
    int scene = 0;
  };

  Manager() = delete;

  static void Load(const std::string& sceneName, std::any data = {});
  static void Add(const std::string& sceneName, std::any data = {}, Callback onShown = nullptr,
                  Callback onHidden = nullptr);
  static void Close();

  static std::string LoadingSceneName();
  // Stores the name and loads that scene additively at once.
  static void SetLoadingSceneName(const std::string& name);
  static void LoadingAnimation(bool active);

  // Reported by a screen's animation when its show or hide animation has ended.
  static void OnShown(Controller& controller);
  static void OnHidden(Controller& controller);
  // Reported by the manager object at the end of its fades.
  static void OnFadedIn();
  static void OnFadedOut();

  // The data of the main-screen load of `sceneName` that is waiting for its scene, or null: a
  // scene's builder may start preparing what the screen will need.
  static const std::any* RequestedData(const std::string& sceneName);
  static bool IsActiveShield();
  // Lowers a raised shield unless a pop-up is still coming, showing or hiding.
  static void LowerShieldWhenSettled();
  static Controller* TopController();
  static int stackCount();
  static Controller* MainController();
  // Scene names of the stack's entries, top first.
  static std::vector<std::string> StackSceneNames();

  static Engine::Color ShieldColor();
  static void SetShieldColor(Engine::Color color);
  static float SceneFadeDuration();
  static void SetSceneFadeDuration(float seconds);
  static float SceneAnimationDuration();
  static void SetSceneAnimationDuration(float seconds);

  static ManagerObject* Object();
  // The manager without creating it: null before its first use in this world.
  static ManagerState* Find();

 private:
  friend class ManagerState;
  static ManagerState& State();
  static void ActivatePreviousController(bool active);
  static void ActivatePreviousController(Controller& controller, bool active);
  // Takes the entry of `controller` off the stack and unloads the scene it came in.
  static void Unload(Controller* controller, const std::shared_ptr<Data>& data);
  static void OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode);
  static Controller* GetController(Engine::Scene& scene);
};

}  // namespace Ovix::View
