/*
 * Gives desktop runs an empty config URL and drops events.
 */
#include "app/OriginServices.h"

namespace OriginServices {

std::string RemoteConfigUrl(const std::string&) {
  return {};
}

void PostEvent(const nlohmann::ordered_json&) {}

}  // namespace OriginServices
