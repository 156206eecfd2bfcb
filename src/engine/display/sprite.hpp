// A frame animation: named sequences of frames, cut from image sheets.
#pragma once

#include "engine/display/displayobject.hpp"

namespace daybook {

struct ImageSheet {
    TexturePtr image;
    /// In the image's pixels.
    std::vector<Bounds> frames;
};

struct SpriteSequence {
    std::string name;
    ImageSheet sheet;
    /// Frames are counted from 1.
    int start = 1;
    int count = 1;
    /// For `count` frames.
    Duration time = 1s;
    /// 0 plays without end.
    int loopCount = 0;
    /// Each pass goes forward and then back.
    bool bounce = false;
};

class Sprite : public DisplayObject {
public:
    /// Rests on the first frame of the first sequence. Throws when a sequence leaves its sheet.
    Sprite(Engine& engine, std::vector<SpriteSequence> sequences);

    /// The last pass of a sequence is over.
    Signal<> ended;

    /// Rests on the sequence's first frame. False, and no change, for an unknown name.
    bool setSequence(std::string_view sequenceName);
    const std::string& sequence() const { return current().name; }
    void play();
    void pause() { pPlaying.cancel(); }
    bool isPlaying() const { return static_cast<bool>(pPlaying); }

    /// Within the sequence, from 1.
    int frame() const;
    void setFrame(int number);

    std::optional<Bounds> localBounds() const override { return Bounds::around({}, shownFrame().size()); }

protected:
    void draw(Canvas& canvas) const override;
    void onRemove() override;

private:
    const SpriteSequence& current() const { return pSequences[pCurrent]; }
    const Bounds& shownFrame() const;
    int stepsInPass() const;
    /// Nothing for a sequence without end.
    std::optional<double> lastStep() const;
    void advance();

    std::vector<SpriteSequence> pSequences;
    std::size_t pCurrent = 0;
    /// Frames gone by since the sequence began.
    double pSteps = 0;
    Handle pPlaying;
};

} // namespace daybook
