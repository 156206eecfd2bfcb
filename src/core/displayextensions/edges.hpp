// The design canvas on the screen, and placing things on it a margin inside the edges that are visible.
#pragma once

#include "engine/display/displayobject.hpp"

namespace daybook {

class App;

/// Where the canvas's top-left corner lies, in content coordinates.
Vec2 canvasOrigin(const App& app);
/// The part of the canvas that is seen between the side bars, in canvas coordinates.
Bounds visibleCanvas(const App& app);

void fromDeviceTop(const App& app, DisplayObject& object, double margin);
void fromDeviceBottom(const App& app, DisplayObject& object, double margin);
void fromDeviceLeft(const App& app, DisplayObject& object, double margin);
void fromDeviceRight(const App& app, DisplayObject& object, double margin);

} // namespace daybook
