/*
 * Starts a program with a library preloaded into it, and follows it through two channels: the
 * "shown" lines in its output file, and the state of its threads under /proc. watch() waits for
 * the first picture, glances at the threads for the time asked, and then collects the memory and
 * the picture times while the process still exists. Its destructor ends the program.
 */
#include "bench/launch.hpp"

#include "drive/scratchdirectory.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

namespace daybook::bench {
namespace {

namespace fs = std::filesystem;

constexpr Duration kPatience = 30s;
// Prime to the frame time, so that the glances fall on every part of a frame.
constexpr Duration kBetweenGlances = 7ms;

class Process {
public:
    explicit Process(std::vector<std::string> command) {
        const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
        // Done before the pointers are gathered, because a new value may move the string's
        // characters.
        command.front() = folder / command.front();
        std::vector<char*> arguments;
        for (std::string& word : command)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);

        pId = fork();
        if (pId < 0)
            throw Error("{} cannot be started", command.front());
        if (pId > 0)
            return;
        // Only the child gets this far, so the environment of the measuring process stays as it
        // was.
        setenv("LD_PRELOAD", (folder / "libswapwatch.so").c_str(), 1);
        setenv("XDG_DATA_HOME", pHome.path().c_str(), 1);
        dup2(creat(output().c_str(), S_IRUSR | S_IWUSR), STDOUT_FILENO);
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        execv(arguments.front(), arguments.data());
        // Reached only when execv() fails. _exit() skips the exit handlers and the unwritten
        // output that the child has copied from its parent.
        _exit(1);
    }

    ~Process() {
        // Waits for the end as well, so that the process is gone before pHome is destroyed.
        kill(pId, SIGTERM);
        waitpid(pId, nullptr, 0);
    }

    std::string id() const { return std::to_string(pId); }

    /// The wall time of each picture so far.
    std::vector<Duration> pictures() const {
        std::vector<Duration> times;
        std::ifstream lines(output());
        double time = 0;
        for (std::string word; lines >> word;)
            if (word == "shown" && lines >> time)
                times.emplace_back(time);
        return times;
    }

    // The state letter follows the name in brackets: "812 (daybook) S" is asleep, while "R" is
    // running or waiting to run. A thread that ends before its file is read counts as asleep.
    bool isAsleep() const {
        for (const auto& thread : fs::directory_iterator("/proc/" + id() + "/task")) {
            std::string status;
            std::getline(std::ifstream(thread.path() / "stat"), status);
            if (status.find(") R ") != status.npos)
                return false;
        }
        return true;
    }

private:
    std::string output() const { return pHome.path() + "/output"; }

    ScratchDirectory pHome;
    pid_t pId;
};

// `time` must be above zero, or there would be no glance to divide by.
double shareAsleep(const Process& process, Duration time) {
    double glances = 0;
    double asleep = 0;
    for (const Duration end = wallTime() + time; wallTime() < end; ++glances) {
        std::this_thread::sleep_for(kBetweenGlances);
        asleep += process.isAsleep();
    }
    return asleep / glances;
}

} // namespace

Launch watch(std::vector<std::string> command, Duration time) {
    // Read before the fork, so the first picture's time includes the start of the process.
    const Duration start = wallTime();
    const Process process(command);
    while (process.pictures().empty()) {
        if (wallTime() > start + kPatience)
            throw Error("{} shows no picture", command.front());
        std::this_thread::sleep_for(kBetweenGlances);
    }

    // The members are filled in this order: the peak is read after the glances, and so covers the
    // whole watch.
    Launch launch{.asleep = shareAsleep(process, time), .peakMemory = memoryOf(process.id(), "VmHWM:")};
    const auto pictures = process.pictures();
    launch.firstPicture = pictures.front() - start;
    for (std::size_t i = 1; i < pictures.size(); ++i)
        launch.intervals.push_back(pictures[i] - pictures[i - 1]);
    return launch;
}

} // namespace daybook::bench
