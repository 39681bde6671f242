#pragma once
// Parts of the packaged resources that may arrive after the start. On the desktop the package is
// whole on disk and every part is there. The browser build's first download holds only what the
// first screen needs; the page fetches each other part (a stage's pictures, the tutorial's clips)
// when it is first wanted or ahead of time, checks it and keeps it for the next visit
// (src/app/web/pre.js). A part the package does not split off is always there.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/World.h"

namespace Engine {

class PackageParts final : public WorldService {
 public:
  enum class Status { Present, Fetching, Failed };

  // Where parts come from: the platform's, or a test's.
  class Source {
   public:
    virtual ~Source() = default;
    // Starts fetching the part unless it is there or on its way; a failed part is tried again.
    virtual Status Want(const std::string& part) = 0;
    // Queues the part behind everything wanted now.
    virtual void Prefetch(const std::string& part) = 0;
    // False when every part is always there (nothing is worth fetching ahead).
    virtual bool ArrivesLater() const { return true; }
  };

  explicit PackageParts(World& world);
  static PackageParts& Of(World& world) { return world.Service<PackageParts>(); }

  Status Want(std::string_view part) { return source_->Want(std::string(part)); }
  void Prefetch(std::string_view part) { source_->Prefetch(std::string(part)); }
  bool ArrivesLater() const { return source_->ArrivesLater(); }
  void SetSource(std::unique_ptr<Source> source);

  // The part that holds the pages a stage's picture is drawn from.
  static std::string PicturePart(std::string_view pictureName);
  // Everything the screens after the boot screen draw and play; the boot waits for it.
  static constexpr std::string_view kCore = "core";
  static constexpr std::string_view kTutorial = "tutorial";

 private:
  std::unique_ptr<Source> source_;
};

// The platform's source (desktop/ and web/ each define it).
std::unique_ptr<PackageParts::Source> MakePlatformPackageSource();

}  // namespace Engine
