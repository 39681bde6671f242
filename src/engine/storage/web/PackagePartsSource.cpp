#include "engine/storage/PackageParts.h"

#include <emscripten.h>

namespace Engine {

namespace {

// The page's fetcher (pre.js) answers 0 present, 1 fetching, 2 failed. The game asks from the
// page's thread, where the file system and the fetcher live.
EM_JS(int, DoubleTakeWantPart, (const char* part),
      { return Module.doubleTakeParts ? Module.doubleTakeParts.want(UTF8ToString(part)) : 0; });
EM_JS(void, DoubleTakePrefetchPart, (const char* part), {
  if (Module.doubleTakeParts) Module.doubleTakeParts.prefetch(UTF8ToString(part));
});

class FetchedPackage final : public PackageParts::Source {
 public:
  PackageParts::Status Want(const std::string& part) override {
    switch (DoubleTakeWantPart(part.c_str())) {
      case 0:
        return PackageParts::Status::Present;
      case 1:
        return PackageParts::Status::Fetching;
      default:
        return PackageParts::Status::Failed;
    }
  }
  void Prefetch(const std::string& part) override { DoubleTakePrefetchPart(part.c_str()); }
};

}  // namespace

std::unique_ptr<PackageParts::Source> MakePlatformPackageSource() {
  return std::make_unique<FetchedPackage>();
}

}  // namespace Engine
