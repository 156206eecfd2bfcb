// In every place, one of the data files that it reads is damaged and the toddler plays with what comes of it.
// Errors are welcome. Crashes, hangs and dead ends are not.
#include "app/mutation/mutate.hpp"
#include "core/libs/particledesigner.hpp"
#include "core/spineobject.hpp"
#include "engine/base/noncopyable.hpp"
#include "engine/system/program.hpp"
#include "specialgames/deredadovevi/names.hpp"
#include "support/stresstest.hpp"

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace daybook {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// A book of tests/fixtures with every kind of item and action, also those that the shipped books do without.
const Place kEverything{"core.booksystem.scenes.bookscene", "everything", "everything"};

/// Copies of all the data files, which tell when they have been read.
class WatchedData : NonCopyable {
public:
    WatchedData(const std::vector<std::string>& sources, const fs::path& folder) {
        const std::set<fs::path> kinds{".xml", ".lan", ".json", ".atlas"};
        for (const std::string& source : sources) {
            for (const fs::path& file : fs::recursive_directory_iterator(source)) {
                if (!kinds.contains(file.extension()))
                    continue;
                const fs::path copy = folder / file.lexically_relative(source);
                create_directories(copy.parent_path());
                copy_file(file, copy);
                pFiles[inotify_add_watch(pWatcher, copy.c_str(), IN_OPEN)] = copy;
            }
        }
    }
    ~WatchedData() { close(pWatcher); }

    /// Since the last call.
    std::set<fs::path> takeRead() {
        std::set<fs::path> files;
        for (inotify_event event; read(pWatcher, &event, sizeof event) > 0;)
            files.insert(pFiles.at(event.wd));
        return files;
    }

private:
    int pWatcher = inotify_init1(IN_NONBLOCK);
    std::map<int, fs::path> pFiles;
};

std::string contentsOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator(stream), {}};
}

/// Of a book, only the scene that is played is worth damaging.
std::string mutated(std::string text, const std::string& sceneId, Random& random) {
    const auto scene = text.find(fmt::format("<scene id=\"{}\"", sceneId));
    const auto start = scene == text.npos ? 0 : scene;
    const auto length = scene == text.npos ? text.npos : text.find("</scene>", scene) - scene;
    Mutator mutator(text.substr(start, length), random);
    for (int count = random.between(1, 8); count > 0; --count)
        mutator.mutate();
    fmt::print("{}", mutator.story());
    return text.replace(start, length, mutator.text());
}

class DamagedData : public StressTest, public WithParamInterface<Place> {
protected:
    DamagedData() { useFixtures("everything"); }

    /// What chance chooses there, such as the letter to trace, is the same in every round.
    void arrive() {
        engine().random().seed(1);
        goTo(GetParam());
    }

    /// A place's XML is its own, while it shares most other files with many places: hence more lots.
    std::vector<fs::path> lotsOfFilesRead() {
        beginRound(0);
        arrive();
        wait(300ms);
        EXPECT_THAT(takeErrors(), IsEmpty()) << "with nothing damaged";
        std::vector<fs::path> lots;
        for (const fs::path& file : data.takeRead())
            lots.insert(lots.end(), file.extension() == ".xml" ? 8 : 1, file);
        return lots;
    }

    void playRound(std::uint64_t seed, const std::vector<fs::path>& lots) {
        Random random = chanceOfRound(seed);
        const fs::path& file = random.pick(lots);
        const std::string whole = contentsOf(file);
        fmt::print("Damaging {}\n", file.lexically_relative(options.resources.front()).native());
        std::ofstream(file, std::ios::binary) << mutated(whole, GetParam().bookScene, random);

        beginRound(seed);
        arrive();
        Toddler toddler(driver(), seed);
        for (const Duration end = engine().now() + playTime(2s); engine().now() < end;)
            toddler.step();
        draw();
        toddler.letGo();

        std::ofstream(file, std::ios::binary) << whole;
        // The food editor has no way out, and that of a popup is a part of its layout.
        if (GetParam().scene != kitchen::kFoodEditorScene && file.filename() != "marketingpopup.xml")
            goToMainMenu();
        takeErrors();
    }

    WatchedData data{{findResources(), findResources() + "/../fixtures/everything"},
                     options.resources.front()};
};

TEST_P(DamagedData, GivesErrorsAtWorst) {
    const auto lots = lotsOfFilesRead();
    for (const auto seed : seeds(GetParam().bookId == kEverything.bookId ? 12 : 1))
        playRound(seed, lots);
}

INSTANTIATE_TEST_SUITE_P(Every, DamagedData, ValuesIn(everyPlace()), PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Fixture, DamagedData, Values(kEverything), PrintToStringParamName());

/// Skeletons and particles need no place, which makes their rounds cheap enough to be many.
class DamagedFile : public StressTest {
protected:
    /// Damages one of `files` in each round, and has `show` put what they describe into a group and run it.
    void showDamaged(const std::vector<std::string>& files, const std::function<void(Group&)>& show) {
        beginRound(0);
        for (const auto seed : seeds(40)) {
            Random random = chanceOfRound(seed);
            const std::string& file = random.pick(files);
            const std::string whole = engine().files().read(file).value();
            fmt::print("Damaging {}\n", file);
            writeResource(file, mutated(whole, "", random));
            fmt::print("DAYBOOK_SEEDS={}\n", seed);
            std::fflush(stdout);

            const auto group = engine().stage().addAt<Group>(screenCenter());
            engine().log().guard([&] {
                show(*group);
                draw();
            });
            group->remove();
            writeResource(file, whole);
            takeErrors();
        }
    }
};

TEST_F(DamagedFile, OfASkeletonGivesErrorsAtWorst) {
    const std::string cat = "resource/common/characters/submenudad";
    showDamaged({cat + ".json", cat + ".json", cat + ".atlas"}, [&](Group& group) {
        const auto skeleton = newSpineObject(group, {.skeletonFile = cat + ".json"});
        skeleton->standUpright(0.2);
        for (const char* animation : {"idle", "ok", "wrong", "wave", "clap", "dance", "eat", "sleep"}) {
            skeleton->setAnimation(0, animation, true, 50ms);
            wait(100ms);
        }
    });
}

TEST_F(DamagedFile, OfParticlesGivesErrorsAtWorst) {
    useFixtures("everything");
    const std::vector<std::string> files{kStarsFile, "books/everything/whirl.json",
                                         kitchen::kFolder.image("grillsmokeemitter.json")};
    showDamaged(files, [&](Group& group) {
        for (const std::string& file : files)
            newEmitter(group, {}, file);
        wait(300ms);
    });
}

} // namespace
} // namespace daybook
