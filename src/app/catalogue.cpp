/*
 * Pairs the class of each book, screen, popup and special game with the name under which it is
 * entered. The entry points pass this function to `App`, whose constructor calls it as its last
 * step, when settings, sound, progress and the frame are in place. `App::start` then opens one of
 * the names defined here, and later changes go by name as well, so a new screen needs its line
 * here before it can be entered.
 */
#include "app/catalogue.hpp"

#include "core/app.hpp"
#include "core/booksystem/scenes/bookscene.hpp"
#include "core/booksystem/scenes/loading.hpp"
#include "core/libs/crossselling/moreappspopup.hpp"
#include "core/libs/crossselling/singlebannerpopup.hpp"
#include "core/libs/navigationbuttons/chooselanguage.hpp"
#include "core/libs/navigationbuttons/languagereload.hpp"
#include "core/libs/navigationbuttons/loading.hpp"
#include "core/scenenames.hpp"
#include "scenes/album.hpp"
#include "scenes/gamecompleted.hpp"
#include "scenes/licensesplash.hpp"
#include "scenes/mainmenu.hpp"
#include "scenes/mbtsplash.hpp"
#include "scenes/submenu.hpp"
#include "specialgames/bathtime/bathtime.hpp"
#include "specialgames/bikerace/bikerace.hpp"
#include "specialgames/breakfast/milkandcereals.hpp"
#include "specialgames/breakfast/setthetable.hpp"
#include "specialgames/breakfast/slicefruit.hpp"
#include "specialgames/brushteeth/brushteeth.hpp"
#include "specialgames/cookjam/cutfruits.hpp"
#include "specialgames/cookjam/fillbote.hpp"
#include "specialgames/cookjam/preparepot.hpp"
#include "specialgames/deredadovevi/boil.hpp"
#include "specialgames/deredadovevi/cut.hpp"
#include "specialgames/deredadovevi/foodeditor.hpp"
#include "specialgames/deredadovevi/fry.hpp"
#include "specialgames/deredadovevi/grill.hpp"
#include "specialgames/deredadovevi/kitchen.hpp"
#include "specialgames/deredadovevi/microwave.hpp"
#include "specialgames/deredadovevi/mix.hpp"
#include "specialgames/feedfishes/feedfishes.hpp"
#include "specialgames/reloadscene.hpp"
#include "specialgames/sheepcounting/sheepcounting.hpp"
#include "specialgames/tidyup/tidyup.hpp"

namespace daybook {

// It runs while `App` is still being constructed. `gAdsManager` may not exist yet at this point,
// because it can be waiting for the remote settings, so nothing here may count on it.
void defineScenes(App& app) {
    // Books
    app.define<BookScene>("core.booksystem.scenes.bookscene");
    // Names written out as text, like this one, have no constant behind them here. Code that
    // enters the scene must spell the name identically, and the compiler cannot catch a slip.
    app.define<Loading>("core.booksystem.scenes.loading");

    // Screens
    app.define<Album>(kAlbumScene);
    app.define<ChooseLanguage>(kChooseLanguageOverlay);
    app.define<GameCompleted>(kGameCompletedOverlay);
    app.define<LanguageReload>(kLanguageReloadScene);
    app.define<LicenseSplash>(kLicenseSplashScene);
    // A different class from `Loading` above, with a header of its own. The two are told apart by
    // their names, so these must stay distinct.
    app.define<LoadingScreen>("core.libs.navigationbuttons.loading");
    app.define<MainMenu>(kMainMenuScene);
    app.define<MbtSplash>(kMbtSplashScene);
    app.define<Submenu>(kSubmenuScene);

    // Cross-promotion
    app.define<MoreAppsPopup>(kMoreAppsPopup);
    app.define<SingleBannerPopup>(kSingleBannerPopup);

    // The routine games
    app.define<ReloadScene>(kReloadScene);
    // The name is read from the game's own `kGame`, so a change of `firstScene` there carries over
    // to this definition without an edit here.
    app.define<bathtime::BathTime>(bathtime::kGame.firstScene);
    app.define<bikerace::BikeRace>(bikerace::kGame.firstScene);
    // Breakfast is defined as three separate scenes, each under its own constant, rather than
    // through one `firstScene`.
    app.define<breakfast::MilkAndCereals>(breakfast::kMilkAndCerealsScene);
    app.define<breakfast::SetTheTable>(breakfast::kSetTheTableScene);
    app.define<breakfast::SliceFruit>(breakfast::kSliceFruitScene);
    app.define<brushteeth::BrushTeeth>(brushteeth::kGame.firstScene);
    app.define<cookjam::CutFruits>(cookjam::kCutFruitsScene);
    app.define<cookjam::FillBote>(cookjam::kFillBoteScene);
    app.define<cookjam::PreparePot>(cookjam::kPreparePotScene);
    app.define<feedfishes::FeedFishes>(feedfishes::kGame.firstScene);
    app.define<sheepcounting::SheepCounting>(sheepcounting::kGame.firstScene);
    app.define<tidyup::TidyUp>(tidyup::kGame.firstScene);

    // The kitchen
    app.define<kitchen::Boil>(kitchen::kBoilScene);
    // The kitchen classes share the namespace `kitchen`, although their headers lie under
    // `deredadovevi`.
    app.define<kitchen::Cut>(kitchen::kCutScene);
    app.define<kitchen::FoodEditor>(kitchen::kFoodEditorScene);
    app.define<kitchen::Fry>(kitchen::kFryScene);
    app.define<kitchen::Grill>(kitchen::kGrillScene);
    app.define<kitchen::Kitchen>(kitchen::kKitchenScene);
    app.define<kitchen::Microwave>(kitchen::kMicrowaveScene);
    app.define<kitchen::Mix>(kitchen::kMixScene);
}

} // namespace daybook
