/*
 * Turns layout text into colours and images, and answers yes-or-no questions about points, objects
 * and files. The functions keep no state, and bad input ends in an `Error` instead of a default
 * value. Missing objects count as not hit.
 */
#include "core/coreinit.hpp"

#include "engine/engine.hpp"
#include "engine/scene/scenemanager.hpp"

#include <charconv>

namespace daybook {

Color hex2rgb(const std::optional<std::string>& text) {
    if (!text)
        return kTransparent;
    std::string digits = *text;
    std::erase(digits, '#');
    if (digits.size() == 6)
        digits += "ff";

    unsigned rgba = 0;
    const char* end = digits.data() + digits.size();
    // `from_chars` stops at the first character that is no hex digit, so a pointer short of the
    // end means a stray one. The length check keeps the number within 32 bits and also refuses an
    // empty string, which is not the same as no text.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
        throw Error("Not a colour: \"{}\"", *text);
    // The last two digits are the alpha: "#ff800080" gives 0xff8000 and 128 / 255, about 0.5.
    return Color::hex(rgba >> 8, (rgba & 0xff) / 255.0);
}

bool isPointInside(Vec2 point, const Bounds& bounds) {
    return bounds.xMin < point.x && point.x < bounds.xMax && bounds.yMin < point.y && point.y < bounds.yMax;
}

bool isPointInside(Vec2 point, const Ref<DisplayObject>& object) {
    return object && isPointInside(point, object->contentBounds());
}

bool objectsOverlap(const Ref<DisplayObject>& a, const Ref<DisplayObject>& b) {
    return a && b && a->contentBounds().overlaps(b->contentBounds());
}

std::string getCurrentSceneName(const Engine& engine) {
    return engine.scenes().overlayName().value_or(engine.scenes().sceneName());
}

Ref<Image> newImageFromXML(const XmlNode& node, const std::string& pathPrefix, Group& parent) {
    return parent.addAt<Image>({node.number("left", 0), node.number("top", 0)}, pathPrefix + node.text(),
                               Size{node.requireNumber("width"), node.requireNumber("height")});
}

bool fileExists(const Engine& engine, const File& file) {
    if (file.name.empty())
        throw Error("fileName is missing");
    return engine.files().exists(file);
}

} // namespace daybook
