// The cat at the table, who eats and drinks what he is given and shows how it tastes.
#pragma once

#include "core/spineobject.hpp"
#include "specialgames/deredadovevi/taste.hpp"

namespace daybook::kitchen {

class Character : public SpineObject {
public:
    /// His crumbs fall in `scene`.
    Character(Engine& engine, Group& scene);

    bool isIdle() const { return getCurrentAnimation() == "idle"; }
    /// In content coordinates.
    Vec2 mouth() const;

    void eat(Taste taste, Color crumbs);
    void drink(Taste taste) { swallow("drink", taste); }
    /// Reacts at once, with face and voice.
    void setCharacterAnimation(Taste taste);

private:
    void swallow(const char* animation, Taste taste);
    void crunch();

    Group& pScene;
    Color pEatingColor;
    Taste pReaction = Taste::GoodTaste;
    Handle pReactionTimer;
};

} // namespace daybook::kitchen
