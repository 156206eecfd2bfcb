// What was saved stays saved: through a kill in the middle of a save, a directory that takes no writes, a
// full disk, and damage to one of the files.
#include "core/config.hpp"
#include "core/usersmanagement/progressmanager.hpp"
#include "engine/base/noncopyable.hpp"
#include "support/play/tictactoe.hpp"
#include "support/stresstest.hpp"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace daybook {
namespace {

using namespace testing;
using namespace std::string_literals;
namespace fs = std::filesystem;

constexpr const char* kSettings = "options.cfg";
constexpr const char* kProgress = "usersdata.json";

/// While it lasts a directory cannot be written to, not even by root.
class ReadOnly : NonCopyable {
public:
    explicit ReadOnly(fs::path directory) : pDirectory(std::move(directory)) {
        // This stops files from being created, renamed or removed in the directory. Reading stays
        // possible, for which the directory needs the exec bit too.
        permissions(pDirectory, fs::perms::owner_read | fs::perms::owner_exec);
        overridePermissions(false);
    }
    ~ReadOnly() {
        overridePermissions(true);
        permissions(pDirectory, fs::perms::owner_all);
    }

private:
    // Root passes over the permission bits as long as CAP_DAC_OVERRIDE is effective. It is taken
    // only from the effective set and stays in the permitted one, from which the destructor can
    // bring it back. The calls act on the calling thread alone.
    static void overridePermissions(bool wanted) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct sets[2]{};
        syscall(SYS_capget, &header, sets);
        sets[0].effective = sets[0].permitted & (wanted ? ~0U : ~CAP_TO_MASK(CAP_DAC_OVERRIDE));
        syscall(SYS_capset, &header, sets);
    }

    fs::path pDirectory;
};

/// While it lasts, writing breaks off after the first few bytes of a file.
class FullDisk : NonCopyable {
public:
    // Past the limit the kernel sends SIGXFSZ, which would end the process. Once it is ignored,
    // write fails with an error instead.
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &pUsual);
        // Only the soft limit falls, to 20 bytes a file. The hard one stays, since a process
        // without privileges could not raise it again.
        const rlimit few{20, pUsual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &few);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &pUsual); }

private:
    rlimit pUsual{};
};

class Saves : public StressTest {
protected:
    Config& config() { return *app().gConfig; }
    ProgressManager& progress() { return *app().gProgressManager; }
    fs::path documents() const { return fs::path(options.dataDirectory) / "documents"; }

    // The two checks below count on just these values: sticker1 is given and placed, sticker2 only
    // given.
    void saveSomething() {
        config().forceLanguage("de");
        config().setMusicOn(false);
        progress().completeGame("day", "quiz");
        progress().placeSticker(progress().giveSticker().value());
        progress().giveSticker();
    }

    void expectSettingsKept() {
        EXPECT_EQ(config().getLanguage(), "de");
        EXPECT_FALSE(config().getMusicOn());
    }

    void expectProgressKept() {
        EXPECT_TRUE(isCompleted("day", "quiz"));
        EXPECT_EQ(progress().getStickerStatus("sticker1"), StickerStatus::Placed);
        EXPECT_EQ(progress().getStickerStatus("sticker2"), StickerStatus::ToPlace);
    }

    void startAsAChildDoes() {
        restart();
        launch();
        wait(500ms);
        goToMainMenu();
    }

    /// Cut short, overwritten and emptied, as failing storage leaves a file.
    static std::vector<std::string> damagedFormsOf(const std::string& whole) {
        std::vector<std::string> forms{"", std::string(whole.size(), '\0'), whole + "\xff\xfe<{"};
        // For 9 bytes, at takes 1, 3, 5 and 7, each giving a shortened copy and one with a single
        // byte changed. The byte becomes 0xFF, which is never valid in UTF-8, or at 3, 9 and so on
        // a plain 0, which may still decode.
        for (std::size_t at = 1; at < whole.size(); at += 2) {
            forms.push_back(whole.substr(0, at));
            forms.push_back(std::string(whole).replace(at, 1, at % 3 ? "\xff" : "0"));
        }
        return forms;
    }

    /// Runs the app in a process of its own, which saves without pause and is killed after `time`. Tells the
    /// last game that it had reported as saved.
    int killWhileSaving(const std::string& bookId, std::chrono::microseconds time) {
        int reports[2];
        if (pipe(reports) != 0)
            throw Error("No pipe");
        const pid_t child = fork();
        if (child < 0)
            throw Error("No process");
        if (child == 0) {
            close(reports[0]);
            saveForEver(bookId, reports[1]);
        }
        // As long as the parent held the writing end open, the last read would wait for ever
        // instead of finding the end of the pipe.
        close(reports[1]);
        int saved = -1;
        const auto hear = [&] { return read(reports[0], &saved, sizeof saved) > 0; };
        // Waiting for the first report makes sure that something was saved before the time starts.
        EXPECT_TRUE(hear());
        usleep(time.count());
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that had crashed or left by itself would prove nothing about the kill.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // Reports written before the kill are still in the pipe, and the last of them counts. At
        // the end read gives 0 and leaves saved as it was.
        while (hear())
            continue;
        close(reports[0]);
        return saved;
    }

