#include "core/booksystem/sceneitems/games/language/traceshapes/traceableshape.hpp"

#include "core/booksystem/sceneitems/games/language/traceshapes/direction.hpp"
#include "core/booksystem/sceneitems/games/language/traceshapes/traceableshape_snorvels.hpp"
#include "core/libs/xmltext.hpp"
#include "support/play/trace.hpp"

namespace daybook::language {
namespace {

using enum ShapeEvent::Type;
using enum ShapeEvent::Cause;
using testing::ElementsAre;
using testing::IsEmpty;

/// A T: down the stem by way of its middle, then along the bar.
class TraceableShapeTest : public AppTest {
protected:
    static constexpr Vec2 kTop{0, -200}, kMiddle{0, 0}, kFoot{0, 200};
    static constexpr Vec2 kBarLeft{-150, -200}, kBarRight{150, -200}, kOutside{250, 100};

    void build(TraceStyle style = {}, bool editing = false) {
        writeResource("books/night/trace/shapes/T.json", R"({"mask": "maskT.png", "paths": [
            [{"x": 0, "y": -200}, {"x": 0, "y": 0}, {"x": 0, "y": 200}],
            [{"x": -150, "y": -200}, {"x": 150, "y": -200}]]})");
        const XmlNode xml = ParseXmlText(R"(<shape id="T" width="680" height="660"/><points>
            <progresspoint width="60" height="60">trace/arrow.png</progresspoint>
            <endpoint>trace/goal.png</endpoint></points>)");
        shape = engine().stage().addAt<TraceableShape>(
            screenCenter(), ShapeSource{xml.child("shape"), "trace/shapes/", xml.child("points"),
                                        "books/night/", Directory::Resource, editing, style});
        shape->on(TraceableShape::kEventName, [this](const Event& event) {
            events.push_back(event.as<ShapeEvent>()->type);
            if (events.back() == Wrong)
                causes.push_back(*event.as<ShapeEvent>()->cause);
        });
        shape->init();
        if (!editing)
            shape->startTracing();
    }

    Vec2 at(Vec2 local) { return shape->localToContent(local); }
    Vec2 activePoint() { return activeGuidePoint(*this)->position; }
    std::size_t segments(Color color) {
        auto lines = findAll<Line>();
        std::erase_if(lines, [&](const auto& line) { return line->stroke.color != color; });
        return lines.size();
    }

    Ref<TraceableShape> shape;
    std::vector<ShapeEvent::Type> events;
    std::vector<ShapeEvent::Cause> causes;
};

TEST_F(TraceableShapeTest, EachPathNeedsAStrokeThatBeginsOnItsFirstPoint) {
    build();
    EXPECT_DOUBLE_EQ(activeGuidePoint(*this)->rotation, 90);
    drag(at(kMiddle), at(kTop));
    EXPECT_THAT(events, IsEmpty());

    down(at(kTop));
    move(at(kFoot), 20);
    move(at(kBarLeft));
    up();
    EXPECT_THAT(events, ElementsAre(StartPath, ActivateNextPoint, ActivateNextPoint, PathCompleted));
    EXPECT_EQ(segments(TraceableShape::kCompletedColor), findAll<Line>().size());
    EXPECT_EQ(findAll<Circle>().size(), findAll<Line>().size()) << "a dot at each sample, and none before";

    events.clear();
    traceShape(*this);
    drag(at(kTop), at(kOutside));
    EXPECT_THAT(events, ElementsAre(StartPath, ActivateNextPoint, Completed));
}

TEST_F(TraceableShapeTest, ALiftedFingerMayGoOnAndARestingHandDoesNoHarm) {
    build();
    down(at(kOutside), 1);
    down(at(kTop));
    move(at(kOutside + Vec2{5, 5}), 1, 1);
    up(1);
    move(at({0, -100}), 4);
    up();

    down(at({0, -90}), 2);
    move(at(kFoot), 15, 2);
    EXPECT_THAT(causes, IsEmpty());
    EXPECT_EQ(events.back(), PathCompleted);
}

