// The countryside that scrolls past the race in layers, the far ones slower, with its start and finish lines.
#pragma once

#include "engine/display/group.hpp"

namespace daybook::bikerace {

class Landscape : public Group {
public:
    explicit Landscape(Engine& engine);

    /// By one frame.
    void scroll();
    bool isPastFinish(Vec2 point) const;

private:
    struct Layer {
        Ref<Group> group;
        /// As a share of the world's speed.
        double pSpeed;
    };

    Group& addLayer(double speed);
    /// `place` counts tiles from the one that is on the screen at the start.
    Ref<DisplayObject> addTile(Group& layer, const char* file, int place);

    std::vector<Layer> pLayers;
    Ref<DisplayObject> pFinishLineImage;
};

} // namespace daybook::bikerace
