/*
 * Adds a standing Spine figure to the scene's own view, where a canvas point is right only once
 * the canvas's origin is added.
 */
#include "specialgames/common/onlooker.hpp"

#include "core/displayextensions/edges.hpp"
#include "core/spineobject.hpp"

namespace daybook {

void addOnlooker(const AppScene& scene, GameFolder gameFolder, Vec2 paws) {
    const Vec2 position = canvasOrigin(scene.app()) + paws;
    newSpineObject(scene.view(), {.skeletonFile = gameFolder.image("onlooker.json"), .position = position})
        ->standUpright();
}

} // namespace daybook
