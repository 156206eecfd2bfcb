/*
 * Finds the button whose kite has the model's colours by comparing the kites' slots, and taps the
 * first match in each round.
 */
#include "support/play/kites.hpp"

#include "core/spineobject.hpp"
#include "support/play/rounds.hpp"

namespace daybook {
namespace {

bool areAlike(const SpineObject& one, const SpineObject& other) {
    // Compares sixteen slots, from "quad1" to "cue4". Both kites must have them all, since each
    // slot found is read at once.
    for (const std::string part : {"quad", "dotsquad", "stripesquad", "cue"})
        for (const char* number : {"1", "2", "3", "4"})
            if (one.findSlot(part + number)->color != other.findSlot(part + number)->color)
                return false;
    return true;
}

} // namespace

std::vector<Ref<DisplayObject>> kiteButtons(AppTest& test, bool likeModel) {
    // The model comes first, and then a kite for each button.
    const auto kites = test.findAll("kites/kite.json");
    const auto buttons = test.findAll("kites/buttonbg.png");
    std::vector<Ref<DisplayObject>> found;
    // Button 0 belongs to kite 1, as kite 0 is the model. With too few kites, at() throws.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (areAlike(*kites.at(0).as<SpineObject>(), *kites.at(i + 1).as<SpineObject>()) == likeModel)
            found.push_back(buttons[i]);
    return found;
}

void playKites(JourneyTest& test) {
    playRounds(test, [&] { test.tap(kiteButtons(test, true).at(0)); });
}

} // namespace daybook
