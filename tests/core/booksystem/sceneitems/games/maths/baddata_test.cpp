/*
 * Damages the day book's scene file in one place per case and checks that opening the scene
 * reports the fault and still lets the back button lead to the submenu. The cases are rows of
 * kDamages, run through one parameterised test. The change has to be written before openBook,
 * which works from the altered file.
 */
#include "core/app.hpp"
#include "core/booksystem/bookmanager.hpp"
#include "mathstest.hpp"

namespace daybook {
namespace {

using testing::AllOf;
using testing::HasSubstr;

struct Damage {
    std::string scene;
    std::string from;
    std::string to;
    std::string complaint;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Damage's namespace;
// otherwise a failing case is shown as raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.scene << ": " << damage.complaint;
}

class BadMathsData : public MathsTest, public testing::WithParamInterface<Damage> {};

TEST_P(BadMathsData, IsReportedAndLeavesAWayBack) {
    const Damage& damage = GetParam();
    changeBook(damage.from, damage.to);
    openBook("day");
    app().gBookManager->gotoScene(damage.scene);
    waitForScene("core.booksystem.scenes.bookscene");
    wait(2s);
    // A single error has to name both the scene and the fault; two errors with one part each would
    // not match.
    EXPECT_THAT(takeErrors(), testing::Contains(AllOf(HasSubstr(damage.scene), HasSubstr(damage.complaint))));
    pressBackButton();
    EXPECT_EQ(scene(), "scenes.submenu");
}

// Each `from` must occur in the shipped book, or changeBook's assertion fails. An empty `to` takes
// the text out.
const Damage kDamages[] = {
    {"shoplist", R"(<position left="711" top="305"/>)", "", "at least 6 <position>"},
    {"shoplist", R"(numcontainers="1")", R"(numcontainers="7")", "7 of 6 objects"},
    {"shoplist", R"(maxobjects="3")", R"(maxobjects="7")", "7 objects in 6 slots"},
    {"shoplist", R"(<object id="pear")", R"(<object id="plum")", "plumbox.png"},
    {"additions", "playbutton", "nobutton", "playbutton"},
    {"series", "seriespositions", "positions", "seriespositions"},
    {"series", R"( min="3")", "", "min"},
    {"flyingsums", R"(value" max="3")", R"(value" max="1")", "at least 2"},
    {"flyingsums", R"("addition")", R"("division")", "division"},
    {"flyingsums", "balloon.json", "airship.json", "airship.json"},
};

INSTANTIATE_TEST_SUITE_P(DayBook, BadMathsData, testing::ValuesIn(kDamages));

} // namespace
} // namespace daybook
