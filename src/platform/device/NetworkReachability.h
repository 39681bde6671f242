#pragma once
// Whether the device can reach the network, and how. The desktop has no carrier data: it reports
// a local network unless tests or the command line say otherwise.
#include <string_view>

namespace Platform {

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};

std::string_view NetworkReachabilityName(NetworkReachability reachability);

class Network {
 public:
  static NetworkReachability Reachability();
  static void SetReachability(NetworkReachability reachability);
  static bool IsReachable() { return Reachability() != NetworkReachability::NotReachable; }
};

}  // namespace Platform
