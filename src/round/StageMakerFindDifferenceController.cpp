/*
 * Runs the editor screen where a designer opens a stage, marks the differences of its picture as
 * boxes and saves them. OnActive takes the stage row and LoadPicture turns its picture name into
 * pictureData and boxes on the picture setup; in an authoring run, LoadPicturePair also brings in
 * two image files and FindDifferences proposes boxes to accept. The raw pixels in pictures_ count
 * for the stage only while picturesName_ equals stageData->picture_name, so the two names have to
 * move together. Edits set hasUnsavedChanges and listsDirty_; Update then redraws the lists
 * through RefreshLists. Opening another stage or playing goes through CheckUnsavedChanges, then
 * SaveThen for the questions and Save for the writing.
 */
#include "round/StageMakerFindDifferenceController.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "content/ContentEnvironment.h"
#include "content/DataService.h"
#include "content/DesignerStageList.h"
#include "content/GameDatabase.h"
#include "content/SQLDatabaseWrapper.h"
#include "content/StageResLoader.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/SurfacePtr.h"
#include "engine/storage/Resources.h"
#include "round/GameFindDifferenceController.h"
#include "screenstack/Manager.h"

#include "menus/PopupController.h"
#include "menus/PopupData.h"

namespace QuarvFindDifference::Common {

using namespace Engine;

Ref<StageMakerFindDifferenceController> StageMakerFindDifferenceController::instance;

namespace {

// Base name for proposals when the name field is blank; FindDifferences makes each one unique.
constexpr const char* kDefaultDifferenceName = "diff";
constexpr const char* kDiffersEverywhere =
    "the pictures differ almost everywhere: was the changed copy saved with another colour "
    "profile or as a lossy JPEG?";

// Reads a whole number above 0, ignoring spaces at both ends. " 12 " gives 12; "12a" fails because
// from_chars stops before the end, "+5" because from_chars takes no plus sign, and a number too
// big for 32 bits because ec is set. "0" and "-3" parse but are refused by the last test, so out
// may have been written even when the result is false: use it only on true.
bool ParseWhole(const std::string& text, std::int32_t& out) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end && *begin == ' ') ++begin;
  while (end > begin && end[-1] == ' ') --end;
  if (begin == end) return false;
  const auto [ptr, ec] = std::from_chars(begin, end, out);
  return ec == std::errc() && ptr == end && out > 0;
}

// Uploads 32-bit ARGB pixels as a texture and wraps it in a sprite, or returns nullptr if either
// the surface or the texture cannot be made.
SpritePtr SpriteFromPixels(Graphics& graphics, const PicturePixels& pixels,
                           const std::string& name) {
  // SDL borrows the pixel memory here and does not copy it, so the pixels must outlive the
  // surface, which ends with this function. The const_cast is there because SDL takes a plain
  // pointer. The pitch is in bytes and assumes rows without gaps: a picture 1080 wide has 4320
  // bytes a row.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(pixels.px.data()), pixels.width, pixels.height, 32,
      pixels.width * 4, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  TexturePtr texture = graphics.CreateTexture(surface.get());
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->texture = texture;
  sprite->rect = {0, 0, pixels.width, pixels.height};
  return sprite;
}

// Zero or less shows as an empty field, in line with ParseWhole, which refuses those numbers.
std::string DecimalOrEmpty(std::int32_t value) {
  return value > 0 ? std::to_string(value) : std::string();
}

}  // namespace

void StageMakerFindDifferenceController::Awake() {
  instance = this;
}

void StageMakerFindDifferenceController::OnDestroy() {
  // If another controller has taken over instance by now, it must keep it, so only the current
  // holder clears it.
  if (instance.Get() == this) instance = nullptr;
}

// Builds a new store on each call and returns nullptr without a content environment, an authoring
// folder or resources. Callers use that null as the test for "not an authoring run", so check the
// result before using it.
std::unique_ptr<AuthoringStore> StageMakerFindDifferenceController::Store() const {
  const ContentEnvironment* environment = ContentEnvironment::Current();
  if (!environment || environment->authoringFolder.empty() || !environment->resources)
    return nullptr;
  return std::make_unique<AuthoringStore>(
      environment->authoringFolder, environment->resources->Root(),
      environment->resources->PackagePath() / "assets" / GameDatabase::databaseName);
}

