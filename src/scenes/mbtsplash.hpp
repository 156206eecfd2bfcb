// "scenes.mbtsplash", the maker's splash and the first scene: a dragon hatches, and the title screen follows.
#pragma once

#include "scenes/menuscreen.hpp"

namespace daybook {

class MbtSplash : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

private:
    void build() override;
    void didShow() override;
    void hatch();
};

} // namespace daybook
