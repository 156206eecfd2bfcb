/*
 * Plays the whole app by touches, while each frame goes through the meter instead of straight to
 * the engine. The constructor sets the options for that, and go then walks from the splashes
 * through the games and the album back to the main menu, where it rests. Each game is left again
 * before the next, so every step relies on the one before it having returned to the menu it
 * expects. Errors are gathered on the way and thrown only at the end.
 */
#include "bench/tour.hpp"

#include "scenes/stickerfile.hpp"

namespace daybook::bench {
namespace {

using namespace kitchen;

constexpr Duration kConfetti = 6s;
constexpr Duration kCooking = 10s;
// Longer than a picture that goes undrawn is kept.
constexpr Duration kRest = 15s;
constexpr std::array kIngredients{"apple.png", "banana.png", "carrot.png", "watermelon.png"};

} // namespace

Tour::Tour(Window& window, Meter& meter) : pMeter(meter) {
    options.platform = Platform::Desktop;
    options.window = &window;
    // Keeps a reference to the meter, which must therefore outlive the tour.
    options.runFrame = [&meter](Engine& engine) { meter.runFrame(engine); };
    options.log = [](const std::string&) {};
}

void Tour::go(const std::vector<std::string>& games) {
    // Every tour takes the same way through the app, so that what it leaves in memory can be compared.
    engine().random() = Random(options.seed);
    launch();
    waitForScene("scenes.licensesplash");
    waitForScene("scenes.mainmenu");
    chooseLanguage();
    for (const PlayThrough& game : everyGame())
        if (games.empty() || std::ranges::count(games, game.gameId))
            play(game);
    leafThroughAlbum();
    rest();

    // The list of started files is not needed here and is thrown away.
    takeSounds();
    if (const auto errors = takeErrors(); !errors.empty())
        throw Error("The app recorded an error: {}", errors.front());
    if (HasFailure())
        throw Error("A play-through went wrong");
}

/// In the main menu, drawn as on a device, so that what stays in memory is what that menu shows.
void Tour::rest() {
    pMeter.isResting = true;
    wait(kRest);
    pMeter.isResting = false;
}

void Tour::chooseLanguage() {
    tap("optionsbutton.png");
    wait(400ms);
    tap("languagebutton");
    wait(5s);
    tap("language_en");
    wait(3s);
    waitForScene("scenes.mainmenu");
}

void Tour::play(const PlayThrough& game) {
    pMeter.game = game.gameId;
    enterGame(game.bookId, game.gameId);
    game.play(*this);
    // The kitchen has no victory to wait for, so it is left by the back button once every station
    // has been used.
    if (scene() == kKitchenScene) {
        cookEverywhere();
        pressBackButton();
    } else {
        waitForVictory();
        wait(kConfetti);
        pressOverlayBack();
    }
    pressBackButton();
}

void Tour::cookEverywhere() {
    cook("pot", kBoilScene, [this] { stirPot(); });
    cook("fryer", kFryScene, [this] { tap("fryerback.png"); });
    cook("grill", kGrillScene, [this] { shakeBottle("ketchup", 10); });
    cook("", kMicrowaveScene, [this] { tap("startstop"); });
    cook("mixer", kMixScene, [this] {
        drag("mixertop.png", screenCenter());
        down("mixerbuttonoff.png");
        wait(kCooking);
        up();
    });
    serveDrink();
    wait(3s);
}

/// Four dishes at once. No icon leads to the microwave.
void Tour::cook(const std::string& icon, const char* station, const std::function<void()>& work) {
    // Tops the foods up to four: with three left over from an earlier station, only the first
    // ingredient is taken.
    for (const char* ingredient : kIngredients)
        if (foods().size() < kIngredients.size())
            take(ingredient);
    wait(2s);
    if (icon.empty())
        enter(station, StationParams{&collection(), foods().back()->pGroupId});
    else
        sendTo(foods().back(), icon, station);
    // Starts at 1 because the first dish came along with the food that was sent in.
    for (std::size_t dish = 1; dish < kIngredients.size() && shows("dish"); ++dish)
        pullDish(screenCenter() - Vec2{200, 150});
    wait(1500ms);
    work();
    wait(kCooking);
    leaveStation();
}

void Tour::stirPot() {
    wait(kCooking);
    // Takes hold of the spoon away from its own origin, then swings it 400 to either side of the
    // screen's center, forty times, before letting go.
    down(find("spoon.png")->localToContent({0, -140}));
    for (int stroke = 0; stroke < 40; ++stroke)
        move(screenCenter() + Vec2{stroke % 2 ? 400 : -400, -150}, 3);
    up();
}

void Tour::leafThroughAlbum() {
    tap("buttonstickers");
    waitForScene("scenes.album");
    // The count is read once, before the first tap, so there is one tap and one pause for each
    // entry in the sticker file.
    for (auto pages = readStickerFile(engine()).size(); pages > 0; --pages) {
        tap("rightarrow.png");
        wait(2s);
    }
    pressBackButton();
}

} // namespace daybook::bench