// Accepts a shared row, a plain StageData or anything else. A shared row is edited in place, so
// whoever else holds it sees the changes; a plain value is copied. A null row or another type ends
// up with a fresh, empty StageData, so stageData is set from here on.
void StageMakerFindDifferenceController::OnActive(const std::any& data) {
  if (const auto* row = std::any_cast<StageDataPtr>(&data); row && *row)
    stageData = *row;
  else if (const auto* value = std::any_cast<StageData>(&data))
    stageData = std::make_shared<StageData>(*value);
  else
    stageData = std::make_shared<StageData>();
  if (InputField* story = storyIdInput.Get())
    story->SetTextWithoutNotify(DecimalOrEmpty(stageData->story_id));
  if (InputField* order = stageIdInput.Get())
    order->SetTextWithoutNotify(DecimalOrEmpty(stageData->order_in_story));
  if (InputField* picture = pictureNameInput.Get())
    picture->SetTextWithoutNotify(stageData->picture_name);
  // Remembers which picture the stage came with, so SaveThen can ask before a newly loaded pair
  // replaces it. An empty name means there is nothing to replace and no question is asked.
  openedPicture_ = stageData->picture_name;
  if (!stageData->picture_name.empty()) LoadPicture(stageData->picture_name);

  if (InputField* story = storyIdInput.Get()) {
    story->nextField = stageIdInput;
    story->onSubmit.Add([this](const std::string& v) { OnStageNameInputSubmit(v); }, this);
  }
  if (InputField* order = stageIdInput.Get())
    order->onSubmit.Add([this](const std::string& v) { OnStageNameInputSubmit(v); }, this);
  if (InputField* name = objNameInput.Get())
    name->onSubmit.Add([this](const std::string& v) { AddHiddenObj(v); }, this);
  if (InputField* picture = pictureNameInput.Get())
    picture->onSubmit.Add([this](const std::string& v) { OnPictureNameInputSubmit(v); }, this);
  if (InputField* original = originalFileInput.Get()) original->nextField = changedFileInput;
  if (InputField* changed = changedFileInput.Get())
    changed->onSubmit.Add([this](const std::string&) { OnLoadPairBtn(); }, this);
  if (PictureEditTool* tool = editTool.Get()) {
    // The tool reports three things: an edit counts as an unsaved change, a new selection only
    // needs the lists and box colours redrawn, and a tap outside the boxes may land on a proposal.
    tool->onEdited.Add([this](HiddenObject&) { MarkChanged(); }, this);
    tool->onSelected.Add([this](HiddenObject*) { listsDirty_ = true; }, this);
    tool->onEmptyTap.Add([this](Vec2 world) { AcceptProposalAt(world); }, this);
  }
  if (!Store())
    SetStatus(
        "Not an authoring run: saving writes the picture data only. Start the game with "
        "--authoring content/authoring to save whole stages.");
  RefreshLists();
}

void StageMakerFindDifferenceController::Update() {
  const Input& input = Input::Of(GetWorld());
  if (InputField* story = storyIdInput.Get();
      story && story->IsFocused() && input.KeyPressed(SDLK_TAB))
    if (InputField* order = stageIdInput.Get()) order->ActivateInputField();
  // Delete removes the selected box only while none of the text fields has the focus; otherwise
  // erasing a character in a name would also delete a difference.
  if (input.KeyPressed(SDLK_DELETE) && editTool && editTool->Selected()) {
    bool typing = false;
    for (const auto* field : {storyIdInput.Get(), stageIdInput.Get(), pictureNameInput.Get(),
                              objNameInput.Get(), originalFileInput.Get(), changedFileInput.Get()})
      typing = typing || (field && field->IsFocused());
    if (!typing) DeleteSelected();
  }
  // Runs after the input handling, so what the keys changed above shows in the same frame. It
  // returns at once when nothing is marked dirty.
  RefreshLists();
}

// Runs the continuation at once when nothing is unsaved. Otherwise "yes" saves first and continues
// only if the save goes through, while "no" continues without saving.
void StageMakerFindDifferenceController::CheckUnsavedChanges(std::function<void()> continuation) {
  if (!hasUnsavedChanges) {
    continuation();
    return;
  }
  Ask(
      "There are unsaved changes, do you want to save?",
      [this, continuation] { SaveThen(continuation); }, continuation);
}

void StageMakerFindDifferenceController::OnStageNameInputSubmit(const std::string&) {
  // The submitted text is ignored because a stage needs both numbers, whichever field was
  // submitted. Both are read inside the continuation, so they are the field texts at the time it
  // runs, after any question about unsaved changes.
  CheckUnsavedChanges([this] {
    std::int32_t story = 0, order = 0;
    const std::string storyText = storyIdInput ? storyIdInput->GetText() : std::string();
    const std::string orderText = stageIdInput ? stageIdInput->GetText() : std::string();
    if (!ParseWhole(storyText, story) || !ParseWhole(orderText, order)) {
      Log::Warning("Stage not opened: story '{}' and order '{}' must be whole numbers", storyText,
                   orderText);
      SetStatus("Story and order must be whole numbers above 0.", true);
      return;
    }
    OpenStage(story, order);
    if (InputField* field = stageIdInput.Get()) field->DeactivateInputField();
  });
}

// Looks the stage up by its place, adds an empty row if there is none, and loads this same scene
// again with the row, which OnActive then picks up.
void StageMakerFindDifferenceController::OpenStage(std::int32_t story, std::int32_t order) {
  DataService* service = GameDatabase::Service();
  if (!service) {
    SetStatus("The catalogue is not available.", true);
    return;
  }
  StageDataPtr row = service->GetStageData(story, order);
  if (!row) {
    Log::Info("Stage data {0} in story {1} not exist, inserting new stage data", order, story);
    row = service->AddStageData(story, order);
  }
  if (!row) {
    SetStatus(fmt::format("Stage {}_{} could not be added to the catalogue.", story, order), true);
    return;
  }
  Ovix::View::Manager::Load(STAGEMAKERFINDDIFFERENCE_SCENE_NAME, row);
}

void StageMakerFindDifferenceController::OnPictureNameInputSubmit(const std::string& value) {
  LoadPicture(value);
}

