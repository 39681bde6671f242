/*
 * Chooses where package parts come from: SetSource with null goes back to the platform's source.
 * Picture parts get a "stage:" prefix.
 */
#include "engine/storage/PackageParts.h"

namespace Engine {

PackageParts::PackageParts(World&) : source_(MakePlatformPackageSource()) {}

void PackageParts::SetSource(std::unique_ptr<Source> source) {
  source_ = source ? std::move(source) : MakePlatformPackageSource();
}

std::string PackageParts::PicturePart(std::string_view pictureName) {
  return "stage:" + std::string(pictureName);
}

}  // namespace Engine
