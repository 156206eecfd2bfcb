// The toddler is let loose in every place, and in the middle of every game. Whatever she does there is no
// crash, hang, leak or recorded error, and her parent finds the way back to the main menu.
#include "core/config.hpp"
#include "core/usersmanagement/progressmanager.hpp"
#include "engine/render/renderer.hpp"
#include "specialgames/deredadovevi/names.hpp"
#include "specialgames/deredadovevi/objecthelper.hpp"
#include "support/play/everygame.hpp"
#include "support/stresstest.hpp"

namespace daybook {
namespace {

using namespace testing;

constexpr int kFramesPerDrawing = 45 * kFramesPerSecond;
/// How long she may wander through the menus before she is taken back to where she started.
constexpr Duration kLongestStray = 5s;

class LetLoose : public StressTest {
protected:
    ~LetLoose() override {
        fmt::print("The toddler played for {:.0f} of {:.0f} s\n", seconds(pPlayed), seconds(appTime()));
    }

    /// Until `end`, or until she has been away in the menus for a while.
    void letPlay(Random& random, Duration end) {
        Toddler toddler(driver(), random.between(1, 1'000'000'000));
        const std::string start = scene();
        while (engine().now() < end) {
            toddler.step();
            pPlayed += kFrameTime;
            if (random.between(1, kFramesPerDrawing) == 1)
                draw();
            if (scene() != start && scene().ends_with("menu"))
                end = std::min(end, engine().now() + kLongestStray);
        }
        toddler.letGo();
    }

    /// What lies on the stage, shown or not, apart from the scene that is showing.
    std::vector<std::string> objectsBesideScene() {
        const Scene* current = engine().scenes().currentScene();
        const auto isBeside = [&](const auto& object) { return !current || &object != &current->view(); };
        std::vector<std::string> names;
        for (const auto& object : descendants(engine().stage(), isBeside))
            names.push_back(object->name);
        std::sort(names.begin(), names.end());
        return names;
    }

    Random beginPlay(std::uint64_t seed) {
        beginRound(seed);
        app().kept<kitchen::ObjectHelper>(); // its store is on the stage for the rest of the run
        pObjectsAtStart = objectsBesideScene();
        return chanceOfRound(seed);
    }

    void expectWayHome() {
        goToMainMenu();
        EXPECT_EQ(objectsBesideScene(), pObjectsAtStart) << "Something was left on the stage";
        EXPECT_THAT(takeErrors(), IsEmpty());
    }

private:
    Duration pPlayed{};
    std::vector<std::string> pObjectsAtStart;
};

class ToddlerIn : public LetLoose, public WithParamInterface<Place> {};

TEST_P(ToddlerIn, BreaksNothing) {
    // A tool for whoever tunes the foods: nothing in the app leads to it, or back from it.
    const bool isDeadEnd = GetParam().scene == kitchen::kFoodEditorScene;
    for (const auto seed : seeds(3)) {
        Random random = beginPlay(seed);
        app().gConfig->forceLanguage(random.pick(app().gConfig->pAvailableLanguages));
        for (int stickers = random.between(0, 12); stickers > 0; --stickers)
            app().gProgressManager->giveSticker();

        for (const Duration end = engine().now() + playTime(5s); engine().now() < end && !HasFailure();) {
            goTo(GetParam());
            letPlay(random, end);
            if (!isDeadEnd)
                expectWayHome();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Every, ToddlerIn, ValuesIn(everyPlace()), PrintToStringParamName());

class ToddlerInterrupts : public LetLoose, public WithParamInterface<PlayThrough> {
protected:
    /// No `std::exception`, which the frame would catch.
    struct Interruption {};

    /// Plays the game properly until it ends or `time` is up, and tells how long that was.
    Duration playFor(Duration time) {
        enterGame(GetParam().bookId, GetParam().gameId);
        const Duration start = engine().now();
        try {
            Owner alarm(engine());
            alarm.after(time, [] { throw Interruption{}; });
            GetParam().play(*this);
        } catch (const Interruption&) {
        }
        return engine().now() - start;
    }
};

TEST_P(ToddlerInterrupts, AGameAndBreaksNothing) {
    beginRound(0);
    const Duration length = playFor(1h);
    for (const auto seed : seeds(1)) {
        Random random = beginPlay(seed);
        playFor(length * random.real(0.1, 1.1));
        letPlay(random, engine().now() + playTime(12s));
        expectWayHome();
    }
}

INSTANTIATE_TEST_SUITE_P(Every, ToddlerInterrupts, ValuesIn(everyGame()), PrintToStringParamName());

class ToddlersSeed : public LetLoose {
protected:
    /// Exactly where everything is after each second, what has been heard, and the last picture.
    std::vector<std::string> diaryOf(const Place& place, std::uint64_t seed) {
        Random random = beginPlay(seed);
        goTo(place);
        std::vector<std::string> diary;
        Owner diarist(engine());
        diarist.every(1s, [&] {
            for (const auto& object : driver().objects())
                diary.push_back(fmt::format("{} {:a} {:a} {:a}", object->name, object->position.x,
                                            object->position.y, object->rotation));
        });
        letPlay(random, engine().now() + playTime(10s));
        for (const std::string& sound : takeSounds())
            diary.push_back(sound);
        const Bitmap picture = engine().renderer().screenshot();
        diary.emplace_back(reinterpret_cast<const char*>(picture.pixels.data()), picture.pixels.size());
        return diary;
    }
};

TEST_F(ToddlersSeed, ReplaysExactlyAndAnotherDoesNot) {
    // Rigid bodies, cutting and liquids are where the addresses of objects could come into play.
    for (const Place& place : {Place{kitchen::kMixScene}, Place{"specialgames.cookjam.cutfruits"}}) {
        for (const auto seed : seeds(1)) {
            const auto diary = diaryOf(place, seed);
            EXPECT_FALSE(diaryOf(place, seed + 6) == diary) << place;
            EXPECT_TRUE(diaryOf(place, seed) == diary) << place;
        }
    }
}

} // namespace
} // namespace daybook
