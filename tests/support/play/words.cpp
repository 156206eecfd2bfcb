/*
 * Plays by the record of sounds: taps the picture whose word has been spoken, matching the two by
 * file name alone.
 */
#include "support/play/words.hpp"

#include "support/play/pictures.hpp"
#include "support/play/rounds.hpp"

namespace daybook {

std::vector<Ref<Image>> wordPictures(AppTest& test, bool spoken) {
    const std::string folder = "books/day/words/";
    auto pictures = test.findAll<Image>();
    std::erase_if(pictures, [&](const Ref<Image>& picture) {
        if (folderOf(*picture) != folder || picture->name.ends_with("/speak.png") ||
            picture->name.ends_with(".jpg"))
            return true;
        // For example, books/day/words/cat.png gives cat, whose sound is word_cat.mp3.
        const std::string word =
            picture->name.substr(folder.size(), picture->name.rfind('.') - folder.size());
        return test.heard("word_" + word + ".mp3") != spoken;
    });
    return pictures;
}

void beginWords(JourneyTest& test) {
    test.takeSounds();
    test.pressPlayButton();
}

void playWords(JourneyTest& test) {
    if (test.shows("playbutton_big.png"))
        beginWords(test);
    playRounds(test, [&] {
        // The picture is chosen before the sounds are cleared, as the choice reads them. They are
        // cleared before the tap, so that a word spoken in answer to it counts for the next round.
        // With no match, at(0) throws.
        const auto picture = wordPictures(test, true).at(0);
        test.takeSounds();
        test.tap(picture);
    });
}

} // namespace daybook
