/*
 * Plays short task lists against the engine's clock and compares the names of the actions that
 * ran. make builds a sequence from words, playFor starts or resumes it and returns what was noted
 * meanwhile, and run carries out each action, including those that call back into the sequence.
 * Notes pile up until they are taken, so anything that runs between two calls of playFor shows up
 * in the second.
 */
#include "core/booksystem/sequence.hpp"
#include "core/libs/tablehelper.hpp"
#include "core/libs/xmltext.hpp"
#include "engine/bareengine.hpp"

namespace daybook {
namespace {

class SequenceTest : public BareEngine {
protected:
    /// Each word is a task: "pause", or an action's name, which is noted when it runs. They wait 100 ms.
    void make(const std::string& words, const std::string& loop = "") {
        std::string xml = R"(<sequence loop=")" + loop + R"(">)";
        for (const std::string& word : explode(words, " "))
            xml += fmt::format(R"(<task time="100" actions="{}"/>)",
                               word == "pause" ? word : "x:(" + word + ")");
        // emplace destroys the previous sequence first. The endless ones are still running when
        // their case ends and would otherwise add notes to the next case.
        sequence.emplace(engine, ParseXmlText(xml + "</sequence>").child("sequence"),
                         [this](const ActionRecord& record) { run(record.callback); });
    }

    void run(const std::string& action) {
        // The name is noted before the action runs, so a nested play or stop cannot change the
        // order of the notes.
        note(action)();
        if (action == "play")
            sequence->play();
        if (action == "stop")
            sequence->stop();
    }

    std::string playFor(Duration time) {
        sequence->play();
        engine.advance(time);
        return takeNotes();
    }

    std::optional<Sequence> sequence;
};

TEST_F(SequenceTest, RunsItsPassesAndRestsAtPauses) {
    // The first task runs at once and the next every 100 ms, so 700 ms hold eight tasks. The
    // endless loop shows seven on the second play, since playing a running sequence does not
    // restart it. A pause met first by play is passed over, which is why two in a row rest only
    // once. A stop inside a task does not halt the sequence: it is noted from 100 to 700 ms, and c
    // is never reached.
    const struct {
        const char* tasks;
        const char* loop;
        std::vector<std::string> plays;
    } cases[] = {
        {"a b", "", {"a b", "a b"}},
        {"a b", "2", {"a b a b", "a b a b"}},
        {"a b", "-1", {"a b"}},
        {"a b", "0", {"a b a b a b a b", "a b a b a b a"}},
        {"a b pause d e", "", {"a b", "d e", "a b"}},
        {"pause b c", "0", {"b c", "b c"}},
        {"a pause pause d", "", {"a", "d", "a"}},
        {"a pause", "", {"a", "", ""}},
        {"pause", "0", {"", ""}},
        {"play b", "", {"play b"}},
        {"a stop c", "", {"a stop stop stop stop stop stop stop"}},
    };
    for (const auto& each : cases) {
        make(each.tasks, each.loop);
        for (const std::string& expected : each.plays)
            EXPECT_EQ(playFor(700ms), expected) << each.tasks << " x " << each.loop;
    }
}

TEST_F(SequenceTest, StoppingRewindsButKeepsThePassAndIgnoresARest) {
    make("a b", "3");
    EXPECT_EQ(playFor(200ms), "a b a");
    sequence->stop();
    engine.advance(1s);
    // Stopped in its second pass, it starts that pass again from a and then plays the third: four
    // notes, where a fresh start would give six.
    EXPECT_EQ(playFor(1s), "a b a b");

    make("a pause c");
    EXPECT_EQ(playFor(1s), "a");
    sequence->stop();
    // Stopping during a rest changes nothing, so play goes on with c and not with a.
    EXPECT_EQ(playFor(1s), "c");
}

} // namespace
} // namespace daybook
