/*
 * Keeps one process-wide reachability value behind Network and turns such values into text. The
 * value is atomic, so one thread may set it while others read it.
 */
#include "platform/device/NetworkReachability.h"

#include <atomic>

namespace Platform {

namespace {
std::atomic<NetworkReachability> g_reachability{NetworkReachability::ReachableViaLocalAreaNetwork};
}

std::string_view NetworkReachabilityName(NetworkReachability reachability) {
  switch (reachability) {
    case NetworkReachability::NotReachable:
      return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
      return "ReachableViaLocalAreaNetwork";
  }
  // Reached only by a value outside the enum, such as a cast integer.
  return "NotReachable";
}

NetworkReachability Network::Reachability() {
  return g_reachability.load();
}

void Network::SetReachability(NetworkReachability reachability) {
  g_reachability.store(reachability);
}

}  // namespace Platform
