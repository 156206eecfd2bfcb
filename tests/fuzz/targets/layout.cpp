// The layout of a menu, a splash, the album, the parental gate or the marketing popup. The input's first line
// names the screen, and the rest is its file.
#include "core/app.hpp"
#include "core/libs/crossselling/marketingpopup.hpp"
#include "core/scenenames.hpp"
#include "engine/scene/scenemanager.hpp"
#include "fuzzing.hpp"
#include "scenes/parentalgate.hpp"
#include "scenes/submenu.hpp"

namespace daybook {
namespace {

// A screen that an input can pick: the first line that selects it, the resource that the rest of
// the input replaces, and the way to bring up what reads it.
struct Layout {
    const char* name;
    const char* file;
    std::function<void(Driver&)> show;
};

void enter(Driver& driver, const char* scene, std::any params = {}) {
    driver.gotoScene(scene, std::move(params));
}

// Shows something that is not a scene, for 300 ms. It gets a group of its own, so that removing
// the group takes away what make added to it, even when make returned null.
void addToStage(Driver& driver, const std::function<Ref<DisplayObject>(App&, Group&)>& make) {
    const auto layer = driver.engine().stage().add<Group>();
    driver.engine().log().guard([&] {
        if (const auto shown = make(driver.app(), *layer))
            shown->visible = true;
    });
    driver.wait(300ms);
    layer->remove();
}

const Layout kLayouts[] = {
    {"mainmenu", "resource/mainmenu/mainmenu.xml", [](Driver& d) { enter(d, kMainMenuScene); }},
    {"submenu", "resource/submenus/day/submenu.xml",
     [](Driver& d) { enter(d, kSubmenuScene, SubmenuParams{"day"}); }},
    {"mbtsplash", "resource/splash/mbtsplash.xml", [](Driver& d) { enter(d, kMbtSplashScene); }},
    {"licensesplash", "resource/splash/licensesplash/licensesplash.xml",
     [](Driver& d) { enter(d, kLicenseSplashScene); }},
    {"album", "resource/album/stickers.xml", [](Driver& d) { enter(d, kAlbumScene); }},
    {"parentalgate", "resource/parentalgate/parentalgate.xml",
     [](Driver& d) {
         addToStage(d,
                    [](App& app, Group& layer) -> Ref<DisplayObject> { return newParentalGate(app, layer); });
     }},
    {"marketingpopup", "resource/marketingpopups/marketingpopup.xml",
     [](Driver& d) {
         addToStage(d, [](App& app, Group& layer) -> Ref<DisplayObject> {
             return layer.add<MarketingPopup>(app, [] {});
         });
     }},
};

} // namespace

void fuzzOne(std::string_view input) {
    // For mainmenu, a newline and some XML, lineEnd is 8, the name is the first 8 characters and
    // the file starts at 9.
    const auto lineEnd = input.find('\n');
    const std::string_view name = input.substr(0, lineEnd);
    const auto layout = std::ranges::find_if(kLayouts, [&](const Layout& each) { return name == each.name; });
    // Without a newline the name is the whole input and may still match, but lineEnd + 1 would
    // wrap to 0 and the name itself be written as the file.
    if (layout == std::end(kLayouts) || lineEnd == input.npos)
        return;

    Driver& driver = appDriver();
    // The resource has to be in place before show makes the screen that reads it.
    writeResource(layout->file, input.substr(lineEnd + 1));
    layout->show(driver);
    for (const Vec2 at : {Vec2{666, 480}, Vec2{200, 200}, Vec2{1100, 800}}) {
        driver.tap(at);
        driver.wait(100ms);
    }
    driver.wait(400ms);
    clearStage(driver);
}

} // namespace daybook
