// A shell game: an item slips into one of several hiding places, the places are mixed up, and the child taps
// the one that hides it. A wrong tap shows where it was, and the iteration is played again.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.hpp"

namespace daybook::memory {

class HideAndSeek : public GameAbstract {
public:
    explicit HideAndSeek(App& app) : GameAbstract(app, "memory.hideandseek") {}

private:
    void build() override;
    void checkPuzzle(const XmlNode& xml) const;

    void nextIteration() override;
    void nextIteration2();
    Ref<Image> fadeIn(const XmlNode& xml, Vec2 at, Callback then = {}) const;
    void startExposition();
    void mixPlaces(Duration delay);
    void expositionComplete();
    void onTapItem(bool isSolution);
    const Image& solution() const { return *pHidingPlaces.front(); }

    std::vector<XmlNode> pXMLItems;
    std::vector<XmlNode> pXMLHidingPlaces;
    std::vector<Vec2> pPositions;
    Vec2 pItemOrigin;

    Ref<Image> pItem;
    std::vector<Ref<Image>> pHidingPlaces;
    /// How long the item rests on its place before it vanishes.
    Duration pExpositionTime = 0ms;
    /// Taps wait until the show is over.
    bool pShowing = false;
};

} // namespace daybook::memory
