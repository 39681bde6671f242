/*
 * Starts an asynchronous browser fetch and turns either outcome into one `Response`. The caller's
 * callback travels through the fetch as a heap pointer, and both handlers end in the same
 * function, which frees it.
 */
#include "platform/device/HttpRequest.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <memory>

namespace Platform::Http {

namespace {

void Finish(emscripten_fetch_t* fetch, bool arrived) {
  // Takes back ownership of the callback allocated in `Get`, so this may run only once per fetch.
  std::unique_ptr<std::function<void(Response)>> done(
      static_cast<std::function<void(Response)>*>(fetch->userData));
  Response response;
  response.status = fetch->status;
  // A 404 keeps its status and any body but is not ok.
  response.ok = arrived && fetch->status >= 200 && fetch->status < 300;
  if (fetch->data && fetch->numBytes > 0)
    response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  if (!response.ok)
    response.error = fetch->status ? "the server answered " + std::to_string(fetch->status)
                                   : std::string("no answer (offline or timed out)");
  // Closing releases the fetch and its data, so everything needed is copied out first.
  emscripten_fetch_close(fetch);
  if (*done) (*done)(std::move(response));
}

}  // namespace

void Get(const std::string& url, std::uint32_t timeoutMs, std::function<void(Response)> done) {
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = timeoutMs;
  attr.userData = new std::function<void(Response)>(std::move(done));
  attr.onsuccess = [](emscripten_fetch_t* fetch) { Finish(fetch, true); };
  attr.onerror = [](emscripten_fetch_t* fetch) { Finish(fetch, false); };
  // Always asks the server: an operator's edit must reach the next fetch.
  static const char* const headers[] = {"Cache-Control", "no-cache", nullptr};
  attr.requestHeaders = headers;
  emscripten_fetch(&attr, url.c_str());
}

}  // namespace Platform::Http
