/*
 * Builds the scenery as layers of canvas-wide tiles and scrolls it by shifting whole layers, each
 * by its own share of the world's speed. The tiles keep their places within a layer, so a tile's
 * place on the screen follows from how far its layer has moved.
 */
#include "specialgames/bikerace/landscape.hpp"

#include "core/app.hpp"
#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"
#include "engine/render/renderer.hpp"
#include "specialgames/bikerace/names.hpp"
#include "specialgames/bikerace/rules.hpp"

namespace daybook::bikerace {
namespace {

struct Strip {
    const char* file;
    int tiles;
    double speed;
};
// These run from back to front, as later layers are added over earlier ones. When the front one
// has moved six canvas widths, to the finish, the third has moved 4.2 and the first 0.6, so every
// strip still has tiles to show.
constexpr Strip kStrips[] = {
    {"layer4.png", 7, 0.1},
    {"layer3.png", 7, 0.5},
    {"layer2.png", 7, 0.7},
    {"layer1.png", 8, 1},
};
constexpr const char* kLineFile = "finishline.png";
constexpr int kTilesToFinish = 6;

} // namespace

Landscape::Landscape(Engine& engine) : Group(engine) {
    for (const Strip& strip : kStrips) {
        Group& layer = addLayer(strip.speed);
        for (int place = 0; place < strip.tiles; ++place)
            addTile(layer, strip.file, place);
    }
    // The lines move at the full speed of the front strip, so they stay fixed to its ground.
    Group& lines = addLayer(1);
    addTile(lines, kLineFile, 0);
    pFinishLineImage = addTile(lines, kLineFile, kTilesToFinish);
    // Long off the screen after the start, the line would be let go and made again as the finish comes in.
    engine.renderer().prepare(*pFinishLineImage);
}

Group& Landscape::addLayer(double speed) {
    pLayers.push_back({add<Group>(), speed});
    // This returns the group itself and not its entry in `pLayers`, which may move when the vector
    // grows.
    return *pLayers.back().group;
}

Ref<DisplayObject> Landscape::addTile(Group& layer, const char* file, int place) {
    // Place 0 is centred on the screen and place 6 lies six canvas widths to the right of it.
    const Vec2 at = engine().screen().center() + Vec2{place * kDesignCanvas.width, 0};
    return layer.addAt<Image>(at, kFolder.image(file), kDesignCanvas);
}

void Landscape::scroll() {
    for (const Layer& layer : pLayers)
        layer.group->position.x -= layer.pSpeed * kWorldSpeed;
}

bool Landscape::isPastFinish(Vec2 point) const {
    // Scrolling moves the layer and not the line's own position, so the line's transform to
    // content coordinates is what tells where it is now.
    return hasCrossed(point, pFinishLineImage->localToContent());
}

} // namespace daybook::bikerace
