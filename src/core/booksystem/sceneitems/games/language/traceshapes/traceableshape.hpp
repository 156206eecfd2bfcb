// A letter or figure to trace with a finger, from guide point to guide point. Only the next point shows. The
// ink is blue, turns green when its path is done, and turns red when the finger strays, after which the child
// is taken back to the last point passed. In editing mode it collects points and writes a shape file instead.
#pragma once

#include "core/booksystem/sceneitems/games/language/traceshapes/shapefile.hpp"
#include "core/libs/xmlnode.hpp"
#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"

namespace daybook::language {

struct TraceStyle {
    enum class Beckon { Pulse, Blink };

    Beckon beckon = Beckon::Pulse;
    bool turnsPoints = true;
    double inkWidth = 50;
    bool startsTracing = false;
    /// Whether a restart from a point that no stroke has left yet goes on to the point after it.
    bool skipsUntouchedPoint = false;
    Size editButtonSize{100, 100};
    Vec2 nextPathButton{-400, 0};
    Vec2 finishButton{-530, 0};
};

struct ShapeSource {
    XmlNode shape;
    /// Under the resource path, ending in "/".
    std::string shapesPath;
    XmlNode referencePoints;
    std::string resourcePath;
    Directory basePath = Directory::Resource;
    bool editing = false;
    TraceStyle style;
};

/// The payload of the event "traceableshape".
struct ShapeEvent {
    enum class Type { StartPath, ActivateNextPoint, PathCompleted, Completed, Wrong, EndEditing };
    enum class Cause { LiftedOutside = 1, MovedOutside, WrongWay };

    Type type;
    /// Only with `Type::Wrong`.
    std::optional<Cause> cause;
};

class TraceableShape : public Group {
public:
    static constexpr const char* kEventName = "traceableshape";
    static constexpr Color kInkColor{0, 0.5, 0.71};
    static constexpr Color kWrongColor{0.8, 0, 0};
    static constexpr Color kCompletedColor = Color::hex(0x1da70b);

    /// Throws an Error when a file of the shape is missing or damaged.
    TraceableShape(Engine& engine, const ShapeSource& source);

    /// Starts to listen to touches.
    void init();
    void startTracing() { activateNextPoint(); }
    void stopTracing() { pTouchListener.cancel(); }
    void restartShape() { restartShapeFromLastPoint(); }
    void destroy() { remove(); }

    const ShapeData& data() const { return pShapeData; }

private:
    struct GuidePoint {
        Ref<Image> image;
        /// How many marks the ink of its path had when it was last passed.
        std::optional<std::size_t> pKidsLinesNum;
    };

    struct Path {
        std::vector<GuidePoint> points;
        /// Its ink: a segment and a dot for each sample.
        std::vector<Ref<Shape>> pKidLines;

        void colorInk(Color color);
        /// Removes the marks from the one of that number on, counting from 1.
        void eraseInkFrom(std::size_t mark);
    };

    void buildGuidePoints(const ShapeSource& source);
    bool isCompleted() const { return pCurrentPath >= pPaths.size(); }
    Path& path() { return pPaths.at(pCurrentPath); }
    GuidePoint& point(std::size_t number) { return path().points.at(number - 1); }
    void send(ShapeEvent::Type type, std::optional<ShapeEvent::Cause> cause = {});

    void activateNextPoint();
    void deactivate(GuidePoint& guide);
    void beckon(DisplayObject& image, bool swelling);

    void onTouchPoint(const Touch& touch);
    void onTouchShape(const Touch& touch);
    void onTouchBackground(const Touch& touch);
    bool isPen(const Touch& touch) const;
    void noteLifting(const Touch& touch);
    void beginStroke(const Touch& touch);
    void extendStroke(Vec2 to);
    void checkDirection();

    void wrongTrace(ShapeEvent::Cause cause);
    void restartShapeFromLastPoint();

    void addEditButton(Vec2 at, Color color, Callback action);
    void addEditedPoint(Vec2 at);
    void onEditNextPath();
    void onFinishEditing();

    const TraceStyle pStyle;
    const bool pIsEditingPoints;
    ShapeData pShapeData;
    Ref<Rect> pBackground;
    Ref<Rect> pShape;
    Handle pTouchListener;
    Handle pPointTouchListener;

    std::vector<Path> pPaths;
    /// An index into `pPaths`.
    std::size_t pCurrentPath = 0;
    /// The active point's number in its path, from 1; 0 while none is active.
    std::size_t pCurrentPoint = 0;
    /// The moves drawn since that point became active.
    int pDirectionSamples = 0;
    bool pTracing;
    /// The samples of each stroke, the current one last.
    std::vector<std::vector<Vec2>> pKidPaths;
    /// The finger that began the stroke, while it is down.
    std::optional<int> pPenFinger;
};

} // namespace daybook::language
