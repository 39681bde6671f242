#pragma once
// Raw input of one world, gathered in the Input phase: pointers (the mouse and every touch
// finger alike), the wheel, keys, typed text and the back key. Real SDL events and the
// automation bridge's synthetic ones go through the same FeedEvent, so tests drive exactly the
// code players do.
#include <SDL_events.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/HandlerList.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace Engine {

struct Pointer {
  std::int64_t id = 0;  // kMouseId for the mouse, else the touch finger's id
  Vec2 position;        // screen pixels, top-left origin
  Vec2 startPosition;   // where it went down
  Vec2 delta;           // movement during this frame
  double downTime = 0;  // real time it went down
  bool down = false;    // held now
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;  // released this frame (still listed for this frame)
};

class Input final : public WorldService {
 public:
  static constexpr std::int64_t kMouseId = -1;

  explicit Input(World& world);
  ~Input() override;
  static Input& Of(World& world) { return world.Service<Input>(); }

  // Whether the Input phase polls SDL's queue (off when no SDL events subsystem is running).
  void SetPolling(bool enabled) { polling_ = enabled; }
  // Handles one event: real ones from the queue, synthetic ones from automation. Events fed
  // between frame steps wait for the next Input phase, so that frame sees their press and
  // release flags instead of having them cleared at its start.
  void FeedEvent(const SDL_Event& event);

  // Pointers held now or released during this frame, in the order they went down.
  const std::vector<Pointer>& Pointers() const { return pointers_; }
  int HeldCount() const;
  // Mouse wheel during this frame (positive: away from the player) and where the mouse is.
  float WheelDelta() const { return wheel_; }
  Vec2 MousePosition() const { return mouse_; }
  // Keys that went down during this frame.
  bool KeyPressed(SDL_Keycode key) const;
  // Escape, or the Android back button, during this frame.
  bool BackPressed() const;
  // Takes this frame's back key for the caller (an overlay above every screen).
  void ConsumeBack() { back_ = false; }
  // UTF-8 text typed during this frame.
  const std::string& TypedText() const { return text_; }
  // Ctrl/Cmd held now (for paste shortcuts).
  bool CommandHeld() const { return commandHeld_; }

  HandlerList<> quitRequested;
  HandlerList<int, int> windowResized;  // new drawable size in pixels
  // The window gained (true) or lost (false) the keyboard focus, or the app went to the
  // background and came back: the player left the app for another one, or came back. Raised on
  // changes only.
  HandlerList<bool> applicationFocus;
  bool HasFocus() const { return hasFocus_; }

 private:
  void RunPhase();
  void BeginFrame();
  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_KeyboardEvent& key);
  void HandleWindow(const SDL_WindowEvent& window);
  void SetFocus(bool has);
  // Mouse coordinates arrive in window points; everything else works in drawable pixels.
  Vec2 MouseToPixels(std::uint32_t windowId, float x, float y) const;
  Vec2 TouchToPixels(float x, float y) const;
  Pointer* Find(std::int64_t id);
  void Press(std::int64_t id, Vec2 at);
  void Move(std::int64_t id, Vec2 to);
  void Release(std::int64_t id, Vec2 at);

  World& world_;
  HandlerId system_;
  bool polling_ = true;
  bool hasFocus_ = true;
  bool inPhase_ = false;
  std::vector<SDL_Event> queued_;
  std::vector<Pointer> pointers_;
  std::vector<SDL_Keycode> keys_;
  bool back_ = false;
  std::string text_;
  float wheel_ = 0;
  Vec2 mouse_;
  bool commandHeld_ = false;
};

}  // namespace Engine