// Switches the stage to the named picture. The pixels come from the pair loaded in this session if
// it has that name, or else from the stage saved in the authoring folder; without either, only the
// package's picture and data are used. Proposals and boxes of the previous picture are dropped in
// each case.
void StageMakerFindDifferenceController::LoadPicture(const std::string& filename) {
  StagePictureSetup* setup = pictureSetup.Get();
  if (!setup || !stageData) return;
  if (DifferenceFlash* flash = differenceFlashAnimator.Get()) flash->SetEnabled(false);
  ClearProposals();
  // Has to be set before the calls below: the package lookup, the name clash check and the picture
  // size all read the name from stageData.
  stageData->picture_name = filename;
  if (InputField* picture = pictureNameInput.Get()) picture->SetTextWithoutNotify(filename);
  // True only when LoadPicturePair has just stored this name with both sprites. Reloading the same
  // name later in the session keeps the pair too.
  const bool sessionPair = picturesName_ == filename && sessionSprites_[0] && sessionSprites_[1];
  // Another picture's pixels must not be measured or saved under this name, so they go first, and
  // are filled again only if the authoring folder holds this picture. The session sprites stay
  // null then, which is how SaveThen tells saved pictures from a pair just loaded.
  if (!sessionPair) {
    pictures_ = {};
    picturesName_.clear();
    pairDiffersEverywhere_ = false;
    sessionSprites_[0] = sessionSprites_[1] = nullptr;
    if (auto store = Store(); store && store->HasSavedStage(filename)) {
      std::string error;
      if (store->LoadSavedStage(filename, pictures_, error))
        picturesName_ = filename;
      else
        SetStatus("The saved pictures of " + filename + " cannot be read: " + error, true);
    }
  }
  if (sessionPair) {
    // A pair just loaded starts without differences, whatever an earlier save of it held.
    pictureData = std::make_shared<PictureData>();
    pictureData->picture_name = filename;
  } else {
    pictureData = StageResLoader::LoadStagePictureData(*stageData);
  }
  if (pictureData) {
    // The data takes on the place of the stage being edited, whatever place it was stored with.
    pictureData->story_id = stageData->story_id;
    pictureData->order_in_story = stageData->order_in_story;
  }
  // This runs for each picture change, so the old handler is cleared first; without that, one
  // click would be reported once for each picture loaded so far.
  setup->onHiddenObjClick.Clear();
  setup->onHiddenObjClick.Add(
      [this](HiddenObject& sender, const HiddenObjectDataPtr& data) {
        OnStageChange(sender, data);
      },
      this);
  setup->ResetRemoveAllHiddenObjects();
  // The boxes were just removed, so the tool must let go of the one it had selected.
  if (editTool) editTool->Select(nullptr);
  // Without data the screen is left blank, with both the old boxes and the old sprites gone, so an
  // unknown name does not appear to show the previous picture.
  if (!pictureData) {
    for (auto& renderer : setup->pictureRenderers)
      if (renderer) renderer->sprite = nullptr;
    SetStatus(filename.empty() ? "Give a picture name."
                               : fmt::format("No picture named '{}' in the package. Load a picture "
                                             "pair to make it.",
                                             filename),
              true);
    listsDirty_ = true;
    return;
  }
  setup->Setup(pictureData);
  // Comes after Setup because, when no raw pixels are loaded, the picture size is read from the
  // sprite on the renderer.
  FitCameras();
  if (const PictureNameClash clash = NameClash())
    SetStatus(clash.text, true);
  else
    SetStatus(
        fmt::format("Picture {}: {} differences.", filename, pictureData->hiddenObjects.size()));
  listsDirty_ = true;
}

void StageMakerFindDifferenceController::OnLoadPairBtn() {
  LoadPicturePair(originalFileInput ? originalFileInput->GetText() : std::string(),
                  changedFileInput ? changedFileInput->GetText() : std::string());
}

