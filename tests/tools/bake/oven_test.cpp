/*
 * Checks what the baker does again and what it leaves alone when a source, a tool or the set of
 * sources changes between two runs. The evidence is the summary line it prints and the bytes it
 * leaves in the data folder. The bakes within a test build on each other, because the output and
 * cache folders persist from one to the next, so their order matters. The last test turns to
 * faults and expects the sound sources to be baked all the same.
 */
#include "bakery.hpp"

namespace daybook {
namespace {

using Oven = Bakery;
using testing::EndsWith;
using testing::HasSubstr;

TEST_F(Oven, BakesOnlyWhatAChangeReaches) {
    const auto drawToys = [this](const std::string& ballRadius) {
        draw("art/toys.svg",
             R"(<rect id="brick" width="5" height="5"/><circle id="ball" r=")" + ballRadius + "\"/>");
    };
    drawToys("5");
    draw("toys.svg", R"(<use data-export="ball.png" href="art/toys.svg#ball"/>
                        <use data-export="brick.png" href="art/toys.svg#brick"/>)");
    write("book/scenes.xml", "<book/>");
    // Two pictures from `toys.svg` and the copied XML file make three; the shared drawing under
    // `art` yields no output of its own.
    EXPECT_EQ(bake(), "3 baked, 0 from the cache, 0 up to date, 0 removed\n");
    EXPECT_EQ(read(baked("book/scenes.xml")), "<book/>");
    EXPECT_EQ(bake(), "0 baked, 0 from the cache, 3 up to date, 0 removed\n");

    const std::string smallBall = read(baked("ball.png"));
    drawToys("9");
    // Both toys live in the changed file, yet just the ball is drawn again: dependencies reach
    // down to the element that is used.
    EXPECT_EQ(bake(), "1 baked, 0 from the cache, 2 up to date, 0 removed\n");
    EXPECT_NE(read(baked("ball.png")), smallBall);

    // The ball is back at a radius that was baked before, and the brick lost its output but not
    // its inputs, so both come from the cache. The XML file is the one that is up to date.
    drawToys("5");
    std::filesystem::remove(baked("brick.png"));
    EXPECT_EQ(bake(), "0 baked, 2 from the cache, 1 up to date, 0 removed\n");
    EXPECT_EQ(read(baked("ball.png")), smallBall);
}

TEST_F(Oven, AnotherVersionOfAToolBakesAgain) {
    write("a.sfx", "beep.mp3\n tone 0.2");
    ASSERT_TRUE(bakes());
    std::filesystem::create_directory(pRoot / "bin");
    // Stands in for the encoder: the empty loop leaves `last` at the final argument, the output
    // file, and "newer" is written there. The recipe stays as it was, so a new result can come
    // from nothing but the changed tool.
    std::ofstream(pRoot / "bin/lame") << "#!/bin/sh\nfor last; do :; done; printf newer >\"$last\"\n";
    permissions(pRoot / "bin/lame", std::filesystem::perms::owner_all);
    ASSERT_TRUE(bakes());
    EXPECT_TRUE(read(baked("beep.mp3")) == "newer");
}

TEST_F(Oven, RemovesWhatNoSourceAsksForButNothingThatItDidNotBake) {
    write("old.json", "{}");
    ASSERT_TRUE(bakes());
    // Put into the output folder by hand, so the baker has no record of it and must let it be.
    std::ofstream(baked("notes.txt")) << "mine";
    std::filesystem::rename(pRoot / "content/old.json", pRoot / "content/new.json");
    ASSERT_TRUE(bakes());
    EXPECT_FALSE(exists(baked("old.json")));
    EXPECT_TRUE(exists(baked("new.json")));
    EXPECT_TRUE(exists(baked("notes.txt")));
}

TEST_F(Oven, TheSameSourcesGiveTheSameBytes) {
    draw("dot.svg", R"(<circle data-export="dot.png" r="9"/>)");
    write("a.sfx", "rain.mp3 | reverb\n noise 0.02 times=9 over=0.3 vary=0.5\n notes 9 \"c e\"\n say \"hi\"");
    ASSERT_TRUE(bakes());
    // With the cache gone and another output folder, both files have to be made anew; "2 baked"
    // confirms it. The varied noise must therefore repeat exactly.
    std::filesystem::remove_all(pRoot / "cache");
    EXPECT_THAT(run("content again"), HasSubstr("2 baked"));
    for (const std::string file : {"dot.png", "rain.mp3"})
        EXPECT_TRUE(read("data/" + file) == read("again/" + file)) << file;
}

TEST_F(Oven, AFaultNamesItsSourceAndTheRestIsStillBaked) {
    const struct {
        std::string source, text, complaint;
    } faults[] = {
        {"torn.svg", "\n<g>", "line 2"},
        {"lost.svg", R"(<use data-export="a.png" href="art/none.svg#x"/>)", "art/none.svg"},
        {"nameless.svg", R"(<use data-export="b.png" href="#ghost"/>)", "no id \"ghost\""},
        {"box.svg", R"(<g data-export="c.png" data-box="0 0 5"/>)", "the box"},
        {"kind.svg", R"(<g data-export="d.gif"/>)", "neither .png nor .jpg"},
        {"huge.svg", R"(<g data-export="e.png" data-size="9000 9"/>)", "more than 4096"},
        {"escape.svg", R"(<g data-export="../f.png"/>)", "outside the data folder"},
        {"rival.svg", R"(<g data-export="good.png"/>)", "also baked from good.svg"},
        {"stray.bmp", "", "nothing is baked"},
        {"gone.fonts", "a.ttf | /no/such.ttf", "cannot read"},
        {"limping.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|CDEF|\n", "time units"},
        {"typo.sfx", "a.mp3\n tone 1 pich=300", "pich=300"},
        {"mute.sfx", "b.mp3\n tone 1 env=0", "silent"},
        {"circle.sfx", "c.mp3\n use c.mp3", "uses itself"},
        {"sox.sfx", "d.mp3 | nonsense\n tone 1", "sox failed"},
    };
    draw("good.svg", R"(<g data-export="good.png"/>)");
    for (const auto& [source, text, complaint] : faults)
        source.ends_with(".svg") ? draw(source, text) : write(source, text);

    // The second bake shows that no failure was remembered as a success.
    for (const std::string& said : {bake(), bake()}) {
        EXPECT_THAT(said, EndsWith("FAILED"));
        // Excluding line breaks ties the complaint to the line that names its own source, so
        // another source's message cannot satisfy it.
        for (const auto& [source, text, complaint] : faults)
            EXPECT_THAT(said, testing::ContainsRegex("error: " + source + ": [^\n]*" + complaint));
    }
    EXPECT_TRUE(exists(baked("good.png")));
}

} // namespace
} // namespace daybook
