/*
 * Places objects relative to the visible part of the design canvas, which is centred on the
 * screen. Every `fromDevice` function sets one coordinate of the object's position and leaves the
 * other alone. That position is in canvas coordinates, so the object's parent must have its origin
 * at `canvasOrigin`.
 */
#include "core/displayextensions/edges.hpp"

#include "core/app.hpp"
#include "engine/engine.hpp"

namespace daybook {

Vec2 canvasOrigin(const App& app) {
    return app.engine().screen().center() - kDesignCanvas.center();
}

Bounds visibleCanvas(const App& app) {
    // The correction counts once for each side: a screen 1000 wide with a correction of 100 shows
    // 800.
    const Screen& screen = app.engine().screen();
    return Bounds::around(kDesignCanvas.center(),
                          {screen.width() - 2 * app.gWideScreenCorrection, screen.height()});
}

void fromDeviceTop(const App& app, DisplayObject& object, double margin) {
    object.position.y = visibleCanvas(app).yMin + margin;
}

void fromDeviceBottom(const App& app, DisplayObject& object, double margin) {
    object.position.y = visibleCanvas(app).yMax - margin;
}

void fromDeviceLeft(const App& app, DisplayObject& object, double margin) {
    object.position.x = visibleCanvas(app).xMin + margin;
}

void fromDeviceRight(const App& app, DisplayObject& object, double margin) {
    object.position.x = visibleCanvas(app).xMax - margin;
}

} // namespace daybook