// Reads the two files, makes sprites of them, shows them as the stage's picture and looks for
// differences. Each step that fails sets a status and returns false. True means the pair is on
// screen, even if FindDifferences then found nothing or reported an error.
bool StageMakerFindDifferenceController::LoadPicturePair(const std::string& originalFile,
                                                         const std::string& changedFile) {
  auto store = Store();
  if (!store) {
    SetStatus("Picture pairs come in only in an authoring run (--authoring DIR).", true);
    return false;
  }
  DesignerPictures loaded;
  std::string error;
  if (!store->LoadPicturePair(originalFile, changedFile, loaded, error)) {
    Log::Error("Picture pair not loaded: {}", error);
    SetStatus("Picture pair not loaded: " + error, true);
    return false;
  }
  // A valid name typed in the picture field wins; an empty or unusable one is replaced by a name
  // made from the original's file name, which has to pass the same test.
  std::string name = pictureNameInput ? pictureNameInput->GetText() : std::string();
  if (name.empty() || !IsPackagePictureName(name)) name = PictureNameFromFile(originalFile);
  if (!IsPackagePictureName(name)) {
    SetStatus("Give the stage a picture name (lower-case letters, digits and _).", true);
    return false;
  }
  Graphics& graphics = Graphics::Of(GetWorld());
  sessionSprites_[0] = SpriteFromPixels(graphics, loaded.original, name + "_P1");
  sessionSprites_[1] = SpriteFromPixels(graphics, loaded.changed, name + "_P2");
  if (!sessionSprites_[0] || !sessionSprites_[1]) {
    SetStatus("The pictures could not be shown.", true);
    return false;
  }
  // The pixels are moved only after the sprites have been made from them. Both pictures_ and
  // picturesName_ must be set before LoadPicture below, or it would take the pair for an old one
  // and throw it away.
  pictures_ = std::move(loaded);
  picturesName_ = name;
  // An earlier "yes" to replacing the stage's pictures does not cover the new pair.
  replaceConfirmed_ = false;
  if (StagePictureSetup* setup = pictureSetup.Get()) {
    // Wraps the loader that was there, so other pictures still load as before. The lambda reads
    // picturesName_ and the sprites when it is called, not now, so it follows later changes of the
    // pair. Copies count from 1: copy 1 is the original at index 0, copy 2 the changed picture at
    // index 1.
    auto fallback = setup->spriteLoader;
    setup->spriteLoader = [this, fallback](int story, const std::string& picture, int copy) {
      if (picture == picturesName_ && sessionSprites_[0] && copy >= 1 && copy <= 2)
        return sessionSprites_[copy - 1];
      return fallback ? fallback(story, picture, copy)
                      : StageResLoader::LoadPictureSprite(story, picture, copy);
    };
  }
  LoadPicture(name);
  // Has to follow LoadPicture, which clears the proposals and sets the picture name that the
  // pixel-to-unit conversion depends on.
  FindDifferences();
  return true;
}

// Compares the loaded pair and turns each difference found into a named proposal with an outline.
// Earlier proposals are dropped first, so running it again does not pile them up; accepted boxes
// stay.
void StageMakerFindDifferenceController::FindDifferences() {
  ClearProposals();
  if (!pictures_.Loaded()) {
    SetStatus("Load a picture pair first.", true);
    return;
  }
  const DifferenceFinder finder(finderSettings);
  const DifferenceFinderResult found = finder.Find(pictures_.original, pictures_.changed);
  // Reset before the early returns, so a failed or empty search does not keep the verdict of an
  // earlier one.
  pairDiffersEverywhere_ = false;
  listsDirty_ = true;
  if (!found.Ok()) {
    SetStatus("The differences cannot be found: " + found.error, true);
    return;
  }
  if (found.identical) {
    Log::Info("Difference finder on {}: the two pictures are the same", picturesName_);
    SetStatus("The two pictures are the same: the changed copy has no changes to find.", true);
    return;
  }
  pairDiffersEverywhere_ = found.differsAlmostEverywhere;
  // Starts with the names of the boxes on the picture. Each new name is added in the loop, so two
  // proposals from the same search cannot get the same one.
  std::vector<std::string> taken = TakenNames();
  const std::string typed = objNameInput ? objNameInput->GetText() : std::string();
  const std::string base =
      typed.find_first_not_of(' ') == std::string::npos ? kDefaultDifferenceName : typed;
  for (const FoundDifference& d : found.differences) {
    Proposal p;
    p.name = UniqueName(HiddenObjSpriteName(stageData->story_id, stageData->order_in_story, base),
                        taken);
    taken.push_back(p.name);
    p.area = d.tap;
    p.outline = MakeProposalOutline(d.tap);
    proposals_.push_back(std::move(p));
  }
  lastReport_ = fmt::format("{} {} proposed", found.differences.size(),
                            found.differences.size() == 1 ? "difference" : "differences");
  if (!found.specks.empty())
    lastReport_ += fmt::format("; {} {} ignored ({} px, under {} px each)", found.specks.size(),
                               found.specks.size() == 1 ? "speck" : "specks", found.speckPixels,
                               finderSettings.smallestRegion);
  Log::Info("Difference finder on {}: {}", picturesName_, lastReport_);
  // One status line has to serve, so the gravest news wins: a pair that differs almost everywhere,
  // then a picture name in use elsewhere, then the plain hint. The share is a fraction, so 0.42 is
  // logged as 42%.
  if (pairDiffersEverywhere_) {
    Log::Warning("Difference finder on {}: the proposals cover {:.0f}% of the picture",
                 picturesName_, found.coveredShare * 100);
    SetStatus(lastReport_ + ", but " + kDiffersEverywhere, true);
  } else if (const PictureNameClash clash = NameClash()) {
    SetStatus(lastReport_ + ". " + clash.text, true);
  } else {
    SetStatus(lastReport_ + ". Click a yellow box to accept it, or Accept all.");
  }
}

// Draws a proposal's box, converted from picture pixels to units. Without a proposal layer it
// returns nullptr and the proposal simply has no outline; it can still be accepted.
GameObject* StageMakerFindDifferenceController::MakeProposalOutline(const PixelRect& area) {
  GameObject* layer = proposalLayer.Get();
  if (!layer) return nullptr;
  const UnitRect u = ToUnits(area, PictureWidth(), PictureHeight());
  GameObject& box = layer->CreateChild("Proposal");
  box.SetLayer(outlineLayer);
  box.GetTransform().SetLocalPosition({u.x, u.y, -0.5f});
  box.GetTransform().SetLocalScale({u.w, u.h, 1});
  auto& outline = box.AddComponent<EditOutline>();
  outline.color = {1.f, 0.78f, 0.1f, 1};
  // No resize handle: a proposal becomes an editable box only once it is accepted.
  outline.showHandle = false;
  outline.thicknessPixels = 3;
  outline.camera = pictureCameras[0];
  return &box;
}

