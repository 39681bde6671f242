#pragma once
// Builds the "StageMakerFindDifference" scene: the maker's controller and canvas (a panel of
// inputs and buttons on the left, the two picture frames and the lists of proposals, differences
// and problems on the right), the picture stage in edit mode and its two cameras.
namespace Engine {
class Scene;
}

namespace QuarvFindDifference::Common {

void BuildStageMakerScene(Engine::Scene& scene);

}  // namespace QuarvFindDifference::Common
