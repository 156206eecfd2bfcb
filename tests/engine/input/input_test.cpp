/*
 * Checks which objects a touch reaches and in what order, and how dragging and tapping build on
 * that. Tests report touches at content positions through the fixture, which steps the engine
 * after each one, and listeners leave their names in notes for comparison.
 */
#include "../bareengine.hpp"

#include "engine/input/drag.hpp"

namespace daybook {
namespace {

class Touches : public BareEngine {
protected:
    Ref<Rect> addBox(Group& parent, Vec2 at, const std::string& name) {
        auto box = parent.addAt<Rect>(at, Size{100, 100});
        box->onTouch(note(name));
        return box;
    }
};

TEST_F(Touches, VisitFromTheTopThroughParentsToTheAppUntilConsumed) {
    auto below = addBox(stage, {0, 0}, "below");
    auto group = stage.add<Group>();
    group->onTouch(note("group"));
    addBox(*group, {0, 0}, "back");
    addBox(*group, {0, 0}, "front");
    stage.listen(engine.input().touched, note("app"));
    down({0, 0});
    // A parent follows the first of its children that is hit and is not visited again after the
    // others.
    EXPECT_EQ(takeNotes(), "front group back below app");

    // Returning true consumes the touch, so nothing after the group hears of it.
    group->onTouch([] { return true; });
    move({1, 1});
    EXPECT_EQ(takeNotes(), "front group");
}

TEST_F(Touches, MissWhatIsHiddenOutsideItsShapeOrMaskedAway) {
    addBox(stage, {0, 0}, "invisible")->visible = false;
    addBox(stage, {0, 0}, "transparent")->alpha = 0;
    stage.add<TouchArea>(Size{100, 100})->onTouch(note("area"));
    stage.add<Circle>(50)->onTouch(note("circle"));
    const std::vector<Vec2> corner{{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}};
    stage.add<Polygon>(corner)->onTouch(note("polygon"));
    auto masked = addBox(stage, {0, 0}, "masked");
    const Bitmap whiteThenBlack{2, 1, {255, 255, 255, 255, 0, 0, 0, 255}};
    masked->mask = {.image = engine.textures().fromBitmap(whiteThenBlack), .scale = {50, 100}};

    // This point lies 64 from the centre, outside the circle's 50, in the polygon's missing
    // quarter and on the black half of the mask. Only the plain area is left.
    down({45, 45});
    EXPECT_EQ(takeNotes(), "area");
    move({-10, 10});
    EXPECT_EQ(takeNotes(), "masked polygon circle area");
}

TEST_F(Touches, EachFingerDragsItsOwnObjectWhateverTheParentsScale) {
    auto table = stage.add<Group>();
    table->setScale(2);
    auto a = table->addAt<Rect>({100, 100}, Size{50, 50});
    auto b = table->addAt<Rect>({300, 100}, Size{50, 50});
    makeDraggable(*a, {.onDrop = note("a")});
    makeDraggable(*b, {.onDrop = note("b")});
    // Finger 7 lands on nothing, and its release must not drop what the others hold.
    down({900, 900}, 7);
    down({210, 200}, 1);
    down({600, 200}, 2);
    move({610, 200}, 1);
    move({600, 600}, 2);
    // At scale 2, finger 1 moves 400 units on the stage but 200 in the table, taking the box from
    // 100 to 300.
    EXPECT_EQ(a->position, Vec2(300, 100));
    EXPECT_EQ(b->position, Vec2(300, 300));
    up({600, 600}, 7);
    up({0, 0}, 2);
    EXPECT_EQ(notes, "b");
    EXPECT_TRUE(a->hasFocus());
}

TEST_F(Touches, AHandRestingOnAnObjectYieldsToTheNextFinger) {
    auto box = stage.add<Rect>(Size{100, 100});
    makeDraggable(*box, {});
    down({0, 0}, 1);
    down({10, 10}, 2);
    move({20, 0}, 1);
    move({110, 10}, 2);
    // The second finger took over at (10, 10) and moved 100. The first one's move counts for
    // nothing.
    EXPECT_EQ(box->position, Vec2(100, 0));
}

TEST_F(Touches, MovesMergeToOneAFrame) {
    std::vector<double> lengths;
    makeDraggable(*stage.add<Rect>(Size{100, 100}),
                  {.onMove = [&](double length) { lengths.push_back(length); }});
    down({0, 0});
    // Reported straight to the input without a step between, so all 33 fall within one frame and
    // give a single move of length 33.
    for (int x = 1; x <= 33; ++x)
        engine.input().reportTouch(Touch::Phase::Moved, {x, 0});
    engine.step();
    EXPECT_THAT(lengths, testing::ElementsAre(33));
}

TEST_F(Touches, ATapIsAReleaseNearItsPressOnWhatWasAlreadyThere) {
    auto box = stage.add<Rect>(Size{400, 400});
    box->onTap(note("tap"));
    down({0, 0});
    up({100, 0});
    EXPECT_EQ(notes, "");

    down({0, 0});
    // The cover appears during the press and lies on top at release. The tap still belongs to the
    // box, and the five seconds do not matter.
    box->onTouch([&] { stage.add<Rect>(Size{400, 400})->swallowTouches(); });
    engine.advance(5s);
    up({10, 0});
    EXPECT_EQ(notes, "tap");
}

TEST_F(Touches, AnObjectRemovedOnTheWayIsPassedOver) {
    auto below = addBox(stage, {0, 0}, "below");
    auto above = addBox(stage, {0, 0}, "above");
    // The handler takes the focus and then removes both boxes mid-delivery. Neither the box below
    // nor the later release may add a note.
    above->onTouch([=](const Touch& touch) {
        above->takeFocus(touch);
        above->remove();
        below->remove();
    });
    tap({0, 0});
    EXPECT_EQ(notes, "above");
}

} // namespace
} // namespace daybook
