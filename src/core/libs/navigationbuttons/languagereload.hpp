// "core.libs.navigationbuttons.languagereload", an empty scene passed after a change of language: it ends the
// screens that were built in the old one, and lets every prompt be heard again.
#pragma once

#include "core/appscene.hpp"
#include "core/scenenames.hpp"

namespace daybook {

/// The parameters of the language chooser and of the reload.
struct LanguageParams {
    /// Where a change of language ends.
    std::string scene = kMainMenuScene;
};

class LanguageReload : public AppScene {
public:
    static constexpr Duration kFade = 200ms;

    using AppScene::AppScene;

private:
    void willShow() override;
    void didShow() override;
};

} // namespace daybook
