// The hint of a hand that taps on its position.
#pragma once

#include "core/libs/instructions/hint.hpp"

namespace daybook {

class TapHint : public Hint {
public:
    TapHint(Engine& engine, std::optional<Vec2> at);

    /// Also brings it to the front.
    void startAnimation() override;
    void hide() override { visible = false; }
    void show() { visible = true; }
    void setPosition(Vec2 at) { position = at; }
};

/// At the centre of the content unless told.
inline Ref<TapHint> newTapHint(Group& parent, std::optional<Vec2> at = {}) {
    return parent.add<TapHint>(at);
}

} // namespace daybook
