// "scenes.submenu", the menu of one book: a button for each of its games, marked once the game is finished.
#pragma once

#include "scenes/menuscreen.hpp"

namespace daybook {

struct SubmenuParams {
    /// Without one, the book that was open last.
    std::optional<std::string> bookId;
};

class Submenu : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

private:
    void build() override;
    void didShow() override;
    void destroy() override;

    void setUpEntry(const std::string& gameId);
    /// A button's "scene" attribute names a special game's first scene; without it the game is in the book.
    void playGame(const std::string& gameId, const std::optional<std::string>& scene);

    std::string pBookId;
};

} // namespace daybook
