/*
 * Deals the cards from the stack to the houses by comparing folder names, and then has the round
 * checked.
 */
#include "support/play/quiz.hpp"

#include "support/play/pictures.hpp"
#include "support/play/rounds.hpp"

namespace daybook {
namespace {

std::vector<Ref<Image>> cardsAt(AppTest& test, Vec2 place) {
    auto cards = picturesBelow(test, "books/day/quiz/");
    std::erase_if(cards, [&](const Ref<Image>& card) { return distance(test.centerOf(card), place) > 1; });
    return cards;
}

} // namespace

std::vector<Ref<Image>> cardsOnStack(AppTest& test) {
    constexpr Vec2 kBlanket{660, 750};
    // Measured from the garden picture's corner, so the place moves with the picture.
    return cardsAt(test, test.find("garden.jpg")->contentBounds().topLeft() + kBlanket);
}

std::vector<Vec2> windowsUnder(AppTest& test, const Spot& example) {
    constexpr Vec2 kStep{152, 0};
    const Vec2 middle = test.centerOf(example) + Vec2{0, 178};
    return {middle - kStep, middle, middle + kStep};
}

void dealStack(AppTest& test) {
    const auto cards = cardsOnStack(test);
    // The list runs from the bottom up, so it is taken backwards to start with the top card.
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        auto windows = windowsUnder(test, folderOf(**card) + "example.png");
        std::erase_if(windows, [&](Vec2 window) { return !cardsAt(test, window).empty(); });
        // Dropped 20 and 30 off the middle, yet cardsAt counts a card only within 1 of it. The
        // card must settle before the next one looks for a free window.
        test.drag(*card, windows.at(0) + Vec2{20, 30});
        test.wait(200ms);
        test.snap("dealt");
    }
}

void playQuiz(JourneyTest& test) {
    playRounds(test, [&] {
        dealStack(test);
        test.tap("checkbutton.png");
    });
}

} // namespace daybook