void StageMakerFindDifferenceController::ClearProposals() {
  for (Proposal& p : proposals_)
    if (GameObject* o = p.outline.Get()) GetWorld().Destroy(o);
  proposals_.clear();
  listsDirty_ = true;
}

// Names in use by the boxes on the picture and by the proposals still waiting; FindDifferences
// picks new names around them.
std::vector<std::string> StageMakerFindDifferenceController::TakenNames() const {
  std::vector<std::string> names;
  if (const StagePictureSetup* setup = pictureSetup.Get())
    for (const HiddenObject* o : setup->LiveHiddenObjects())
      if (o->ObjData()) names.push_back(o->ObjData()->sprite_name);
  for (const Proposal& p : proposals_) names.push_back(p.name);
  return names;
}

// Turns a proposal into a real difference and selects it. An index out of range, or a missing
// setup or picture data, leaves everything as it was.
void StageMakerFindDifferenceController::AcceptProposal(std::size_t index) {
  if (index >= proposals_.size() || !pictureSetup || !pictureData) return;
  // A copy, not a reference: the entry is erased two lines down while its area and name are still
  // needed. The erase also moves later proposals down by one, so indexes held from before are
  // stale.
  Proposal p = proposals_[index];
  if (GameObject* o = p.outline.Get()) GetWorld().Destroy(o);
  proposals_.erase(proposals_.begin() + static_cast<std::ptrdiff_t>(index));
  const UnitRect u = ToUnits(p.area, PictureWidth(), PictureHeight());
  auto record = std::make_shared<HiddenObjectData>();
  // In units, x and y are the centre of the box and the scale is its full width and height.
  record->x = u.x;
  record->y = u.y;
  record->scale_x = u.w;
  record->scale_y = u.h;
  record->sprite_name = p.name;
  if (HiddenObject* added = pictureSetup->AddHiddenObj(record); added && editTool)
    editTool->Select(added);
  MarkChanged();
}

void StageMakerFindDifferenceController::AcceptAllProposals() {
  while (!proposals_.empty()) AcceptProposal(0);
}

// Accepts the proposal under a point and says whether there was one. It returns right after
// accepting, since the list it walks has just changed.
bool StageMakerFindDifferenceController::AcceptProposalAt(Vec2 world) {
  const int w = PictureWidth(), h = PictureHeight();
  // Goes from the last proposal to the first, so the later one wins where boxes overlap. With
  // three proposals i is 2, 1, 0; testing before the decrement ends the loop without the unsigned
  // index wrapping, also when the list is empty.
  for (std::size_t i = proposals_.size(); i-- > 0;) {
    const UnitRect u = ToUnits(proposals_[i].area, w, h);
    // The area is measured from its centre: a box at x 2 with width 1 takes points from 1.5 to
    // 2.5, edges included.
    if (std::abs(world.x - u.x) <= u.w / 2 && std::abs(world.y - u.y) <= u.h / 2) {
      AcceptProposal(i);
      return true;
    }
  }
  // A tap on neither a box nor a proposal clears the selection.
  if (editTool) editTool->Select(nullptr);
  return false;
}

void StageMakerFindDifferenceController::DeleteSelected() {
  HiddenObject* selected = editTool ? editTool->Selected() : nullptr;
  if (!selected) {
    SetStatus("Select a difference first (click its box).", true);
    return;
  }
  // The name is copied and the tool deselected before the object is destroyed, so neither is left
  // reading a destroyed object.
  const std::string name = selected->ObjData() ? selected->ObjData()->sprite_name : std::string();
  editTool->Select(nullptr);
  GetWorld().Destroy(&selected->GetGameObject());
  SetStatus("Deleted " + name + ".");
  MarkChanged();
}

// Adds a box by hand under the given name, refusing one of only spaces or tabs. It starts 1 x 1
// unit large, which is 100 x 100 picture pixels, and is selected at once so it can be dragged into
// place.
void StageMakerFindDifferenceController::AddHiddenObj(const std::string& objName) {
  if (objName.find_first_not_of(" \t") == std::string::npos) {
    Log::Error("Hidden Obj name cannot be empty");
    SetStatus("Give the difference a name.", true);
    return;
  }
  if (!stageData || !pictureSetup) return;
  auto record = std::make_shared<HiddenObjectData>();
  record->scale_x = 1;
  record->scale_y = 1;
  record->sprite_name =
      HiddenObjSpriteName(stageData->story_id, stageData->order_in_story, objName);
  HiddenObject* added = pictureSetup->AddHiddenObj(record);
  if (InputField* field = objNameInput.Get()) {
    field->SetTextWithoutNotify("");
    field->DeactivateInputField();
  }
  if (added && editTool) editTool->Select(added);
  SetStatus(fmt::format("Added {}: drag its box onto the difference and its corner to fit it.",
                        record->sprite_name));
  listsDirty_ = true;
}

