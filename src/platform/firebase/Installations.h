#pragma once
// The installations client: the token that identifies this installation to the services.
#include <string>

#include "platform/dispatch/Future.h"

namespace Platform::Firebase {

class Installations {
 public:
  virtual ~Installations() = default;
  // Completes on a worker thread.
  virtual Future<std::string> GetToken(bool forceRefresh) = 0;
};

}  // namespace Platform::Firebase
