// Small helpers that every part of the app uses: colours from text, hit tests, images from data.
#pragma once

#include "core/libs/xmlnode.hpp"
#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"

namespace daybook {

/// From "#rrggbb" or "#rrggbbaa", with or without the "#"; transparent for no text. Throws for any other.
Color hex2rgb(const std::optional<std::string>& text = {});

/// In content coordinates. A point on an edge is outside.
bool isPointInside(Vec2 point, const Bounds& bounds);
bool isPointInside(Vec2 point, const Ref<DisplayObject>& object);

/// Whether their content bounds meet or touch; false when either is missing.
bool objectsOverlap(const Ref<DisplayObject>& a, const Ref<DisplayObject>& b);

/// That of the overlay, if one is showing.
std::string getCurrentSceneName(const Engine& engine);

/// The file `pathPrefix` + the node's text, sized by "width" and "height" and centred on "left" and "top".
Ref<Image> newImageFromXML(const XmlNode& node, const std::string& pathPrefix, Group& parent);

/// Throws for an empty name.
bool fileExists(const Engine& engine, const File& file);

} // namespace daybook
