#pragma once
// The tiles of the story map and the daily list, built in code: a framed thumbnail, the level or
// day caption, three star slots, and the padlock, "missed" and requirement marks. Tiles stretch
// with their grid cell; everything inside is placed in fractions of the tile.
namespace Engine {
class GameObject;
}

namespace StageTileTemplates {

// A StageSelectItem on `root`.
void BuildStageTile(Engine::GameObject& root);
// A DailyStageSelectItem on `root`.
void BuildDailyTile(Engine::GameObject& root);

}  // namespace StageTileTemplates
