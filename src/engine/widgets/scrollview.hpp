// A window onto a tall group, scrolled by a finger, with momentum and a soft stop at either end.
#pragma once

#include "engine/display/group.hpp"

namespace daybook {

/// Centred on its position. What scrolls goes into `content()`, whose origin is the window's top-left corner.
class ScrollView : public Group {
public:
    ScrollView(Engine& engine, Size window);

    /// Room left free above the content's origin and below its lowest edge.
    double topPadding = 0;
    double bottomPadding = 0;
    /// In place of the content's lowest edge.
    std::optional<double> scrollHeight;

    /// A finger has touched the view or moved it.
    Signal<> scrolled;

    Group& content() const { return *pContent; }
    /// How far the content has been moved up.
    double scroll() const { return pScroll; }
    void scrollTo(double scroll);

    /// Scrolls with a touch that began on something in the content.
    void takeOver(const Touch& touch);

    std::optional<Bounds> localBounds() const override { return Bounds::around({}, pWindow); }

private:
    void follow(const Touch& touch);
    void glide();
    void show(double scroll);
    /// How far `scroll` lies before the start (negative) or past the end.
    double overshoot(double scroll) const;

    Size pWindow;
    Ref<Group> pContent;
    double pScroll = 0;
    double pScrollLastFrame = 0;
    /// Content units a frame.
    double pSpeed = 0;
    double pFingerY = 0;
};

} // namespace daybook
