/*
 * Drags, flings and taps a scroll view of 200 by 400 over content 2000 high, and checks where the
 * scroll comes to rest.
 */
#include "../bareengine.hpp"

#include "engine/widgets/scrollview.hpp"

namespace daybook {
namespace {

class Scrolling : public BareEngine {
protected:
    Scrolling() {
        view->bottomPadding = 50;
        view->content().addAt<Rect>({100, 1000}, Size{200, 2000});
        item->onTouch([this](const Touch& touch) {
            note("item")();
            // The item takes the touch first and hands it to the view once it has moved.
            if (touch.moved())
                view->takeOver(touch);
            return true;
        });
        // The item was added before the large rectangle, which would otherwise lie over it.
        item->toFront();
    }

    Ref<ScrollView> view = stage.addAt<ScrollView>({100, 200}, Size{200, 400});
    Ref<Rect> item = view->content().addAt<Rect>({100, 400}, Size{100, 100});
};

TEST_F(Scrolling, TakesOverAChildsTouchGlidesOnAndComesToRest) {
    down({100, 380});
    for (int y = 370; y > 200; y -= 40)
        move({100, y});
    EXPECT_EQ(notes, "item item");
    // Scrolling counts from the takeover at y = 370, not from the press at 380: 370 - 210 = 160.
    EXPECT_EQ(view->scroll(), 160);
    up({100, 210});
    engine.advance(3s);
    const double rest = view->scroll();
    EXPECT_GT(rest, 300);
    engine.advance(1s);
    EXPECT_EQ(view->scroll(), rest);
}

TEST_F(Scrolling, SpringsBackFromBothEndsAndHidesWhatIsOutside) {
    // Within the item, which reaches to y = 450, but below the view's edge at 400.
    tap({100, 420});
    EXPECT_EQ(notes, "");
    // The far end is 2000 of content plus 50 of padding less the view's 400.
    for (const auto& [end, pull] : {std::pair{0, 300}, {1650, -300}}) {
        view->scrollTo(end);
        down({10, 200});
        move({10, 200 + pull});
        EXPECT_NE(view->scroll(), end);
        up({10, 200 + pull});
        engine.advance(2s);
        EXPECT_NEAR(view->scroll(), end, 1e-6);
    }
}

} // namespace
} // namespace daybook
