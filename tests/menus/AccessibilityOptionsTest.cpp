// The accessibility page of the settings: each switch shows its option as stored, stores a
// change at once (on disk), and a restart finds it again; all are off on a fresh install.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MenusFixture.h"
#include "engine/core/GameObject.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Toggle.h"
#include "menus/AccessibilityOptions.h"
#include "menus/SettingControls.h"

namespace {

using Testing::MenusTest;

class AccessibilityOptionsTest : public MenusTest {
 protected:
  Engine::Toggle* Switch(const std::string& name) {
    Engine::GameObject* page = nullptr;
    world->Instantiate([&](Engine::GameObject& root) {
      page = &root;
      SettingControls::BuildAccessibility(root, [] {});
    });
    Steps(2);
    for (auto* toggle : page->GetComponentsInChildren<Engine::Toggle>())
      if (toggle->GetGameObject().Name() == name) return toggle;
    ADD_FAILURE() << "no switch " << name;
    return nullptr;
  }
};

struct Row {
  const char* switchName;
  const char* key;
};
const Row kRows[] = {
    {"LeftHandedToggle", AccessibilityOptions::PREF_LEFT_HANDED},
    {"LargerTextToggle", AccessibilityOptions::PREF_LARGER_TEXT},
    {"HighContrastToggle", AccessibilityOptions::PREF_HIGH_CONTRAST},
    {"ReduceMotionToggle", AccessibilityOptions::PREF_REDUCE_MOTION},
};

TEST_F(AccessibilityOptionsTest, EveryOptionIsOffOnAFreshInstall) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.key);
    EXPECT_FALSE(AccessibilityOptions::IsOn(row.key));
    Engine::Toggle* toggle = Switch(row.switchName);
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->IsOn());
  }
  EXPECT_FLOAT_EQ(AccessibilityOptions::TextScale(), 1.f);
}

TEST_F(AccessibilityOptionsTest, EachSwitchIsSavedAtOnceAndFoundAgainAfterARestart) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.key);
    Engine::Toggle* toggle = Switch(row.switchName);
    ASSERT_NE(toggle, nullptr);
    toggle->SetIsOn(true);
    EXPECT_EQ(Engine::SettingsStore(SettingsFile()).GetInt(row.key, -1), 1)
        << "written to disk at once";

    Restart();
    EXPECT_TRUE(AccessibilityOptions::IsOn(row.key));
    for (const Row& other : kRows)
      if (other.key != row.key) {
        EXPECT_FALSE(AccessibilityOptions::IsOn(other.key)) << other.key;
      }
    toggle = Switch(row.switchName);
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->IsOn()) << "the switch shows what was stored";

    toggle->SetIsOn(false);
    Restart();
    EXPECT_FALSE(AccessibilityOptions::IsOn(row.key));
  }
}

}  // namespace

namespace {

// The options are read every frame from what the store held at its last change: a change made
// in the store by any way, or another store taking over, is seen at once.
TEST(AccessibilityOptionsReadTest, FollowTheStoreWhateverChangesIt) {
  const struct {
    const char* key;
    bool (*read)();
  } options[] = {{AccessibilityOptions::PREF_LEFT_HANDED, &AccessibilityOptions::LeftHanded},
                 {AccessibilityOptions::PREF_LARGER_TEXT, &AccessibilityOptions::LargerText},
                 {AccessibilityOptions::PREF_HIGH_CONTRAST, &AccessibilityOptions::HighContrast},
                 {AccessibilityOptions::PREF_REDUCE_MOTION, &AccessibilityOptions::ReduceMotion}};
  for (const auto& option : options) {
    SCOPED_TRACE(option.key);
    auto first = std::make_unique<Engine::SettingsStore>();
    first->MakeCurrent();
    EXPECT_FALSE(option.read());
    first->SetInt(option.key, 1);  // straight into the store, as the bridge's prefs would
    EXPECT_TRUE(option.read());
    EXPECT_TRUE(AccessibilityOptions::IsOn(option.key));
    first->DeleteKey(option.key);
    EXPECT_FALSE(option.read());
    first->SetInt(option.key, 1);
    EXPECT_TRUE(option.read());
    first.reset();
    // A fresh store, perhaps where the last one was, knows nothing of it.
    auto second = std::make_unique<Engine::SettingsStore>();
    second->MakeCurrent();
    EXPECT_FALSE(option.read());
    second->SetInt(option.key, 1);
    second->DeleteAll();
    EXPECT_FALSE(option.read());
    second.reset();
  }
  Engine::SettingsStore::ClearCurrent();
}

}  // namespace
