// The character that waits out of sight beside a game, and slides in for a moment to react to an answer. It
// is its own display group.
//
//     pCharacter = newInGameCharacter(view(), {.characterName = "submenudad", .x = 300, .y = 1010});
//     pCharacter->startAnimation("ok");
#pragma once

#include "engine/display/group.hpp"

namespace daybook {

class SpineObject;

struct InGameCharacterOptions {
    /// Its skeleton in resource/common/characters/.
    std::string characterName;
    double scale = 1;
    /// Anything but "right" is the left side.
    std::string appearFrom;
    /// Where it shows in a parent with content coordinates. With `x` given, `left` and `top` are ignored.
    std::optional<double> x;
    std::optional<double> y;
    /// Where it shows in a parent centred on the design canvas. It keeps its distance from the bottom of the
    /// screen, and stands on it when there is no `top`.
    std::optional<double> left;
    std::optional<double> top;
};

class InGameCharacter : public Group {
public:
    InGameCharacter(Engine& engine, const InGameCharacterOptions& options);

    /// Loops the animation, "ok" or "wrong", and slides in and out again.
    void startAnimation(const std::string& animation);
    void destroy() { remove(); }

    const std::string pCharacterName;

private:
    Ref<SpineObject> pCharacter;
    Vec2 pShowPosition;
    Vec2 pHidePosition;
};

inline Ref<InGameCharacter> newInGameCharacter(Group& parent, const InGameCharacterOptions& options) {
    return parent.add<InGameCharacter>(options);
}

} // namespace daybook
