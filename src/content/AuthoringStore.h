#pragma once
// A designer's content folder (the stage maker's `--authoring DIR`) and what saving a designer's
// stage writes. The folder, which the content build reads beside the generator's own stages:
//
//   Pictures/                         the designer's picture pairs, under any file names
//   stages.json                       {"stages": [catalogue rows]}
//   StageData/{picture}_Data.json     picture data
//   StageImages/{picture}_a.png       the original picture
//   StageImages/{picture}_b.png       the patches: one per difference, the box around its changes
//   StageImages/{picture}.atlas       the stage's part of the story atlas (pages a and b)
//   Thumbnails/Thumbnail_{picture}.png
//
// A save also puts the stage into the installed package (pages, story atlas, picture data,
// thumbnail, catalogue row) so a test round shows it at once. Nothing is written outside the
// folder and the package: every name that reaches a path is checked first.
#include <filesystem>
#include <string>
#include <vector>

#include "content/DifferenceFinder.h"
#include "content/PictureData.h"
#include "content/StageData.h"

namespace QuarvFindDifference::Common {

struct DesignerPictures {
  PicturePixels original;
  PicturePixels changed;
  bool Loaded() const { return !original.Empty() && !changed.Empty(); }
};

class AuthoringStore {
 public:
  static constexpr int kThumbnailWidth = 240;
  static constexpr int kThumbnailHeight = 160;

  AuthoringStore(std::filesystem::path folder, std::filesystem::path packageResources,
                 std::filesystem::path packageDatabase);

  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path PicturesFolder() const { return folder_ / "Pictures"; }

  // The two pictures of a pair in Pictures/, by file name; false with a message for the
  // designer when a name is a path, a file is missing or unreadable, or the sizes differ.
  bool LoadPicturePair(const std::string& originalFile, const std::string& changedFile,
                       DesignerPictures& out, std::string& error) const;
  // The pictures of a stage saved earlier: the original and the original with its patches.
  bool LoadSavedStage(const std::string& pictureName, DesignerPictures& out,
                      std::string& error) const;
  bool HasSavedStage(const std::string& pictureName) const;

  // Writes the stage into the folder and the package. `data` holds the tap areas as placed.
  bool Save(const StageData& row, const PictureData& data, const DesignerPictures& pictures,
            std::string& error) const;

 private:
  bool WriteFolder(const StageData& row, const std::string& pictureData, const PicturePixels& page,
                   const std::string& fragment, const PicturePixels& thumbnail,
                   const DesignerPictures& pictures, std::string& error) const;
  bool WritePackage(const StageData& row, const std::string& pictureData, std::string& error) const;
  bool UpsertPackageRow(const StageData& row, std::string& error) const;

  std::filesystem::path folder_;
  std::filesystem::path resources_;
  std::filesystem::path database_;
};

}  // namespace QuarvFindDifference::Common
