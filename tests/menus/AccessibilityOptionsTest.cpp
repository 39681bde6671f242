// The accessibility page of the settings: each switch shows its option as stored, stores a
// change at once (on disk), and a restart finds it again; all are off on a fresh install.
#include <gtest/gtest.h>

#include <string>

#include "MenusFixture.h"
#include "engine/core/GameObject.h"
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
