#include "specialgames/common/onlooker.hpp"

#include "core/displayextensions/edges.hpp"
#include "core/spineobject.hpp"

namespace daybook {

void addOnlooker(const AppScene& scene, const std::string& images, Vec2 paws) {
    const Vec2 position = canvasOrigin(scene.app()) + paws;
    newSpineObject(scene.view(), {.skeletonFile = images + "onlooker.json", .position = position})
        ->standUpright();
}

} // namespace daybook
