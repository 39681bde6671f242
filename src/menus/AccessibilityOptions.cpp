#include "menus/AccessibilityOptions.h"

#include <cstdint>

#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"

namespace {

// The options as the store held them at a revision: screens ask every frame (the mirrored
// buttons, the game screen's layout), and a look-up by name each time would find the same.
struct KnownOptions {
  const Engine::SettingsStore* store = nullptr;
  std::uint64_t revision = 0;
  std::array<bool, AccessibilityOptions::kKeys.size()> on{};
};

const KnownOptions& Current(const Engine::SettingsStore& store) {
  static KnownOptions known;
  if (known.store != &store || known.revision != store.Revision()) {
    known.store = &store;
    known.revision = store.Revision();
    for (std::size_t i = 0; i < known.on.size(); ++i)
      known.on[i] = store.GetInt(AccessibilityOptions::kKeys[i], 0) == 1;
  }
  return known;
}

}  // namespace

bool AccessibilityOptions::On(std::size_t index) {
  const Engine::SettingsStore* store = Engine::SettingsStore::Current();
  return store && index < kKeys.size() && Current(*store).on[index];
}

bool AccessibilityOptions::IsOn(std::string_view key) {
  for (std::size_t i = 0; i < kKeys.size(); ++i)
    if (key == kKeys[i]) return On(i);
  const Engine::SettingsStore* store = Engine::SettingsStore::Current();
  return store && store->GetInt(key, 0) == 1;
}

void AccessibilityOptions::Set(std::string_view key, bool on) {
  Engine::SettingsStore* store = Engine::SettingsStore::Current();
  if (!store) {
    Engine::Log::Warning("No settings store: the option {} is not kept", key);
    return;
  }
  store->SetInt(key, on ? 1 : 0);
  store->Save();  // a failure is logged by the store and the change stays due
}