void StageMakerFindDifferenceController::OnStageChange(HiddenObject&, const HiddenObjectDataPtr&) {
  MarkChanged();
}

void StageMakerFindDifferenceController::MarkChanged() {
  hasUnsavedChanges = true;
  listsDirty_ = true;
  SetStatus("Unsaved changes: Save keeps them.");
}

void StageMakerFindDifferenceController::OnToggleDifferencesFlashAnimator() {
  if (DifferenceFlash* flash = differenceFlashAnimator.Get()) flash->SetEnabled(!flash->Enabled());
}

void StageMakerFindDifferenceController::OnSaveBtn() {
  // With no follow-up, SaveThen gets an empty function, which it tests for before calling.
  SaveThen(nullptr);
}

// Saves, then runs the follow-up, if there is one. A name clash refuses the save outright;
// replacing the stage's earlier pictures and saving with problems each need a "yes". On a refusal
// or a "no", the follow-up is dropped, so the screen stays on this stage.
void StageMakerFindDifferenceController::SaveThen(std::function<void()> then) {
  if (const PictureNameClash clash = NameClash()) {
    Log::Warning("Stage {}_{} not saved: picture name {} is taken by stage {}_{}",
                 stageData->story_id, stageData->order_in_story, stageData->picture_name,
                 clash.stage.story, clash.stage.order);
    SetStatus("Not saved. " + clash.text, true);
    Tell("Not saved. " + clash.text);
    return;
  }
  // A pair loaded over the stage that was here replaces its pictures and differences.
  if (!replaceConfirmed_ && !openedPicture_.empty() && pictures_.Loaded() && stageData &&
      picturesName_ == stageData->picture_name && sessionSprites_[0]) {
    // Reached only for a pair loaded in this session, since pictures read back from the authoring
    // folder have no session sprites. "Yes" sets the flag and starts SaveThen over; with the flag
    // set, the second pass skips this question and goes on to the problem check.
    Ask(
        fmt::format("Replace stage {}_{} ({}) with the pictures just loaded? Its earlier "
                    "pictures and differences are lost.",
                    stageData->story_id, stageData->order_in_story, openedPicture_),
        [this, then] {
          replaceConfirmed_ = true;
          SaveThen(then);
        },
        [this] {
          SetStatus(fmt::format("Not saved: stage {}_{} keeps its pictures.", stageData->story_id,
                                stageData->order_in_story),
                    true);
        });
    return;
  }
  const std::vector<MakerProblem> problems = Problems();
  if (problems.empty()) {
    Save();
    if (then) then();
    return;
  }
  std::string list;
  // Keeps the popup short: with 9 problems it lists 6 and adds "... and 3 more".
  for (std::size_t i = 0; i < problems.size() && i < 6; ++i) list += "\n" + problems[i].text;
  if (problems.size() > 6) list += fmt::format("\n... and {} more", problems.size() - 6);
  Ask(
      "Some differences have problems:" + list + "\nSave anyway?",
      [this, then] {
        Save();
        if (then) then();
      },
      [this] { SetStatus("Not saved: fix the problems listed, or save anyway.", true); });
}

// Writes the stage to the database in any run, and to the content folder and package only in an
// authoring run whose loaded pixels belong to this picture. It asks nothing; the questions are
// SaveThen's part.
void StageMakerFindDifferenceController::Save() {
  hasUnsavedChanges = false;
  StagePictureSetup* setup = pictureSetup.Get();
  // Comes before the store's Save below, which is handed the same pictureData.
  if (setup && pictureData) setup->SaveData();
  // A play time of zero or less counts as not set and is filled in from the stage's own rule, so
  // the row is not written without one.
  if (stageData && stageData->time_play_sec <= 0)
    stageData->time_play_sec = stageData->GetTimeToPlay();
  // Daily stages open by the calendar, never by stars (the content build refuses one that asks).
  if (stageData && stageData->IsDailyLevel()) stageData->star_require_to_unlock = 0;
  if (stageData) {
    SQLDatabaseWrapper::UpdateData(*stageData);
    // From now on this is the stage here: another pair loaded over it asks again.
    openedPicture_ = stageData->picture_name;
  }
  // The popup's text. If the content folder cannot be written it changes to say so, because the
  // database row has already been updated by then.
  std::string saved = "Stage Data saved!";
  if (auto store = Store(); store && stageData && pictureData && pictures_.Loaded() &&
                            picturesName_ == stageData->picture_name) {
    std::string error;
    if (store->Save(*stageData, *pictureData, pictures_, error)) {
      // The files behind these atlases have just changed, so the loaded copies of the story's, the
      // stage's and the thumbnail atlas are dropped.
      Graphics& graphics = Graphics::Of(GetWorld());
      graphics.UnloadAtlas(
          fmt::format("{}/AtlasStory_{}", StageResLoader::stageResFolder, stageData->story_id));
      graphics.UnloadAtlas(
          StageResLoader::StageAtlasPath(stageData->story_id, stageData->picture_name));
      graphics.UnloadAtlas("StageThumbnailAtlas");
      Log::Info("Stage {}_{} ({}) saved to {} and the package", stageData->story_id,
                stageData->order_in_story, stageData->picture_name, store->Folder().string());
      SetStatus(
          fmt::format("Saved {} to the content folder and the package.", stageData->picture_name));
    } else {
      Log::Error("Stage {}_{} not saved to the content folder: {}", stageData->story_id,
                 stageData->order_in_story, error);
      saved = "Stage data saved, but not to the content folder: " + error;
      SetStatus(saved, true);
    }
  }
  listsDirty_ = true;
  Tell(saved);
}

