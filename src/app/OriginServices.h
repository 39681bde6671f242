#pragma once
// Where the build's servers are. The desktop's stand-ins are files (remote values, the events'
// log); the browser build also asks its page's own origin for the remote values and posts the
// events there in batches, to a collector an operator may run beside the page.
#include <nlohmann/json.hpp>

#include <string>

namespace OriginServices {

// The remote values' address for `--remote-config OPTION` (empty: read from a file).
std::string RemoteConfigUrl(const std::string& option);
// Queues one event's line for the collector (the browser build; nothing on the desktop).
void PostEvent(const nlohmann::ordered_json& line);

}  // namespace OriginServices
