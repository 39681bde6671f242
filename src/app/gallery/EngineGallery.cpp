/*
 * Builds the gallery scene: the pictures' world first, then the canvas.
 */
#include "app/gallery/EngineGallery.h"

#include "app/gallery/GalleryUi.h"
#include "app/gallery/GalleryWorld.h"

namespace App::Gallery {

void Build(Engine::Scene& scene) {
  BuildWorld(scene);
  BuildUi(scene);
}

}  // namespace App::Gallery
