// Measures the app against an empty window, and says which of its targets it meets. tools/benchmark.sh builds
// and runs it.
#include "bench/launch.hpp"
#include "bench/tour.hpp"
#include "engine/system/window.hpp"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <CLI/Validators.hpp>

#include <thread>

namespace daybook::bench {
namespace {

// The targets that judgeSpeed() and judgeMemory() hold the figures against. A scene whose time
// equals its limit is over it, whereas the ratio, the memory and the share asleep may just reach
// theirs.
constexpr double kMostFirstPictureRatio = 2;
constexpr Duration kLongestFrame = kFrameTime / 2;
constexpr Duration kLongestWorstFrame = kFrameTime;
constexpr Duration kLongestStep = 2ms;
constexpr Duration kLongestEntry = 100ms;
constexpr double kMostExtraMemory = 80;
// From one tour to the next, what the process holds moves by up to half a MiB either way with no trend, as
// the C library's pools happen to be laid out. Over eight tours, growth of an eighth of a MiB a tour still
// shows; smaller leaks are for the sanitizers in the tests.
constexpr double kTourToTourSpread = 1;
constexpr double kLeastAsleep = 0.5;

// For each frame that is described: the heaviest ways through the program.
constexpr std::size_t kWaysShown = 4;
// 4 * 2 ms: printSlowFrames() does not describe a longest step that is shorter than 8 ms.
constexpr Duration kNotableStep = 4 * kLongestStep;

// An odd number has a true middle: percentile() takes ceil(0.5 * 7) = 4, the fourth shortest of
// seven.
constexpr int kLaunches = 7;
// Through both splashes and into the main menu.
constexpr Duration kIdleRun = 20s;

struct Options {
    int tours = 10;
    std::vector<std::string> games;
};

// Filled by measureLaunches() and then measureTours(), and only read after that. The two first
// pictures are medians over many launches, while `empty` and `idle` each come from one longer run.
struct Results {
    Duration emptyFirstPicture;
    Duration firstPicture;
    Launch empty;
    Launch idle;
    Meter meter;
    double peakMemory = 0;
    /// What the process holds of its own, without the pages that it maps from files: the kernel takes those
    /// back and maps them again as it needs, by a MiB or two on a busy machine, whatever the app does.
    std::vector<double> memoryAfterTour;
};

// Of 200 samples this is the 198th, so the two slowest are left out. With fewer than 100 samples
// it is the slowest itself.
Duration mostFrames(const std::vector<Duration>& times) {
    return percentile(times, 0.99);
}

void measureLaunches(Results& results) {
    const std::vector<std::string> empty{"empty-window"};
    const std::vector<std::string> app{"daybook", "--size", "1280x960"};
    std::vector<Duration> emptyTimes;
    std::vector<Duration> appTimes;
    // The two programs take turns, so that a machine that grows busier meanwhile slows both and
    // not just one.
    for (int launch = 0; launch < kLaunches; ++launch) {
        emptyTimes.push_back(watch(empty, 100ms).firstPicture);
        appTimes.push_back(watch(app, 100ms).firstPicture);
    }
    results.emptyFirstPicture = percentile(emptyTimes, 0.5);
    results.firstPicture = percentile(appTimes, 0.5);
    // The longer runs supply what the short ones cannot: the empty window's frame intervals and
    // peak memory, and how much of the time the app sleeps.
    results.empty = watch(empty, 2s);
    results.idle = watch(app, kIdleRun);
}

// One window and one Tour serve for all the rounds, in this very process, so that whatever is kept
// from one round to the next shows as growth.
void measureTours(const Options& options, Results& results) {
    Window window({.title = "Daybook", .size = kScreen4x3});
    Tour tour(window, results.meter);
    for (int number = 1; number <= options.tours; ++number) {
        // Must be set before the tour starts: the later ones run without the sampler, and most of
        // their frames are not drawn.
        results.meter.isTiming = number == 1;
        tour.go(options.games);
        results.memoryAfterTour.push_back(memoryOf("self", "RssAnon:"));
        // The kernel's high-water mark, so overwriting it each time loses nothing.
        results.peakMemory = memoryOf("self", "VmHWM:");
        fmt::print("After tour {}: {:.1f} MiB, {:.1f} of them its own; at most {:.1f}\n", number,
                   memoryOf("self", "VmRSS:"), results.memoryAfterTour.back(), results.peakMemory);
        // Shows the line at once, even when the output goes to a file or a pipe.
        std::fflush(stdout);
    }
}

// The column widths must match those of the headings in printScenes().
void printRow(const std::string& name, const SceneFigures& scene) {
    fmt::print("{:32}{:7}{:8.1f}{:9.1f}{:7.1f}{:7.1f}{:9.2f}{:7.2f}{:7.1f}{:8.0f}\n", name,
               scene.frames.size(), scene.entry.count(), percentile(scene.frames, 0.5).count(),
               mostFrames(scene.frames).count(), percentile(scene.frames, 1).count(),
               percentile(scene.steps, 0.5).count(), mostFrames(scene.steps).count(),
               percentile(scene.steps, 1).count(), scene.memory);
}

void printScenes(const Results& results) {
    // 47 + 23 = 70 columns reach as far as the name and the five figures of the whole frame, 32 +
    // 7 + 8 + 9 + 7 + 7. The next 23 span the 9 + 7 + 7 of the steps.
    fmt::print("\n{:47}{:>23}{:>23}\n", "Times in ms", "whole frame", "without drawing");
    fmt::print("{0:32}{1:>7}{2:>8}{3:>9}{4:>7}{5:>7}{3:>9}{4:>7}{5:>7}{6:>8}\n", "scene", "frames", "entry",
               "median", "99%", "worst", "MiB");
    // The empty window has no steps and no entry, and percentile() gives 0 for an empty list, so
    // those columns show zeros.
    printRow("(empty window)", {.frames = results.empty.intervals, .memory = results.empty.peakMemory});
    for (const auto& [name, scene] : results.meter.scenes())
        printRow(name, scene);
    fmt::print("\n");
}

// The two running times tell work from waiting: if the thread ran 3 ms of a 12 ms frame, it was
// off the processor for the other 9.
void printFrame(const std::string& what, const FrameSeen& frame) {
    fmt::print("{}: {:.1f} ms, {:.1f} of them in the step; the thread ran {:.1f} ms, the process {:.1f}\n",
               what, frame.time.count(), frame.step.count(), frame.profile.threadTime.count(),
               frame.profile.processTime.count());
    for (const std::string& line : describe(frame.profile, kWaysShown))
        fmt::print("  {}\n", line);
}

/// Where the slow frames went, by the sampler's glances at the stack.
void printSlowFrames(const Results& results) {
    fmt::print("The slowest frames, and where their time went\n");
    for (const auto& [name, scene] : results.meter.scenes()) {
        // Half of what judgeSpeed() allows a worst frame, so a scene may be described here
        // although it meets that target.
        if (scene.worst.time >= kLongestFrame)
            printFrame(fmt::format("{}, frame {} after its entry, at {:.1f} s", name, scene.worst.number,
                                   seconds(scene.worst.at)),
                       scene.worst);
        // The app's clock tells frames apart: one that is both the slowest and the longest step is
        // not described twice.
        if (scene.worstStep.step >= kNotableStep && scene.worstStep.at != scene.worst.at)
            printFrame(fmt::format("{}, the longest step: frame {} after its entry, at {:.1f} s", name,
                                   scene.worstStep.number, seconds(scene.worstStep.at)),
                       scene.worstStep);
        // From 50 ms on, halfway to the limit. The figure in brackets includes the steps of the
        // fade-in, but the profile is that of the entering frame alone.
        if (scene.entry >= kLongestEntry / 2)
            printFrame(fmt::format("{}, the frame that enters it ({:.1f} ms with its fade-in)", name,
                                   scene.entry.count()),
                       scene.entryFrame);
    }
    fmt::print("\n");
}

bool judge(bool isMet, const std::string& target) {
    fmt::print("{:8}{}\n", isMet ? "met" : "MISSED", target);
    return isMet;
}

// `figure` picks the time to be judged from a scene. It is a plain function pointer, so the
// lambdas passed in cannot capture anything.
bool judgeScenes(const Meter& meter, std::string_view what, Duration limit,
                 Duration (*figure)(const SceneFigures&)) {
    std::pair<Duration, std::string> slowest;
    int over = 0;
    for (const auto& [name, scene] : meter.scenes()) {
        // Pairs compare by time first and by name only for equal times. With no scenes at all,
        // nothing is over and the target is met.
        slowest = std::max(slowest, {figure(scene), name});
        over += figure(scene) >= limit;
    }
    return judge(over == 0, fmt::format("{} under {:.1f} ms: at most {:.1f} ({}); {} of {} scenes are over",
                                        what, limit.count(), slowest.first.count(), slowest.second, over,
                                        meter.scenes().size()));
}

bool judgeSpeed(const Results& results) {
    // Dividing two durations gives a plain number: 150 ms against 80 is 1.875, which is within the
    // limit.
    const double ratio = results.firstPicture / results.emptyFirstPicture;
    bool isMet = judge(
        ratio <= kMostFirstPictureRatio,
        fmt::format("first picture within {} times the empty window's: {:.0f} ms against its {:.0f}",
                    kMostFirstPictureRatio, results.firstPicture.count(), results.emptyFirstPicture.count()));
    // `&=` and not `&&`, which would skip the remaining targets after the first miss and leave
    // them unprinted.
    isMet &= judgeScenes(results.meter, "99 frames in 100", kLongestFrame,
                         [](const SceneFigures& scene) { return mostFrames(scene.frames); });
    isMet &= judgeScenes(results.meter, "the worst frame after an entry", kLongestWorstFrame,
                         [](const SceneFigures& scene) { return scene.worst.time; });
    isMet &= judgeScenes(results.meter, "their work apart from drawing", kLongestStep,
                         [](const SceneFigures& scene) { return mostFrames(scene.steps); });
    isMet &= judgeScenes(results.meter, "entering a scene", kLongestEntry,
                         [](const SceneFigures& scene) { return scene.entry; });
    isMet &=
        judge(results.idle.asleep >= kLeastAsleep,
              fmt::format("sleeps between frames: every thread asleep {:.0f}% of the time, a picture every "
                          "{:.1f} ms",
                          100 * results.idle.asleep, percentile(results.idle.intervals, 0.5).count()));
    return isMet;
}

bool judgeMemory(const Results& results) {
    bool isMet = judge(results.peakMemory <= results.empty.peakMemory + kMostExtraMemory,
                       fmt::format("peak memory within {} MiB of the empty window's: {:.1f} against {:.1f}",
                                   kMostExtraMemory, results.peakMemory, results.empty.peakMemory));
    // Compares the last tour with the second, which takes at least three. The first is no
    // yardstick, because the sampler is still held when its memory is read.
    if (const auto& after = results.memoryAfterTour; after.size() > 2)
        isMet &= judge(
            after.back() <= after[1] + kTourToTourSpread,
            fmt::format("its own memory no higher after tour {} than after tour 2, within the {} MiB that "
                        "it moves by: {:.1f} MiB against {:.1f}",
                        after.size(), kTourToTourSpread, after.back(), after[1]));
    return isMet;
}

bool run(const Options& options) {
    double load = 0;
    getloadavg(&load, 1);
    fmt::print("{} processors, load {:.1f} at the start\n", std::thread::hardware_concurrency(), load);

    Results results;
    // The launches come first, while this process has no window of its own to compete with the
    // programs it watches.
    measureLaunches(results);
    measureTours(options, results);
    printScenes(results);
    printSlowFrames(results);
    // Both verdicts are stored before they are joined, so that the memory targets are printed even
    // when speed has failed.
    const bool isFast = judgeSpeed(results);
    const bool isSmall = judgeMemory(results);
    getloadavg(&load, 1);
    fmt::print("Load {:.1f} at the end\n", load);
    return isSmall && isFast;
}

} // namespace
} // namespace daybook::bench

// Exits with 0 when every target is met, 1 when one is missed, and 2 when the measuring itself
// fails with an exception.
int main(int argc, char** argv) try {
    daybook::bench::Options options;
    CLI::App commandLine("Measures Daybook's speed and memory. Exits with 1 when a target is missed.");
    commandLine.add_option("--tours", options.tours, "The first is timed; the others are for memory")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    commandLine.add_option("games", options.games, "The ids of the games to play, if not all");
    // The macro returns from main() by itself after a bad option or a call for help.
    CLI11_PARSE(commandLine, argc, argv);
    return daybook::bench::run(options) ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "daybook-bench: {}\n", failure.what());
    return 2;
}
