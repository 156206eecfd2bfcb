// A book scene's timed list of tasks, which animates it without a touch. A sequence is idle, running (a task
// is pending) or resting at a pause until it is played again.
#pragma once

#include "core/booksystem/actionstring.hpp"
#include "core/libs/xmlnode.hpp"
#include "engine/base/owner.hpp"

namespace daybook {

class Sequence : public Owner {
public:
    struct Task {
        /// The wait before it, counted from the task before.
        Duration pTime{};
        /// Nothing for a pause.
        std::optional<std::vector<ActionRecord>> pActions;

        bool isPause() const { return !pActions; }
    };
    using Runner = std::function<void(const ActionRecord&)>;

    Sequence(Engine& engine, const XmlNode& sequenceXML, Runner run);

    /// Runs the next task at once. A running sequence is neither restarted nor hurried.
    void play();
    /// Rewinds a running sequence, but not its count of passes.
    void stop();

private:
    void nextSequenceTask();
    bool skipPause();
    void endPass();
    void waitForTask();

    Runner pRun;
    std::vector<Task> pTasks;
    std::size_t pIndex = 0;
    Handle pTimer;
    double pLoops;
    int pCurrentLoop = 1;
    bool pStepping = false;
    /// From the start of a wait until the awaited task has run.
    bool pPending = false;
};

/// "pause" for a pause, else the task's action string.
std::string actionsToString(const Sequence::Task& task);

} // namespace daybook
