/*
 * Takes each listed game through the same course: enter it from its book, go on to its last stage
 * if it has one, then start it again. The recorder stands in for the analytics plugin, so the test
 * can compare the logged starts with the game's id, while the scene and the back button's history
 * show where the replay leads.
 */
#include "specialgames/common/specialgame.hpp"

#include "core/libs/navigationbuttons/backbutton.hpp"
#include "specialgames/reloadscene.hpp"
#include "support/journey.hpp"

namespace daybook {
namespace {

using testing::ElementsAre;

struct Routine {
    std::string book;
    std::string id;
    /// Under "specialgames.".
    std::string firstScene;
    /// Where the game is completed, when that is a later stage.
    std::string lastScene;
};

// PrintToStringParamName builds the test names from this output, so an id must be unique and hold
// only letters, digits and underscores.
std::ostream& operator<<(std::ostream& stream, const Routine& routine) {
    return stream << routine.id;
}

struct StartRecorder : Analytics {
    void logEvent(const std::string& name, const AnalyticsParams& params) override {
        if (name == "game_start")
            starts.push_back(tostring(params));
    }
    std::vector<std::string> starts;
};

class RoutineGame : public JourneyTest, public testing::WithParamInterface<Routine> {
protected:
    // Member initializers run before this body, so the recorder already exists when it is handed
    // over.
    RoutineGame() {
        options.build.analyticsEnabled = true;
        options.plugins.analytics = recorder;
    }

    SpecialGame& game() { return dynamic_cast<SpecialGame&>(*engine().scenes().find(scene())); }
    const auto& history() { return app().gBackButton->pHistory; }

    std::shared_ptr<StartRecorder> recorder = std::make_shared<StartRecorder>();
};

TEST_P(RoutineGame, StartsUnderItsIdAndAgainAfreshWithoutAddingToTheHistory) {
    const auto& [book, id, first, last] = GetParam();
    const std::string firstScene = "specialgames." + first;
    enterGame(book, id);
    EXPECT_EQ(scene(), firstScene);
    EXPECT_EQ(heard("music/jazz.mp3"), id != "sheepcounting") << "the sheep have their lullaby";
    if (!last.empty())
        enter("specialgames." + last);

    // The reference turns false once the old view is destroyed, which shows that the replay builds
    // a new one.
    const Ref finished(game().view());
    const std::size_t visits = history().size();
    game().startGame(1);
    waitUntil([&] { return !finished; });
    // Breakfast returns straight to its first scene; the other games pass through the reload
    // scene.
    EXPECT_EQ(scene(), id == "breakfast" ? firstScene : kReloadScene);
    waitForScene(firstScene);
    EXPECT_FALSE(engine().scenes().find(kReloadScene));
    EXPECT_EQ(history().size(), visits);
    const std::string start = fmt::format(R"({{game_id="{}"}})", id);
    // Exactly two starts are allowed, so entering a later stage must not log one. The doubled
    // braces print as single ones: {game_id="fish"}.
    EXPECT_THAT(recorder->starts, ElementsAre(start, start));
}

INSTANTIATE_TEST_SUITE_P(, RoutineGame,
                         testing::Values(Routine{"night", "bathtime", "bathtime.bathtime"},
                                         Routine{"sunset", "bikerace", "bikerace.bikerace"},
                                         Routine{"dawn", "breakfast", "breakfast.slicefruit",
                                                 "breakfast.setthetable"},
                                         Routine{"dawn", "brushteeth", "brushteeth.brushteeth"},
                                         Routine{"night", "cookjam", "cookjam.cutfruits", "cookjam.fillbote"},
                                         Routine{"dawn", "fish", "feedfishes.feedfishes"},
                                         Routine{"night", "sheepcounting", "sheepcounting.sheepcounting"},
                                         Routine{"dawn", "tidyup", "tidyup.tidyup"}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace daybook
