// The attributes of a layout item that say where and how it stands, and those of its named transitions.
#pragma once

#include "core/libs/xmlnode.hpp"
#include "engine/display/displayobject.hpp"
#include "engine/display/screen.hpp"

namespace daybook {

struct Placement {
    Vec2 position;
    Vec2 anchor{0.5, 0.5};
    Vec2 scale{1, 1};
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    BlendMode blend = BlendMode::Normal;

    /// The "fromdevice..." distances count from `edges`, given in canvas coordinates.
    static Placement read(const XmlNode& itemXML, const Screen& screen, const Bounds& edges);
    void applyTo(DisplayObject& object) const;
};

/// "left" and "top", each 0 when missing.
Vec2 leftTopOf(const XmlNode& xml);
/// "width" and "height", when both are given.
std::optional<Size> sizeOf(const XmlNode& xml);
BlendMode blendOf(const XmlNode& xml);

Tween createTransition(const XmlNode& transitionXML);

} // namespace daybook
