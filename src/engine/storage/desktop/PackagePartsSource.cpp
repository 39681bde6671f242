/*
 * Supplies a package source for which every part counts as present at once, so a request never
 * waits and prefetching has nothing to do.
 */
#include "engine/storage/PackageParts.h"

namespace Engine {

namespace {

// The installed package is whole.
class WholePackage final : public PackageParts::Source {
 public:
  PackageParts::Status Want(const std::string&) override { return PackageParts::Status::Present; }
  void Prefetch(const std::string&) override {}
  bool ArrivesLater() const override { return false; }
};

}  // namespace

std::unique_ptr<PackageParts::Source> MakePlatformPackageSource() {
  return std::make_unique<WholePackage>();
}

}  // namespace Engine