void StageMakerFindDifferenceController::OnPlayBtn() {
  CheckUnsavedChanges([this] {
    using Gameplay::GameFindDifferenceController;
    Ovix::View::Manager::Load(Gameplay::GAMEFINDDIFFERENCE_SCENE_NAME,
                              GameFindDifferenceController::SceneData(stageData));
  });
}

// Width in pixels, from the loaded pair if it belongs to this picture, otherwise from the first
// renderer's sprite. 0 means no picture, which FitCameras and Problems check for before they go
// on.
int StageMakerFindDifferenceController::PictureWidth() const {
  if (pictures_.Loaded() && stageData && picturesName_ == stageData->picture_name)
    return pictures_.original.width;
  const StagePictureSetup* setup = pictureSetup.Get();
  const SpriteRenderer* main = setup ? setup->pictureRenderers[0].Get() : nullptr;
  return main && main->sprite ? main->sprite->rect.w : 0;
}

// Picks its source just as PictureWidth does. Change the two together, or a width from one picture
// could meet a height from another.
int StageMakerFindDifferenceController::PictureHeight() const {
  if (pictures_.Loaded() && stageData && picturesName_ == stageData->picture_name)
    return pictures_.original.height;
  const StagePictureSetup* setup = pictureSetup.Get();
  const SpriteRenderer* main = setup ? setup->pictureRenderers[0].Get() : nullptr;
  return main && main->sprite ? main->sprite->rect.h : 0;
}

// Reads the box from its transform, not from its stored record, so lists and checks follow a box
// as it now stands.
UnitRect StageMakerFindDifferenceController::UnitsOf(const HiddenObject& object) const {
  const Vec3 p = object.GetTransform().LocalPosition();
  const Vec3 s = object.GetTransform().LocalScale();
  return {p.x, p.y, s.x, s.y};
}

// The boxes now on the picture, in pixels, as the check before saving takes them. A box without
// data gets an empty name.
std::vector<MakerDifference> StageMakerFindDifferenceController::Differences() const {
  std::vector<MakerDifference> out;
  const StagePictureSetup* setup = pictureSetup.Get();
  if (!setup) return out;
  const int w = PictureWidth(), h = PictureHeight();
  for (const HiddenObject* o : setup->LiveHiddenObjects())
    out.push_back(
        {o->ObjData() ? o->ObjData()->sprite_name : std::string(), ToPixels(UnitsOf(*o), w, h)});
  return out;
}

// Collects what is wrong with the boxes, for the list on screen and for the question before
// saving. Without a picture size there is nothing to measure against, so the result is empty.
std::vector<MakerProblem> StageMakerFindDifferenceController::Problems() const {
  const int w = PictureWidth(), h = PictureHeight();
  if (w <= 0 || h <= 0) return {};
  // Stays empty when no pixel pair is loaded for this picture, as there is then nothing to compare
  // inside the boxes.
  std::function<bool(const PixelRect&)> hasChange;
  if (pictures_.Loaded() && stageData && picturesName_ == stageData->picture_name) {
    const DifferenceFinder finder(finderSettings);
    // The finder is captured by value because the local one ends with this block, while the
    // function is called further down.
    hasChange = [this, finder](const PixelRect& area) {
      return !finder.ChangedBox(pictures_.original, pictures_.changed, area).Empty();
    };
  }
  std::vector<MakerProblem> problems;
  // Goes in first, so it is among the six problems SaveThen shows. It carries the picture's name,
  // not a box's.
  if (pairDiffersEverywhere_ && pictures_.Loaded() && stageData &&
      picturesName_ == stageData->picture_name)
    problems.push_back({picturesName_, "differs_everywhere",
                        fmt::format("{}: {}", picturesName_, kDiffersEverywhere)});
  for (MakerProblem& p :
       CheckBeforeSave(Differences(), w, h, hasChange, finderSettings.largestShare))
    problems.push_back(std::move(p));
  return problems;
}

// Looks for another stage using this picture name, in the catalogue and, in an authoring run, in
// the designers' list as well. Both are read afresh on each call. A stage without a picture name
// has no clash.
PictureNameClash StageMakerFindDifferenceController::NameClash() const {
  if (!stageData || stageData->picture_name.empty()) return {};
  std::vector<StagePlace> catalogue, designers;
  if (DataService* service = GameDatabase::Service())
    for (const StageDataPtr& row : service->GetAllStageData())
      if (row) catalogue.push_back({row->story_id, row->order_in_story, row->picture_name});
  if (const ContentEnvironment* environment = ContentEnvironment::Current();
      environment && !environment->authoringFolder.empty()) {
    std::string error;
    // A list that cannot be read is only logged; the check goes on with whatever was returned.
    designers = ReadDesignerStageList(environment->authoringFolder, error);
    if (!error.empty()) Log::Warning("Designer stages not read: {}", error);
  }
  return FindPictureNameClash(stageData->picture_name,
                              {stageData->story_id, stageData->order_in_story, {}}, catalogue,
                              designers);
}

