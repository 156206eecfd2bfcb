// The item "animation": named sequences of frames, cut from sprite sheets.
#pragma once

#include "core/booksystem/actionstring.hpp"
#include "core/booksystem/sceneitems/sceneitemabstract.hpp"
#include "engine/display/sprite.hpp"

namespace daybook {

class AnimationItem : public SceneItemAbstract {
public:
    explicit AnimationItem(App& app) : SceneItemAbstract(app, "animation") {}

    /// Plays `name` from its first frame, and `next`, if given, when it has ended.
    void startAnimation(const std::string& name, const std::string& next = {});
    /// Sequence, delay, next sequence. Ignored while the sprite plays.
    void playAnimation(const ActionParams& params);
    /// Sequence, shortest and longest interval, next sequence. Takes the place of an earlier repeat.
    void playAnimationRandomLoop(const ActionParams& params);
    /// Pauses on the frame shown. A random repeat goes on.
    void stopAnimation() { pMainSprite->pause(); }
    void seekToFrame(int frame) { pMainSprite->setFrame(frame); }
    const std::vector<std::string>& getSequencesName() const { return pSequencesName; }

    Ref<Sprite> pMainSprite;

private:
    void build() override;
    ImageSheet loadSheet(const XmlNode& sheetXML) const;
    /// The sheet that it names, or else the default one; null without either.
    const ImageSheet* sheetOf(const XmlNode& sequenceXML) const;
    SpriteSequence readSequence(const XmlNode& xml) const;

    std::map<std::string, ImageSheet> pImageSheets;
    /// That of the first sequence whose sheet exists.
    const ImageSheet* pDefaultImageSheet = nullptr;
    double pFramesSecond = 0;
    std::vector<std::string> pSequencesName;
    std::string pNextSequence;
    Handle pRandomTimer;
};

} // namespace daybook
