// The screens that a childhood passes by. Each has to come up without an error, and is snapped for the
// contact sheet.
#include "specialgames/deredadovevi/names.hpp"
#include "support/journey.hpp"

namespace daybook {
namespace {

using Sightseeing = JourneyTest;

TEST_F(Sightseeing, TheKitchensOtherRooms) {
    using namespace kitchen;
    for (const char* room :
         {kBoilScene, kFryScene, kGrillScene, kMicrowaveScene, kMixScene, kFoodEditorScene}) {
        enter(room);
        wait(3s);
        EXPECT_FALSE(findAll<Image>().empty()) << room;
        snap(room);
        enter("scenes.mainmenu");
    }
}

TEST_F(Sightseeing, TheGateAndADefeat) {
    options.build.platform = Distribution::Apple;
    enter("scenes.licensesplash");
    tap("privacypolicy");
    waitFor("checkbutton");
    wait(1s);
    snap("gate");

    enterGame("sunset", "bikerace");
    wait(2s);
    tap("playbutton_big.png");
    waitForDefeat(5min);
    wait(2500ms);
    snap("defeat");
}

} // namespace
} // namespace daybook
