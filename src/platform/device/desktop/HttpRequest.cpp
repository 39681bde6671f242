/*
 * Calls back before returning, on the caller's own stack, with status 0 and an empty body.
 */
#include "platform/device/HttpRequest.h"

namespace Platform::Http {

void Get(const std::string& url, std::uint32_t, std::function<void(Response)> done) {
  Response response;
  response.error = "the desktop build has no web origin to ask for " + url;
  if (done) done(std::move(response));
}

}  // namespace Platform::Http
