#include "app/OriginServices.h"

#include <emscripten.h>

namespace OriginServices {

namespace {

// The page's values file; an operator edits this one file on the server.
constexpr const char* kRemoteConfigUrl = "remote-config.json";

}  // namespace

std::string RemoteConfigUrl(const std::string& option) {
  return option.empty() ? kRemoteConfigUrl : option;
}

void PostEvent(const nlohmann::ordered_json& line) {
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // The batching and sending live in the page's script (pre.js), which also sends what is left
  // when the page is hidden or closed.
  MAIN_THREAD_EM_ASM(
      {
        if (Module.doubleTakeEvents) Module.doubleTakeEvents.add(UTF8ToString($0));
      },
      text.c_str());
}

}  // namespace OriginServices
