/*
 * Drags each piece whose centre is outside the base to the home that its folder names, taking the
 * list once per round.
 */
#include "support/play/sorting.hpp"

#include "support/play/pictures.hpp"
#include "support/play/rounds.hpp"

namespace daybook {

std::vector<Ref<Image>> piecesAway(AppTest& test) {
    auto pieces = picturesBelow(test, "books/sunset/sorting/");
    const Bounds gaps = test.find("base")->contentBounds();
    std::erase_if(pieces, [&](const Ref<Image>& piece) { return gaps.contains(test.centerOf(piece)); });
    return pieces;
}

Vec2 homeOf(AppTest& test, const Image& piece) {
    constexpr double kHomeWidth = 460;
    const std::string folder = folderOf(piece);
    // The farm lies 460 to the left of the base's centre and the wood as far to the right; a piece
    // from another folder goes to the centre itself.
    const int side = folder.ends_with("/farm/") ? -1 : folder.ends_with("/wood/") ? 1 : 0;
    return test.centerOf("base") + Vec2{side * kHomeWidth, 0};
}

void playSorting(JourneyTest& test) {
    playRounds(test, [&] {
        for (const auto& piece : piecesAway(test)) {
            test.drag(piece, homeOf(test, *piece));
            test.wait(300ms);
            test.snap("home");
        }
    });
}

} // namespace daybook
