#pragma once
// The stage maker ("StageMakerFindDifference"): a designer's screen that opens a stage by story
// and order, loads its picture (or a designer's picture pair, for which it proposes the
// differences), lets the differences be added, accepted, moved, resized and deleted on the
// picture, checks them, saves the stage and starts a test round of it.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "content/AuthoringStore.h"
#include "content/DifferenceFinder.h"
#include "content/PictureData.h"
#include "content/StageData.h"
#include "content/StageMakerRules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "round/DifferenceFlash.h"
#include "round/EditOutline.h"
#include "round/PictureEditTool.h"
#include "round/StagePictureSetup.h"
#include "screenstack/Controller.h"

namespace QuarvFindDifference::Common {

inline constexpr const char* STAGEMAKERFINDDIFFERENCE_SCENE_NAME = "StageMakerFindDifference";

class StageMakerFindDifferenceController : public Ovix::View::Controller {
 public:
  // A proposed tap area, in picture pixels, and its sprite name.
  struct Proposal {
    std::string name;
    PixelRect area;
    Engine::Ref<Engine::GameObject> outline;
  };

  static StageMakerFindDifferenceController* Instance() { return instance.Get(); }

  StageDataPtr stageData;
  PictureDataPtr pictureData;
  Engine::Ref<StagePictureSetup> pictureSetup;
  Engine::Ref<Engine::InputField> storyIdInput;
  Engine::Ref<Engine::InputField> stageIdInput;
  Engine::Ref<Engine::InputField> pictureNameInput;
  Engine::Ref<Engine::InputField> objNameInput;
  Engine::Ref<DifferenceFlash> differenceFlashAnimator;
  bool hasUnsavedChanges = false;

  // Beyond the basic screen: the designer's picture pair and what the finder proposed.
  Engine::Ref<Engine::InputField> originalFileInput;
  Engine::Ref<Engine::InputField> changedFileInput;
  Engine::Ref<PictureEditTool> editTool;
  std::array<Engine::Ref<Engine::Camera>, 2> pictureCameras;
  Engine::Ref<Engine::Text> statusText;
  Engine::Ref<Engine::Text> proposalsText;
  Engine::Ref<Engine::Text> differencesText;
  Engine::Ref<Engine::Text> problemsText;
  Engine::Ref<Engine::GameObject> proposalLayer;
  int outlineLayer = 0;
  DifferenceFinderSettings finderSettings;

  std::string SceneName() const override { return STAGEMAKERFINDDIFFERENCE_SCENE_NAME; }
  void OnActive(const std::any& data) override;

  void OnStageNameInputSubmit(const std::string& value);
  void OnPictureNameInputSubmit(const std::string& value);
  void LoadPicture(const std::string& filename);
  void AddHiddenObj(const std::string& objName);
  void OnPlayBtn();
  void OnSaveBtn();
  void OnStageChange(HiddenObject& sender, const HiddenObjectDataPtr& data);
  void OnToggleDifferencesFlashAnimator();
  void MakeNewStageFromPicture() {}

  // Loads the pair named in the two file inputs and proposes its differences.
  void OnLoadPairBtn();
  bool LoadPicturePair(const std::string& originalFile, const std::string& changedFile);
  // Runs the finder over the loaded pair again (proposals replace the earlier ones).
  void FindDifferences();
  void AcceptProposal(std::size_t index);
  void AcceptAllProposals();
  // Accepts the proposal under a world point, if any.
  bool AcceptProposalAt(Engine::Vec2 world);
  void DeleteSelected();
  // Opens a stage by story and order (inserting its row when missing) by reloading the screen.
  void OpenStage(std::int32_t story, std::int32_t order);

  const std::vector<Proposal>& Proposals() const { return proposals_; }
  std::vector<MakerDifference> Differences() const;
  std::vector<MakerProblem> Problems() const;
  // Another stage using the picture name being edited (saving under it is refused).
  PictureNameClash NameClash() const;
  // Picture size in pixels (0 x 0 before a picture is shown).
  int PictureWidth() const;
  int PictureHeight() const;
  // Fits both picture cameras to the whole picture in their viewports.
  void FitCameras();
  // How a difference of the picture stage reads in the designer's lists and the bridge.
  UnitRect UnitsOf(const HiddenObject& object) const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void CheckUnsavedChanges(std::function<void()> continuation);
  // Saves, asking first when the checks find problems; `then` runs only after a save.
  void SaveThen(std::function<void()> then);
  void Save();
  void ClearProposals();
  Engine::GameObject* MakeProposalOutline(const PixelRect& area);
  std::vector<std::string> TakenNames() const;
  void MarkChanged();
  void RefreshLists();
  void SetStatus(const std::string& text, bool error = false);
  void Ask(const std::string& text, std::function<void()> yes, std::function<void()> no);
  void Tell(const std::string& text);
  std::unique_ptr<AuthoringStore> Store() const;

  static Engine::Ref<StageMakerFindDifferenceController> instance;
  DesignerPictures pictures_;
  std::string picturesName_;  // the picture name the loaded pixels belong to
  Engine::SpritePtr sessionSprites_[2];
  std::vector<Proposal> proposals_;
  std::string lastReport_;
  bool listsDirty_ = true;
  // The loaded pair differs almost everywhere (another colour profile, a lossy JPEG).
  bool pairDiffersEverywhere_ = false;
  // The picture the stage had when the screen opened: a pair loaded over it replaces that stage,
  // which the designer is asked about once.
  std::string openedPicture_;
  bool replaceConfirmed_ = false;
};

}  // namespace QuarvFindDifference::Common