TEST_F(TraceableShapeTest, AnotherFingerMayGoOnAfterTheFirstSlippedOffThePaper) {
    build();
    drag(at(kTop), at({0, -400}), 1);
    down(at(kTop), 1);
    move(at(kFoot), 20, 1);
    EXPECT_EQ(events.back(), PathCompleted);
}

TEST_F(TraceableShapeTest, StrayingGoesBackToTheLastPointPassed) {
    build();
    drag(at(kTop), at({200, -50}));
    EXPECT_GT(segments(TraceableShape::kWrongColor), 0U);
    events.clear();
    wait(1100ms);
    EXPECT_EQ(activePoint(), kTop);
    EXPECT_THAT(findAll<Line>(), IsEmpty());
    EXPECT_THAT(events, IsEmpty());

    down(at(kTop));
    move(at({0, 100}), 6);
    driver().up(at(kOutside));
    wait(1100ms);
    EXPECT_EQ(activePoint(), kMiddle);
    EXPECT_EQ(segments(TraceableShape::kInkColor), 3U);
    EXPECT_EQ(findAll<Line>().size(), 3U);
    EXPECT_EQ(events.back(), ActivateNextPoint);
    EXPECT_THAT(causes, ElementsAre(MovedOutside, LiftedOutside));
}

TEST_F(TraceableShapeTest, TheWrongWayCountsFromTheThirtySecondMove) {
    build();
    down(at(kTop));
    move(at({0, -262}), 31);
    EXPECT_THAT(causes, IsEmpty());
    move(at({0, -264}));
    EXPECT_THAT(causes, ElementsAre(WrongWay));
}

TEST_F(TraceableShapeTest, FinishingWhileTheInkIsRedStaysFinished) {
    build();
    traceStroke(*this);
    drag(at(kBarLeft), at({-150, 0}));
    tap(at(kBarRight));
    wait(2s);
    EXPECT_THAT(causes, ElementsAre(MovedOutside));
    EXPECT_EQ(events.back(), Completed);
    EXPECT_FALSE(activeGuidePoint(*this));
}

TEST_F(TraceableShapeTest, TheVariantBlinksAndTracesFromTheStart) {
    build(kSnorvelsStyle);
    wait(250ms);
    EXPECT_NEAR(activeGuidePoint(*this)->alpha, 0.5, 0.1);
    EXPECT_EQ(activeGuidePoint(*this)->rotation, 0);

    tap(at(kOutside));
    wait(1200ms);
    EXPECT_EQ(activePoint(), kMiddle);
    drag(at(kMiddle), at({0, 100}));
    EXPECT_EQ(findAll<Line>().at(0)->stroke.width, 20);
}

TEST_F(TraceableShapeTest, EditingWritesAFileThatCanBeRead) {
    build({}, true);
    const TraceStyle style;
    for (const Vec2 place : {kTop, kOutside, kFoot, style.nextPathButton, style.nextPathButton, kBarLeft,
                             style.nextPathButton, style.finishButton})
        tap(at(place));
    EXPECT_THAT(events, ElementsAre(EndEditing));
    const ShapeData written = readShapeFile(engine().files(), {"T.json", Directory::Documents});
    EXPECT_EQ(written.mask, "maskT.png");
    EXPECT_THAT(written.paths, ElementsAre(ElementsAre(kTop, kFoot), ElementsAre(kBarLeft)));
}

TEST(StrokeDirection, IsWrongOnlyBeyondARightAngle) {
    const struct {
        int samples;
        Vec2 step, expected;
        bool isWrong;
    } cases[] = {{11, {-1, 0}, {1, 0}, true},  {10, {-1, 0}, {1, 0}, false}, {11, {0, 1}, {1, 0}, false},
                 {11, {-1, 50}, {1, 0}, true}, {11, {6, 1}, {6, -1}, false}, {11, {0, 0}, {-1, 0}, false}};
    for (const auto& each : cases) {
        std::vector<Vec2> stroke;
        for (int i = 0; i < each.samples; ++i)
            stroke.push_back(each.step * i);
        EXPECT_EQ(headsAway(stroke, each.expected), each.isWrong) << "case " << &each - cases;
    }
}

} // namespace
} // namespace daybook::language
