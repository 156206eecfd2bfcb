// "core.libs.navigationbuttons.chooselanguage", the overlay that offers each language under its own name. It
// takes `LanguageParams`.
#pragma once

#include "core/appscene.hpp"

namespace daybook {

class ChooseLanguage : public AppScene {
public:
    using AppScene::AppScene;

private:
    void create() override;
    void addLanguageButton(Group& parent, Vec2 at, const std::string& code);
    void changeLanguage(const std::string& code);
};

} // namespace daybook
