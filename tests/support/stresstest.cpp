/*
 * Supplies what a random round needs: the places to start from, an app set up from the seed, a way
 * into a place and a way home, and a watch against hangs. Call beginRound first, because it sets
 * the options and starts the watch that the rest of the round runs under. The watch is a processor
 * timer that each frame winds up again; if it runs out, the signal handler aborts the program.
 */
#include "support/stresstest.hpp"

#include "core/booksystem/bookmanager.hpp"
#include "core/libs/crossselling/moreappspopup.hpp"
#include "core/libs/crossselling/singlebannerpopup.hpp"
#include "core/libs/navigationbuttons/backbutton.hpp"
#include "core/libs/navigationbuttons/loading.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/surface.hpp"
#include "engine/system/program.hpp"
#include "scenes/submenu.hpp"
#include "specialgames/deredadovevi/names.hpp"
#include "specialgames/reloadscene.hpp"

#include <sys/time.h>

#include <csignal>
#include <filesystem>
#include <utility>

/// An abort shows where it came from, and a runaway allocation ends the test rather than the machine.
extern "C" const char* __asan_default_options() {
    return "handle_abort=1:hard_rss_limit_mb=2500";
}

namespace daybook {
namespace {

constexpr const char* kMainMenu = "scenes.mainmenu";
constexpr const char* kSubmenu = "scenes.submenu";
constexpr const char* kBookScene = "core.booksystem.scenes.bookscene";
constexpr Duration kLongestWayHome = 40s;
/// Of processor time, so that a busy machine does not look like a hang.
constexpr int kLongestFrameSeconds = 15;

bool isOverlay(const std::string& scene) {
    return scene == "scenes.gamecompleted" || nameHolds(scene, "chooselanguage") || scene == kMoreAppsPopup ||
           scene == kSingleBannerPopup;
}

/// The scenes that only lead on to another have to be told which.
std::any paramsFor(const Place& place) {
    if (place.scene == kReloadScene)
        return RestartParams{kSubmenu};
    if (place.scene == "core.libs.navigationbuttons.loading")
        return LoadingScreen::Params{kMainMenu};
    return {};
}

std::set<std::string> bookIds() {
    std::set<std::string> ids;
    for (const auto& folder : std::filesystem::directory_iterator(findResources() + "/books"))
        if (exists(folder.path() / "scenes.xml"))
            ids.insert(folder.path().filename());
    return ids;
}

// The sum wraps modulo 2^64 and is the same for a name in any run, which a printed seed needs to
// replay its round. std::hash does not promise that.
std::uint64_t hashOfTestName() {
    const std::string_view name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::uint64_t hash = 0;
    for (const unsigned char letter : name)
        hash = hash * 131 + letter;
    return hash;
}

/// Starting the graphics driver takes longer than a short round does.
std::shared_ptr<Surface> sharedSurface() {
    static const auto surface = std::make_shared<Surface>(Surface::Kind::Offscreen);
    return surface;
}

// The interval stays zero, so the timer fires once. A new call replaces the time that was left,
// and 0 switches the timer off.
void abortAfter(int processorSeconds) {
    const itimerval timer{.it_value = {.tv_sec = processorSeconds}};
    setitimer(ITIMER_PROF, &timer, nullptr);
}

} // namespace

std::string Place::name() const {
    // GoogleTest does not allow dots in a parameter's name, hence the underscores: scenes.mainmenu
    // becomes scenes_mainmenu. A book without a scene ends in _menu.
    std::string name = bookId.empty() ? scene : bookId + "_" + (bookScene.empty() ? "menu" : bookScene);
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

std::ostream& operator<<(std::ostream& stream, const Place& place) {
    return stream << place.name();
}

// Needs an app of its own, since the catalogue and the book manager live in it. The first loop
// leaves out the submenu and the book scenes, which the second adds together with the book they
// belong to.
std::vector<Place> everyPlace() {
    const Driver driver({.log = [](const std::string&) {}});
    std::vector<Place> places;
    for (const std::string& scene : driver.engine().scenes().definedNames())
        if (scene != kSubmenu && !scene.starts_with(kBookScenePrefix))
            places.push_back({scene});
    for (const std::string& bookId : bookIds()) {
        places.push_back({kSubmenu, bookId});
        BookManager& book = *driver.app().gBookManager;
        book.loadFromFile("scenes.xml", "books/" + bookId + "/");
        for (const std::string& sceneId : book.getScenesId())
            places.push_back({kBookScene, bookId, sceneId});
    }
    return places;
}

StressTest::StressTest() {
    options.log = [](const std::string&) {};
    std::signal(SIGPROF, [](int) {
        std::fputs("Hang: a frame does not end\n", stderr);
        std::abort();
    });
}

StressTest::~StressTest() {
    // A timer left running would go on counting into the next test.
    abortAfter(0);
}

std::vector<std::uint64_t> StressTest::seeds(int usualCount) {
    unsigned long first = 1;
    unsigned long last = usualCount;
    // A single number such as 17 sets only first, so last follows it; 1-500 sets both. Text that
    // does not parse leaves 1 to usualCount.
    if (const char* range = std::getenv("DAYBOOK_SEEDS"))
        if (std::sscanf(range, "%lu-%lu", &first, &last) == 1)
            last = first;
    std::vector<std::uint64_t> seeds;
    for (auto seed = first; seed <= last; ++seed)
        seeds.push_back(seed);
    return seeds;
}

Duration StressTest::playTime(Duration usual) {
    const char* time = std::getenv("DAYBOOK_SECONDS");
    return time ? std::stod(time) * Duration(1s) : usual;
}

Random StressTest::chanceOfRound(std::uint64_t seed) {
    // The shift binds before the XOR, so the seed alters the upper half of the hash.
    return Random(hashOfTestName() ^ seed << 32);
}

void StressTest::beginRound(std::uint64_t seed) {
    // Said at once, because a sanitizer's report is the last thing that the program prints.
    fmt::print("DAYBOOK_SEEDS={}\n", seed);
    std::fflush(stdout);

    // The screen goes by turn % 3 and the platform by turn % 2, so six turns in a row meet all six
    // pairs. If the name's remainder is 4, seed 1 gives turn 5: the 2x1 screen on Android.
    const std::uint64_t turn = seed + hashOfTestName() % 6;
    options.screen = std::array{kScreen4x3, kScreen16x9, kScreen2x1}[turn % 3];
    options.platform = turn % 2 ? Platform::Android : Platform::Desktop;
    options.seed = seed;

    // A watch exists only after an earlier round, so the first round has nothing to restart. The
    // old watch is dropped before the restart, as it was made for the engine that goes.
    const bool isRunning = std::exchange(pWatch, nullptr) != nullptr;
    std::filesystem::remove_all(options.dataDirectory + "/documents");
    abortAfter(kLongestFrameSeconds);
    if (isRunning)
        restart();
    pHasDrawn = false;
    watchForHangs();
}

void StressTest::watchForHangs() {
    pWatch = std::make_unique<Owner>(engine());
    pWatch->onFrame([this] {
        pAppTime += kFrameTime;
        abortAfter(kLongestFrameSeconds);
    });
}

void StressTest::goTo(const Place& place) {
    if (isOverlay(place.scene)) {
        enter(nameHolds(place.scene, "gamecompleted") ? kSubmenu : kMainMenu);
        engine().scenes().showOverlay(place.scene);
    } else if (place.bookId.empty()) {
        // The kitchen waits behind its stations, and clears their food away when it ends.
        if (nameHolds(place.scene, "deredadovevi") && place.scene != kitchen::kKitchenScene)
            enter(kitchen::kKitchenScene);
        enter(place.scene, paramsFor(place));
    } else if (place.bookScene.empty()) {
        enter(kSubmenu, SubmenuParams{place.bookId});
    } else {
        app().gLastSubmenu = place.bookId;
        app().gBookManager->loadFromFile("scenes.xml", "books/" + place.bookId + "/");
        app().gBookManager->gotoScene(place.bookScene);
        const auto isOpen = [this] { return scene() == kBookScene && !engine().scenes().isChanging(); };
        // With a book that cannot be read, a child would have stayed in its menu.
        if (!driver().waitUntil(isOpen, 2s) && scene().empty())
            enter(kSubmenu);
    }
}

void StressTest::draw() {
    // The first draw of a round hands over the shared surface, since a restart comes between
    // rounds. A round that does not draw does without this step.
    if (!std::exchange(pHasDrawn, true))
        engine().renderer().use(sharedSurface());
    engine().renderer().screenshot();
}

void StressTest::goToMainMenu() {
    const auto isHome = [this] {
        return scene() == kMainMenu && overlay().empty() && !engine().scenes().isChanging();
    };
    // It has to last: a book that was pressed at the last moment opens a second later.
    const auto staysHome = [&] { return isHome() && !driver().waitUntil(std::not_fn(isHome), 1200ms); };
    // Each pass tries one way back and allows it 1.5 seconds. When the 40 seconds of app time are
    // over, the wait of zero below is what throws, unless the menu has just come.
    for (const Duration end = engine().now() + kLongestWayHome; engine().now() < end;) {
        if (staysHome())
            return;
        tryWayBack();
        driver().waitUntil(isHome, 1500ms);
    }
    waitUntil(isHome, 0s, "a way back to the main menu");
}

void StressTest::tryWayBack() {
    // At most one button is pressed per call, the first of these that shows.
    for (const char* button : {"closebutton.png", "stationback", "backbutton.png"})
        if (shows(button))
            return tap(button);
    if (nameHolds(scene(), "splash"))
        tap(Vec2{screenCenter().x, 20});
}

} // namespace daybook
