/*
 * Feeds strings to parseActions and compares the records, written back by actionsToString, and the
 * logged complaints with what is expected.
 */
#include "core/booksystem/actionstring.hpp"
#include "engine/base/log.hpp"

#include <gmock/gmock.h>

namespace daybook {
namespace {

using testing::ElementsAre;

TEST(ActionString, ReadsEntriesExactlyAndWritesThemBack) {
    // Blanks are kept, and an entry without a list gets the id "me". A list loses its first and
    // last character whatever they are, so <b> gives b and a lone x gives nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"tap:(show,[a|b],[500|200])", "tap:(show,[a|b],[500|200])"},
        {"tap:(hide);onLoad:(show)", "tap:(hide,[me]);onLoad:(show,[me])"},
        {"tap:(playFX,[],[knock])", "tap:(playFX,[],[knock])"},
        {"tap:(a); tap:( b)", "tap:(a,[me]); tap:( b,[me])"},
        {"tap:x(a,<b>,[c],[d])y(e):(f)", "tap:(a,[b],[c])"},
        {"tap:(a,[(b)])", "tap:(a,[(b)])"},
        {"tap:((a)", "tap:(a,[me])"},
        {"tap:(a,,x)", "tap:(a,[],[])"},
    };
    const Log log;
    for (const auto& [text, written] : cases)
        EXPECT_EQ(actionsToString(parseActions(text, "me", log)), written) << text;

    // An empty list still holds one target, the empty id, while a missing list without an own id
    // holds none.
    EXPECT_THAT(parseActions("tap:(a,[])", "me", log).at(0).affected, ElementsAre(""));
    EXPECT_THAT(parseActions("start:(a)", std::nullopt, log).at(0).affected, ElementsAre());
}

TEST(ActionString, ReportsFaultyEntriesAndKeepsTheRest) {
    Log log;
    std::vector<std::string> lines;
    log.output = [&](const std::string& line) { lines.push_back(line); };

    // Only the first two entries are lost. The third has no callback name, which is reported, but
    // its record stays. Each complaint quotes the whole string.
    const std::string text = "tap;tap:(a,[x:y]);tap:();tap:(b)";
    EXPECT_EQ(actionsToString(parseActions(text, "me", log)), "tap:(,[me]);tap:(b,[me])");
    EXPECT_THAT(lines, ElementsAre("Syntax Error in Actions: " + text, "Syntax Error in Actions: " + text,
                                   "No callback defined: " + text));
}

} // namespace
} // namespace daybook
