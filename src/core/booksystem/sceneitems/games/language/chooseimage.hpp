// Choose the image: a word is written and spoken, and the child taps its picture. The word may be of a second
// language.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.hpp"
#include "core/booksystem/sceneitems/simpletext.hpp"

namespace daybook::language {

class ChooseImage : public GameAbstract {
public:
    explicit ChooseImage(App& app) : GameAbstract(app, "language.chooseimage") {}

private:
    struct Picture {
        Ref<Image> image;
        XmlNode pText;
        std::optional<std::string> pAudioFile;
    };

    void build() override;
    void nextIteration() override;

    std::optional<std::string> chooseLanguage() const;
    Picture createPicture(const XmlNode& entry, Vec2 place) const;
    void showWord(const Picture& picture);

    Squash onTouchObject(Image& image, bool right);
    Squash onTouchAudioButton();
    void rightAnswer();
    /// Speaks `file`, or else the word of the right picture.
    void playAudio(std::optional<std::string> file = {});

    Ref<SimpleText> pText;
    /// That of words and voices; the user's when absent.
    std::optional<std::string> pLanguage;
    /// The first is the right one.
    std::vector<Picture> pObjects;
    /// Every entry, shuffled once and read round and round from `pIndex`.
    std::vector<XmlNode> pObjectsXML;
    std::size_t pIndex = 0;
    Ref<Image> pAudioButton;
    std::vector<Vec2> pPlaces;
};

} // namespace daybook::language
