// What the three stages of making jam share: the fruit is cut, cooked in the pot, and poured into the jar.
#pragma once

#include "engine/display/shapes.hpp"
#include "specialgames/common/specialgame.hpp"
#include "specialgames/cookjam/names.hpp"

namespace daybook::cookjam {

/// Handed from stage to stage.
struct JamParams {
    std::optional<std::string> fruitId;
};

class Stage : public SpecialGame {
public:
    explicit Stage(App& app) : SpecialGame(app, kGame) {}

protected:
    /// Far enough to take the menu panel, and what stands on it, out of sight.
    static constexpr double kMenuSlide = 400;

    Ref<Image> addImage(Vec2 at, const std::string& file, Size size) const {
        return view().addAt<Image>(at, kFolder.image(file), size);
    }

    /// At the left edge; the ingredients stand on it.
    Ref<Image> addMenuPanel() const {
        constexpr Size kSize{353, 665};
        return addImage({kSize.width / 2 + 30 + app().gWideScreenCorrection, screen().center().y},
                        "menubg1.png", kSize);
    }

    void handFruitTo(const char* scene) const { gotoStage(scene, JamParams{pFruitId}, History::Record); }

    std::string pFruitId;
};

} // namespace daybook::cookjam
