/*
 * Loads XML through the engine's folders and checks both kinds of failure. A file that cannot be
 * opened gives an empty node and one printed reason, while a file that opens but is malformed
 * throws an error carrying its name.
 */
#include "core/libs/xmlparser.hpp"

#include "support/sandbox.hpp"

#include <gmock/gmock.h>

namespace daybook {
namespace {

TEST(XmlFiles, AFileThatCannotBeOpenedIsNothingAndTheLogSaysWhy) {
    Sandbox sandbox;
    sandbox.put("data/books/day/scenes.xml", "<book/>");
    sandbox.put("data/books/torn/scenes.xml", "<book><scenes>");
    Engine engine({.directories = sandbox.directories()});
    std::vector<std::string> printed;
    // Printed lines are collected here, so printed.back() is the reason given by the latest load.
    engine.log().output = [&](const std::string& line) { printed.push_back(line); };

    EXPECT_TRUE(loadFile(engine, "books/day/scenes.xml").child("book"));
    const std::pair<File, const char*> cases[] = {
        {{"books/night/scenes.xml"}, "there is no such file"},
        {{"books/night/scenes.xml", Directory::Documents}, "there is no such file"},
        {{"books/day"}, "it is a folder"},
        {{"books/../../secret.xml"}, "the name leads out of the app's folders"},
    };
    for (const auto& [file, reason] : cases) {
        EXPECT_FALSE(loadFile(engine, file));
        EXPECT_EQ(printed.back(), fmt::format("XmlParser: cannot open\t{}\t{}", file.name, reason));
    }
    // One that cannot be read names itself after what the reader found.
    EXPECT_THAT(
        [&] { loadFile(engine, "books/torn/scenes.xml"); },
        testing::ThrowsMessage<Error>(testing::StrEq("XmlParser: unclosed scenes\tbooks/torn/scenes.xml")));
    // Failing to open a file is printed but does not count as an error in the log.
    EXPECT_THAT(engine.log().takeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace daybook