    [[noreturn]] void saveForEver(const std::string& bookId, int reports) {
        for (int game = 0;; ++game) {
            progress().completeGame(bookId, std::to_string(game));
            config().setTextOn(game % 2);
            // The report comes after both saves, so a game that is told of must be found after the
            // restart, while the one cut short may be missing.
            if (write(reports, &game, sizeof game) < 0)
                _exit(1);
        }
    }
};

TEST_F(Saves, SurviveAKillAtAnyMoment) {
    saveSomething();
    for (const auto seed : seeds(60)) {
        const std::string bookId = fmt::format("book{}", seed % 20);
        const int saved = killWhileSaving(bookId, std::chrono::microseconds(Random(seed).between(0, 8000)));
        restart();
        expectSettingsKept();
        expectProgressKept();
        ASSERT_TRUE(isCompleted(bookId, std::to_string(saved))) << "DAYBOOK_SEEDS=" << seed;
    }
    startAsAChildDoes();
}

TEST_F(Saves, SurviveAReadOnlyDirectoryInWhichTheChildPlaysOn) {
    saveSomething();
    {
        const ReadOnly readOnly(documents());
        startAsAChildDoes();
        expectSettingsKept();
        expectProgressKept();
        enterGame("night", "tictactoe");
        playTicTacToe(*this);
        pressOverlayBack();
        // Each also accepts an empty list, hence the demand for at least one error.
        EXPECT_THAT(takeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr(kProgress))));
    }
    // What could not be written then goes into the next save that can.
    progress().completeGame("day", "series");
    restart();
    expectProgressKept();
    EXPECT_TRUE(isCompleted("night", "tictactoe"));
    // Only two stickers were given before, so the third was won in the game played while nothing
    // could be written.
    EXPECT_EQ(progress().getStickerStatus("sticker3"), StickerStatus::ToPlace);
}

TEST_F(Saves, AFirstStartNeedsNoDocumentsDirectory) {
    // The directory above is closed this time, so documents cannot be created in it.
    const ReadOnly readOnly(options.dataDirectory);
    startAsAChildDoes();
    EXPECT_FALSE(exists(documents()));
    EXPECT_THAT(takeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr(kSettings))));
}

TEST_F(Saves, SurviveAFullDisk) {
    saveSomething();
    {
        const FullDisk fullDisk;
        // Both changes are lost: after the restart the music has to be off and sticker2 unplaced
        // again, as in the files from before.
        config().setMusicOn(true);
        progress().placeSticker("sticker2");
    }
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(kSettings), HasSubstr(kProgress)));
    restart();
    expectSettingsKept();
    expectProgressKept();
    // The settings and the progress, and no half-written file beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(documents()), {}), 2);
}

TEST_F(Saves, DamagedSettingsCostNoProgressAndNoVoice) {
    saveSomething();
    for (const std::string& damaged : damagedFormsOf(readDocument(kSettings).value())) {
        SCOPED_TRACE(damaged);
        writeDocument(kSettings, damaged);
        restart();
        expectProgressKept();
        EXPECT_THAT(config().getAvailableLanguages(), Contains(config().getLanguage()));
    }
    startAsAChildDoes();
}

TEST_F(Saves, DamagedProgressIsReadOrKeptButNeverOverwritten) {
    saveSomething();
    for (const std::string& damaged : damagedFormsOf(readDocument(kProgress).value())) {
        SCOPED_TRACE(damaged);
        writeDocument(kProgress, damaged);
        restart();
        expectSettingsKept();
        // This asks for a save, which is the moment when a file that could not be read might be
        // overwritten.
        progress().completeGame("day", "series");
        if (const auto kept = readDocument(kProgress + ".damaged1"s))
            EXPECT_EQ(*kept, damaged);
        else // A single wrong character that still decodes costs one of the three at most.
            EXPECT_GE(isCompleted("day", "quiz") +
                          (readDocument(kProgress)->find("\"PLACED") != damaged.npos) +
                          (readDocument(kProgress)->find("\"TOPLACE") != damaged.npos),
                      2);
        // Otherwise the next round could take this copy for its own.
        remove(documents() / (kProgress + ".damaged1"s));
    }
    startAsAChildDoes();
}

TEST_F(Saves, DamagedProgressThatCouldNotBeSetAsideAtTheStartIsNotOverwrittenLater) {
    const std::string damaged = R"({"givenStickers":57,"stickers":{"sti)";
    writeDocument(kProgress, damaged);
    {
        const ReadOnly readOnly(documents());
        restart();
        takeErrors();
    }
    // The directory takes writes again, so this save has to set the damaged file aside first.
    progress().completeGame("day", "series");
    EXPECT_EQ(readDocument(kProgress + ".damaged1"s), damaged);
}

} // namespace
} // namespace daybook
