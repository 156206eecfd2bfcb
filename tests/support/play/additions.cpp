/*
 * Solves each round by reading the shown numerals from their image names and tapping the pad
 * button for their sum.
 */
#include "support/play/additions.hpp"

#include "support/play/rounds.hpp"

namespace daybook {

std::vector<int> readNumerals(JourneyTest& test) {
    constexpr std::string_view kPrefix = "addition/number";
    std::vector<int> numerals;
    for (const auto& image : test.findAll<Image>())
        if (const auto at = image->name.find(kPrefix); at != std::string::npos)
            numerals.push_back(std::stoi(image->name.substr(at + kPrefix.size())));
    // stoi stops at the first character that is no digit, so "addition/number7.png" gives 7.
    return numerals;
}

std::string padButton(int number) {
    return fmt::format("addition/button{}.png", number);
}

void playAdditions(JourneyTest& test) {
    test.pressPlayButton();
    playRounds(test, [&] {
        const auto addends = readNumerals(test);
        // The numerals are read afresh each round: 3 and 4 tap "addition/button7.png". With fewer
        // than two shown, at throws.
        test.tap(padButton(addends.at(0) + addends.at(1)));
    });
}

} // namespace daybook