// Sizes each picture camera so the whole picture fits, centred on the origin, at 100 pixels to a
// unit.
void StageMakerFindDifferenceController::FitCameras() {
  const float w = PictureWidth() / 100.f, h = PictureHeight() / 100.f;
  if (w <= 0 || h <= 0) return;
  for (const auto& ref : pictureCameras)
    if (Engine::Camera* camera = ref.Get()) {
      const RectF pixels = camera->PixelRect();
      // A view without height would divide by zero, so 1.5 stands in for its aspect.
      const float aspect = pixels.h > 0 ? pixels.w / pixels.h : 1.5f;
      // The size is half the visible height, so the larger need wins, plus a 3% margin. For a
      // picture of 1500 x 1000 pixels (15 x 10 units) in a square view, the height needs 5 and the
      // width 7.5, giving 7.725; in a view of aspect 1.5 both need 5, giving 5.15.
      camera->orthographicSize = std::max(h / 2, w / (2 * aspect)) * 1.03f;
      camera->GetTransform().SetPosition({0, 0, -10});
      if (PictureEditTool* tool = editTool.Get())
        tool->SetFittedView(camera->orthographicSize, {w, h});
    }
}

// Rebuilds the texts and box colours, but only after something set listsDirty_. The flag matters
// because Update calls this each frame and Problems may compare pixels and read the stage lists.
// Code that changes boxes, proposals or the selection must set it, or the screen stays out of
// date.
void StageMakerFindDifferenceController::RefreshLists() {
  if (!listsDirty_) return;
  listsDirty_ = false;
  const HiddenObject* selected = editTool ? editTool->Selected() : nullptr;
  if (Text* text = proposalsText.Get()) {
    std::string s;
    for (const Proposal& p : proposals_) {
      const UnitRect u = ToUnits(p.area, PictureWidth(), PictureHeight());
      s += fmt::format("{}   {:.2f} x {:.2f}\n", p.name, u.w, u.h);
    }
    text->SetText(!s.empty()           ? s
                  : pictures_.Loaded() ? "None left to accept."
                                       : "None. Load a picture pair to have them found.");
  }
  if (Text* text = differencesText.Get()) {
    std::string s;
    if (const StagePictureSetup* setup = pictureSetup.Get())
      for (const HiddenObject* o : setup->LiveHiddenObjects()) {
        const UnitRect u = UnitsOf(*o);
        s += fmt::format("{}{}   {:.2f} x {:.2f}\n", o == selected ? "> " : "",
                         o->ObjData() ? o->ObjData()->sprite_name : "?", u.w, u.h);
      }
    text->SetText(s.empty() ? "None yet." : s);
  }
  // Worked out once for both the box colours and the problem text, so the two agree.
  const std::vector<MakerProblem> problems = Problems();
  // Boxes read at a glance: blue when selected, red with a problem, green otherwise.
  if (const StagePictureSetup* setup = pictureSetup.Get())
    for (HiddenObject* o : setup->LiveHiddenObjects())
      if (auto* outline = o->GetGameObject().GetComponent<EditOutline>()) {
        const std::string name = o->ObjData() ? o->ObjData()->sprite_name : std::string();
        // Problems are matched to boxes by name, so boxes that share a name turn red together. A
        // selected box stays blue even with a problem, which then shows only in the text.
        const bool faulty = std::any_of(problems.begin(), problems.end(),
                                        [&](const MakerProblem& p) { return p.name == name; });
        outline->color = o == selected ? Color{0.16f, 0.5f, 1, 1}
                         : faulty      ? Color{0.9f, 0.15f, 0.12f, 1}
                                       : Color{0.2f, 0.85f, 0.35f, 1};
        outline->showHandle = o == selected;
      }
  if (Text* text = problemsText.Get()) {
    std::string s;
    for (const MakerProblem& p : problems) s += p.text + "\n";
    text->SetText(s.empty() ? "No problems." : s);
    text->color = s.empty() ? Color{0.2f, 0.55f, 0.25f, 1} : Color{0.78f, 0.16f, 0.12f, 1};
  }
}

// There is one status line, so the last call in a flow is the one that stays. The error flag only
// picks the colour.
void StageMakerFindDifferenceController::SetStatus(const std::string& text, bool error) {
  if (Text* status = statusText.Get()) {
    status->SetText(text);
    status->color = error ? Color{0.78f, 0.16f, 0.12f, 1} : Color{0.22f, 0.17f, 0.13f, 1};
  }
}

// Shows a yes/no popup. Callers return right after it and go on in one of the two functions, so
// those must hold copies of what they need, not references to the caller's locals.
void StageMakerFindDifferenceController::Ask(const std::string& text, std::function<void()> yes,
                                             std::function<void()> no) {
  Ovix::View::Manager::Add(POPUP_SCENE_NAME, PopupData(PopupType::YES_NO, text, yes, no));
}

void StageMakerFindDifferenceController::Tell(const std::string& text) {
  Ovix::View::Manager::Add(POPUP_SCENE_NAME, PopupData(PopupType::OK, text));
}

}  // namespace QuarvFindDifference::Common
