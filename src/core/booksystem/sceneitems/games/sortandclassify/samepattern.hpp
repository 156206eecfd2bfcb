// Same colour pattern: a kitten flies a kite, and the child taps the one of four that is coloured just like
// it.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.hpp"
#include "core/booksystem/sceneitems/games/sortandclassify/kitecolors.hpp"
#include "core/spineobject.hpp"

namespace daybook::sortandclassify {

class SamePattern : public GameAbstract {
public:
    explicit SamePattern(App& app) : GameAbstract(app, "sortandclassify.samepattern") {}

private:
    struct Button {
        Ref<Group> group;
        Ref<SpineObject> pKite;
        bool pIsSolution = false;
    };

    void build() override;
    /// Moves the last set out, and then `nextIteration2` the next one in.
    void nextIteration() override;
    void nextIteration2();

    Ref<SpineObject> newKite(Group& parent, Vec2 at, double size, const Coloring& coloring) const;
    void showModel(const Coloring& coloring);
    void addButton(Vec2 at, const Coloring& coloring, bool isSolution);
    Squash onButtonTouch(const Button& button);
    void choose(const Button& button);
    void destroyButtons();

    std::vector<std::string> pColors{"ffa900", "ffe400", "e31c1c", "006fe7",
                                     "3413e7", "1ab4e0", "c21ae0", "5ac91f"};
    /// The model kite.
    Ref<SpineObject> pOriginalItem;
    Ref<Image> pCharacter;
    std::vector<Button> pButtons;
    bool pIsFirst = true;
};

} // namespace daybook::sortandclassify
