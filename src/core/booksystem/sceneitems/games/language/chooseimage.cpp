/*
 * Each iteration asks for one word and lays out pictures, of which only the first created is
 * right. build shuffles the entries once; nextIteration then takes one entry for each place,
 * reading on from pIndex and going round at the end. The front of pObjects supplies both the word
 * that showWord writes and the file that playAudio speaks. A wrong picture locks input briefly and
 * leaves the same pictures for another try.
 */
#include "core/booksystem/sceneitems/games/language/chooseimage.hpp"

#include "core/app.hpp"
#include "core/libs/localize.hpp"
#include "core/libs/tablehelper.hpp"

namespace daybook::language {
namespace {

constexpr Duration kRetryDelay = 500ms;

/// Only a to z: other letters have to be capitals in the data already.
std::string inCapitals(std::string word) {
    // Goes byte by byte. In UTF-8 no byte of a letter beyond ASCII falls in this range, so such
    // letters pass through whole: "bär" becomes "BäR".
    for (char& letter : word)
        if (letter >= 'a' && letter <= 'z')
            letter = static_cast<char>(letter - 'a' + 'A');
    return word;
}

} // namespace

void ChooseImage::build() {
    pLanguage = chooseLanguage();

    pText = addItem<SimpleText>("text", pItemXML.requireChild("textstyle"));
    pText->changeText();
    // This listener is not a step by itself, so runStep has to record what playAudio throws.
    pText->pDisplayGroup->onTap([this] {
        runStep([this] { playAudio(); });
        return true;
    });

    pAudioButton = addImage(pItemXML.requireChild("audiobutton"));
    makeButton(*pAudioButton, onTouchAudioButton());

    pPlaces = requirePositions(pItemXML.requireChild("itempositions"), 2);
    // With fewer, the right picture could show a second time, as a wrong one.
    pObjectsXML =
        unsortTable(random(), requireChildren(pItemXML.requireChild("objects"), "item", pPlaces.size()));
}

std::optional<std::string> ChooseImage::chooseLanguage() const {
    const XmlNode languages = pItemXML.child("languages");
    const auto primary = languages.attribute("primary");
    // With primary "en" and secondary "de", a user whose language is "en" gets "de", and a user of
    // "fr" gets "en".
    return primary == app()._->pCurrentLanguage ? languages.attribute("secondary") : primary;
}

void ChooseImage::nextIteration() {
    beforeNextIteration();
    for (Picture& picture : pObjects)
        picture.image.discard();
    pObjects.clear();

    // With 4 entries and 2 places the reading starts at 0, 2, 0, 2, so the same two words would be
    // asked again and again. Turning the list by one each time gives all four their turn.
    if (pItemXML.child("objects").attribute("random") == "1")
        std::rotate(pObjectsXML.begin(), pObjectsXML.begin() + 1, pObjectsXML.end());
    for (const Vec2 place : unsortTable(random(), pPlaces)) {
        const Picture picture = createPicture(pObjectsXML[pIndex], place);
        pIndex = (pIndex + 1) % pObjectsXML.size();
        // pObjects is empty for the first picture alone, which marks it as the right one, so the
        // push has to come after this.
        makeButton(*picture.image, onTouchObject(*picture.image, pObjects.empty()));
        pObjects.push_back(picture);
    }

    showWord(pObjects.front());
    // Has to come before playAudio, which stays silent while this is set.
    pGameFinished = false;
    playAudio();
}

ChooseImage::Picture ChooseImage::createPicture(const XmlNode& entry, Vec2 place) const {
    const XmlNode text = entry.requireChild("text");
    const Vec2 at{entry.number("x", place.x), entry.number("y", place.y)};
    return {pGameGroup->addAt<Image>(at, file(entry.requireAttribute("image")), sizeOf(entry)), text,
            entry.attribute("audiofile")};
}

void ChooseImage::showWord(const Picture& picture) {
    const auto word = app()._->getTranslationFromXML(picture.pText, pLanguage);
    if (!word)
        throw Error("{} has no <translation>", picture.pText.describe());
    pText->changeText(inCapitals(*word));
    // The pictures were added to the stage after the text and could cover it.
    pText->pDisplayGroup->toFront();
}

Squash ChooseImage::onTouchObject(Image& image, bool right) {
    const auto press = [this, &image] {
        if (pItemXML.child("objects").attribute("elasticbuttons") == "0")
            image.setScale(1);
    };
    const auto release = [this, right] {
        hidePlayOverlay();
        if (right)
            rightAnswer();
        else
            badAnswerThenRetry(kRetryDelay);
    };
    return {.onPress = press, .onRelease = release, .consumes = false};
}

Squash ChooseImage::onTouchAudioButton() {
    return {.onRelease = [this] {
        hidePlayOverlay();
        sounds().stopVoiceOff();
        playAudio();
    }};
}

void ChooseImage::rightAnswer() {
    sounds().stopVoiceOff();
    goodAnswer();
}

void ChooseImage::playAudio(std::optional<std::string> file) {
    if (!file && !pObjects.empty())
        file = pObjects.front().pAudioFile;
    if (pGameFinished || !file)
        return;
    sounds().stopVoiceOff();
    sounds().directPlayVoiceOff(*file, {.folder = pResourcePath + "speech/", .language = pLanguage});
}

} // namespace daybook::language
