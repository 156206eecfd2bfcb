/*
 * Translates layout attributes into the values that display objects and tweens take. Placement is
 * read in one step and applied in another, so it can be kept or changed in between. Missing
 * attributes fall back to defaults, while those of a transition's target values stay unset.
 */
#include "core/booksystem/placement.hpp"

#include <map>

namespace daybook {
namespace {

using Curves = std::map<std::string, Easing>;

template <Easing In>
void addFamily(Curves& curves, const std::string& family) {
    curves["easeIn" + family] = In;
    curves["easeOut" + family] = easing::out<In>;
    curves["easeInOut" + family] = easing::inOut<In>;
    curves["easeOutIn" + family] = easing::outIn<In>;
}

/// The curve that a transition names; a straight one for any other name.
Easing easingx(const std::string& name) {
    Curves curves;
    addFamily<easing::inQuad>(curves, "");
    addFamily<easing::inBack>(curves, "Back");
    addFamily<easing::inElastic>(curves, "Elastic");
    addFamily<easing::inBounce>(curves, "Bounce");
    // The test comes first because indexing a map with an unknown name would insert an empty
    // entry.
    return curves.contains(name) ? curves[name] : easing::linear;
}

// The device margins are applied after "left" and "top" and so override them. Of two opposite
// margins the later one wins: bottom over top, right over left. With yMax at 300, a
// "fromdevicebottom" of 20 puts y at 280.
Vec2 positionOf(const XmlNode& xml, const Bounds& edges, Vec2 fallback) {
    Vec2 position{xml.number("left", fallback.x), xml.number("top", fallback.y)};
    if (const auto margin = xml.number("fromdevicetop"))
        position.y = edges.yMin + *margin;
    if (const auto margin = xml.number("fromdevicebottom"))
        position.y = edges.yMax - *margin;
    if (const auto margin = xml.number("fromdeviceleft"))
        position.x = edges.xMin + *margin;
    if (const auto margin = xml.number("fromdeviceright"))
        position.x = edges.xMax - *margin;
    return position;
}

} // namespace

Placement Placement::read(const XmlNode& itemXML, const Screen& screen, const Bounds& edges) {
    // An item is visible when "visible" is missing or 1; any other value hides it. An axis without
    // "left" or "top" takes its coordinate from the negated screen centre.
    return {.position = positionOf(itemXML, edges, -screen.center()),
            .anchor = {itemXML.number("anchorx", 0.5), itemXML.number("anchory", 0.5)},
            .scale = {itemXML.number("xscale", 1), itemXML.number("yscale", 1)},
            .rotation = itemXML.number("rotation", 0),
            .alpha = itemXML.number("alpha", 1),
            .visible = !itemXML.has("visible") || itemXML.number("visible") == 1,
            .blend = blendOf(itemXML)};
}

void Placement::applyTo(DisplayObject& object) const {
    object.position = position;
    object.anchor = anchor;
    object.scale = scale;
    object.rotation = rotation;
    object.alpha = alpha;
    object.visible = visible;
    object.blend = blend;
}

Vec2 leftTopOf(const XmlNode& xml) {
    return {xml.number("left", 0), xml.number("top", 0)};
}

// One of the two alone counts as no size at all.
std::optional<Size> sizeOf(const XmlNode& xml) {
    const auto width = xml.number("width");
    const auto height = xml.number("height");
    return width && height ? std::optional(Size{*width, *height}) : std::nullopt;
}

BlendMode blendOf(const XmlNode& xml) {
    constexpr std::pair<const char*, BlendMode> kModes[] = {
        {"add", BlendMode::Add}, {"multiply", BlendMode::Multiply}, {"screen", BlendMode::Screen}};
    // A missing or unknown "blend" matches no entry and ends as Normal.
    for (const auto& [name, mode] : kModes)
        if (xml.attribute("blend") == name)
            return mode;
    return BlendMode::Normal;
}

// The target values have no default here, so a missing attribute stays distinct from a given 0:
// without "alpha" none is set, whereas "0" asks for a fade to nothing. A missing "time" takes the
// tween's own default.
Tween createTransition(const XmlNode& transitionXML) {
    return {.x = transitionXML.number("x"),
            .y = transitionXML.number("y"),
            .xScale = transitionXML.number("xscale"),
            .yScale = transitionXML.number("yscale"),
            .rotation = transitionXML.number("rotation"),
            .alpha = transitionXML.number("alpha"),
            .time = Duration(transitionXML.number("time", Tween{}.time.count())),
            .delay = Duration(transitionXML.number("delay", 0)),
            .easing = easingx(transitionXML.attribute("transition", ""))};
}

} // namespace daybook
