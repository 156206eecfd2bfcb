// The three kittens who stand on the stage of a game, watch, and react to its answers.
#pragma once

#include "core/spineobject.hpp"

namespace daybook::maths {

class Onlookers : public Group {
public:
    struct Stand {
        Vec2 feet;
        double scale = 1;
    };
    struct Stands {
        Stand drubbet;
        Stand plomper;
        Stand zindle;
    };

    Onlookers(Engine& engine, const Stands& stands);

    /// Each plays "ok" or "wrong" once, and idles again.
    void react(std::string_view animation);

private:
    void addKitten(std::string_view kitten, Stand stand);

    std::vector<Ref<SpineObject>> pKittens;
};

} // namespace daybook::maths
