// One app in a real window, with its sound, played by touches through every scene at its busiest.
#pragma once

#include "bench/meter.hpp"
#include "specialgames/deredadovevi/kitchentest.hpp"
#include "support/play/everygame.hpp"

namespace daybook::bench {

class Tour : public kitchen::KitchenTest {
public:
    Tour(Window& window, Meter& meter);

    /// From the splashes, through every game and the album, to the main menu. With `games` named, only those
    /// are played. Throws when anything goes wrong on the way.
    void go(const std::vector<std::string>& games);

private:
    void TestBody() override {}

    void chooseLanguage();
    void play(const PlayThrough& game);
    void cookEverywhere();
    void cook(const std::string& icon, const char* station, const std::function<void()>& work);
    void stirPot();
    void leafThroughAlbum();
    void rest();

    Meter& pMeter;
};

} // namespace daybook::bench
