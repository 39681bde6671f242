/*
 * Builds matching pairs of picture and camera: the camera's mask must be given the same layer as
 * its picture copy, or that copy is not drawn.
 */
#include "round/PictureCopyObjects.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "round/RoundLayers.h"

namespace QuarvFindDifference::Gameplay {

using namespace Engine;

GameObject& PictureCopy(Scene& scene, const char* name, int layer) {
  GameObject& picture = scene.CreateObject(name);
  picture.SetLayer(layer);
  picture.AddComponent<SpriteRenderer>();
  GameObject& hitbox = picture.CreateChild("Hitbox");
  hitbox.SetLayer(kPuzzleItemLayer);
  hitbox.GetTransform().SetLocalPosition({0, 0, 1});  // behind the differences
  // The box is a child of the picture, so its unit size grows with the picture's scale.
  hitbox.AddComponent<BoxCollider2D>().size = {1, 1};
  return picture;
}

Camera& PictureCamera(Scene& scene, const char* name, int pictureLayer, float depth,
                      Color background, float orthographicSize) {
  GameObject& object = scene.CreateObject(name);
  object.GetTransform().SetPosition({0, 0, -10});
  auto& camera = object.AddComponent<Camera>();
  // Two layer bits keep the other copy out of this view while the items on the puzzle layer appear
  // in both.
  camera.cullingMask = LayerBit(pictureLayer) | LayerBit(kPuzzleItemLayer);
  camera.backgroundColor = background;
  camera.depth = depth;
  camera.orthographicSize = orthographicSize;
  return camera;
}

}  // namespace QuarvFindDifference::Gameplay
