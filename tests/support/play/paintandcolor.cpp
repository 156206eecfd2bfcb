/*
 * Colours each drawing like its model: for every area it picks the paint of the model's colour and
 * taps a spot where a finger fits. The model and the drawing must list their areas in the same
 * order, because one index serves both. The turns go on until the overlay appears.
 */
#include "support/play/paintandcolor.hpp"

#include <algorithm>

namespace daybook {
namespace {

constexpr int kMostDrawings = 7;
constexpr double kFingerRadius = 28;
constexpr double kSearchStep = 8;

// Later areas lie over earlier ones, so a point shows this area only if its own mask lets it
// through and no later one does.
bool showsAt(const paintandcolor::PaintedDrawing& drawing, std::size_t area, Vec2 point) {
    const auto isThere = [point](const auto& each) { return each->mask.lets(point); };
    const auto& areas = drawing.pAreas;
    return isThere(areas[area]) && std::none_of(areas.begin() + area + 1, areas.end(), isThere);
}

// Tests eight points on a circle of radius 28, one every 45 degrees, and then the centre.
bool fitsFinger(const paintandcolor::PaintedDrawing& drawing, std::size_t area, Vec2 point) {
    for (int angle = 0; angle < 360; angle += 45)
        if (!showsAt(drawing, area, point + Vec2{kFingerRadius, 0}.rotated(angle)))
            return false;
    return showsAt(drawing, area, point);
}

} // namespace

Ref<paintandcolor::PaintedDrawing> drawingToColor(AppTest& test) {
    // The model is the first drawing found, and the one to colour is the second.
    return test.findAll<paintandcolor::PaintedDrawing>().at(1);
}

void pickPaint(AppTest& test, Color color) {
    for (const auto& paint : test.findAll("paint.png"))
        if (paint.as<Image>()->fill.color == color)
            return test.tap(paint);
    throw Error("No paint has the model's colour");
}

void tapArea(AppTest& test, std::size_t area) {
    const auto drawing = drawingToColor(test);
    const Bounds box = *drawing->localBounds();
    // Searches from the top left, row by row in steps of 8, and taps the first spot that fits. A
    // narrow gap between two steps can be missed.
    for (double y = box.yMin; y < box.yMax; y += kSearchStep)
        for (double x = box.xMin; x < box.xMax; x += kSearchStep)
            if (fitsFinger(*drawing, area, {x, y}))
                return test.tap(drawing->localToContent({x, y}));
    throw Error("{} is too small for a finger", drawing->pAreas[area]->name);
}

void copyTheModel(AppTest& test) {
    const auto model = test.findAll<paintandcolor::PaintedDrawing>().at(0);
    for (std::size_t area = 0; area < model->pAreas.size(); ++area) {
        pickPaint(test, model->pAreas[area]->fill.color);
        tapArea(test, area);
    }
}

void playPaintAndColor(JourneyTest& test) {
    for (int turn = 0; turn < kMostDrawings && test.overlay().empty(); ++turn) {
        const auto drawing = drawingToColor(test);
        test.snap("blank");
        copyTheModel(test);
        test.wait(1s);
        test.snap("painted");
        test.tap("checkbutton");
        // The turn is over when the drawing held since its start is gone, or when the overlay has
        // come.
        test.waitUntil([&] { return !drawing || !test.overlay().empty(); });
    }
    test.waitForVictory();
}

} // namespace daybook
