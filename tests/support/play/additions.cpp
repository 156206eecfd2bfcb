#include "support/play/additions.hpp"

namespace daybook {

std::vector<int> readNumerals(JourneyTest& t) {
    constexpr std::string_view kPrefix = "addition/number";
    std::vector<int> numerals;
    for (const auto& image : t.findAll<Image>())
        if (const auto at = image->name.find(kPrefix); at != std::string::npos)
            numerals.push_back(std::stoi(image->name.substr(at + kPrefix.size())));
    return numerals;
}

std::string padButton(int number) {
    return fmt::format("addition/button{}.png", number);
}

void startAdditions(JourneyTest& t) {
    t.wait(1300ms);
    t.snap("veiled");
    t.tap("playbutton_big.png");
    t.waitUntil([&] { return readNumerals(t).size() == 2; }, 2s, "the first sum");
}

void playAdditions(JourneyTest& t) {
    startAdditions(t);
    for (int round = 1; round <= 10 && t.overlay().empty(); ++round) {
        const auto addends = readNumerals(t);
        t.snap("asked");
        t.tap(padButton(addends.at(0) + addends.at(1)));
        t.wait(600ms);
        t.snap("answered");
        t.waitUntil([&] { return readNumerals(t).size() == 2 || !t.overlay().empty(); }, 5s, "the next sum");
    }
    t.waitForVictory();
}

} // namespace daybook
