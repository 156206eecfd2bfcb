// The item "progressbar": an upright bar that fills as a game's turns are won, with a burst of stars at each
// step. It is full until its first `reset` or `update`.
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.hpp"

namespace daybook {

class ProgressBar : public SceneItemAbstract, public Resettable {
public:
    enum class Stars { Shown, Hidden };

    explicit ProgressBar(App& app, Stars stars = Stars::Shown)
        : SceneItemAbstract(app, "progressbar"), pShowParticles(stars == Stars::Shown) {}

    void reset() override;
    void update(double iteration = 1, double maxIterations = 1);
    /// Adds to the level, without stars.
    void updatePercent(double percent);
    /// Also cancels every tween of the app.
    void destroy() override;

    /// The fill; its vertical scale is the level.
    Ref<Rect> pBar;

private:
    Ref<Group> makeDisplayGroup(Group& parent) override { return parent.add<Group>(); }
    void build() override;
    void fillTo(double level);

    bool pShowParticles;
};

/// An empty bar of the usual size, centred on `position`, for a game that has none in a layout.
Ref<ProgressBar> newProgressBar(App& app, Group& parent, Vec2 position,
                                ProgressBar::Stars stars = ProgressBar::Stars::Shown);

} // namespace daybook
