/*
 * Adds the "parts" command, which replaces the source that PackageParts asks for package parts
 * with one steered by script. The first accepted command installs that source, and later ones
 * change the same object. The game's requests are answered from its set of withheld names and its
 * offline flag, and are recorded for the reply.
 */
#include "app/automation/PackageAutomation.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/automation/AutomationBridge.h"
#include "engine/storage/PackageParts.h"

namespace App {

namespace {

using Engine::PackageParts;

// A whole package whose withheld parts are on their way (or failing, offline) until released.
class HeldPackage final : public PackageParts::Source {
 public:
  // Every request is recorded, repeats and present parts included. With "a" withheld the answer is
  // Fetching, or Failed while offline; once "a" is released, the next call answers Present. A part
  // that is not withheld is Present even when offline.
  PackageParts::Status Want(const std::string& part) override {
    wanted.push_back(part);
    if (!withheld.contains(part)) return PackageParts::Status::Present;
    return offline ? PackageParts::Status::Failed : PackageParts::Status::Fetching;
  }
  void Prefetch(const std::string& part) override { prefetched.push_back(part); }

  std::set<std::string> withheld;
  bool offline = false;
  std::vector<std::string> wanted;
  std::vector<std::string> prefetched;
};

// A missing key gives an empty list. One bad entry refuses the whole list.
std::vector<std::string> Names(const nlohmann::json& command, const char* key) {
  std::vector<std::string> names;
  if (!command.contains(key)) return names;
  const nlohmann::json& list = command[key];
  if (!list.is_array())
    throw AutomationBridge::CommandError(std::string("'") + key +
                                         "' must be an array of part names");
  for (const nlohmann::json& name : list) {
    if (!name.is_string() || name.get<std::string>().empty())
      throw AutomationBridge::CommandError(std::string("'") + key +
                                           "' must be an array of part names");
    names.push_back(name.get<std::string>());
  }
  return names;
}

}  // namespace

void RegisterPackageAutomation(AutomationBridge& bridge, Engine::World& world) {
  // The handler must be copyable to fit in a std::function, so the pointer sits in a shared slot
  // that all copies see. It does not own the source, and is usable only while PackageParts keeps
  // that source.
  auto held = std::make_shared<HeldPackage*>(nullptr);
  bridge.AddCommand("parts", [&world, held](const nlohmann::json& command) {
    if (command.contains("offline") && !command["offline"].is_boolean())
      throw AutomationBridge::CommandError("'offline' must be true or false");
    // Both lists are read before anything changes, so a refused command neither installs the
    // source nor alters it.
    const std::vector<std::string> withhold = Names(command, "withhold");
    const std::vector<std::string> release = Names(command, "release");
    if (!*held) {
      // The address is taken before the move, which leaves the local pointer empty.
      auto source = std::make_unique<HeldPackage>();
      *held = source.get();
      PackageParts::Of(world).SetSource(std::move(source));
    }
    HeldPackage& package = **held;
    // Withholding runs before releasing, so a name given in both lists ends up released.
    for (const std::string& name : withhold) package.withheld.insert(name);
    for (const std::string& name : release) package.withheld.erase(name);
    // Without the key the earlier setting stays.
    if (command.contains("offline")) package.offline = command["offline"].get<bool>();
    // The two request lists are not cleared by a reply, so they grow from the moment the source
    // was installed.
    return nlohmann::json{{"withheld", package.withheld},
                          {"offline", package.offline},
                          {"wanted", package.wanted},
                          {"prefetched", package.prefetched}};
  });
}

}  // namespace App
