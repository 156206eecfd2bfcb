// The game "time.clock": a full hour is spoken and written, and the child turns the hour hand to it and
// presses the check button. Angles are degrees clockwise from twelve o'clock.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.hpp"
#include "core/booksystem/sceneitems/simpletext.hpp"

namespace daybook::time {

class Clock : public GameAbstract {
public:
    explicit Clock(App& app) : GameAbstract(app, "time.clock") {}

private:
    struct Hand {
        Ref<Image> image;
        /// The hour that it shows, from 1 to 12.
        int pHour = 12;
        /// The sector that it was last turned into, counted from 0.
        std::optional<int> pLastHour;
        /// How far the finger is ahead of it.
        double pCurrentAngle = 0;
    };

    void build() override;
    void nextIteration() override;
    void checkResult() override;

    void buildHand(const XmlNode& xml);
    void takeNextHour();
    /// From 7 to 22.
    int askedHour() const { return pSolutions.at(pIndex - 1); }
    void repeatAudio();

    Hold onHandTouch();
    double angleOf(const Touch& touch) const;
    void grabHand(const Touch& touch);
    void turnHand(const Touch& touch);
    void releaseHand();
    void snapHandTo(int hour);

    std::vector<int> pSolutions{7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    /// How many of them are used up. A replay goes on from there.
    std::size_t pIndex = 0;
    Hand pHoursHand;
    Ref<SimpleText> pHourLabel;
};

} // namespace daybook::time
