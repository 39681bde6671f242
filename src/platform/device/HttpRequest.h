#pragma once
// Requests to the game's own web origin (the browser build reads its remote values and posts its
// events there). The desktop build has no such origin: every request there fails at once with a
// reason, and the desktop reads and writes files instead.
#include <cstdint>
#include <functional>
#include <string>

namespace Platform::Http {

struct Response {
  bool ok = false;  // a 2xx answer arrived in time
  int status = 0;   // the HTTP status; 0 when none arrived (no network, time-out)
  std::string body;
  std::string error;  // why it failed, for the log
};

// Main thread. `done` runs once, on the main thread, between frames.
void Get(const std::string& url, std::uint32_t timeoutMs, std::function<void(Response)> done);

}  // namespace Platform::Http
