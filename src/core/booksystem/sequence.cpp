/*
 * play runs the task at pIndex at once, and waitForTask then sets the timer that brings
 * nextSequenceTask back for the following one. The chain breaks at a pause, where pIndex waits for
 * the next play, or in endPass after the last pass.
 */
#include "core/booksystem/sequence.hpp"

#include "engine/engine.hpp"

namespace daybook {
namespace {

constexpr const char* kPause = "pause";
constexpr double kEndless = 0;

Sequence::Task readTask(const XmlNode& xml, const Log& log) {
    const std::string actions = xml.attribute("actions", "");
    if (actions == kPause)
        return {};
    return {Duration(xml.number("time", 0)), parseActions(actions, std::nullopt, log)};
}

} // namespace

Sequence::Sequence(Engine& engine, const XmlNode& sequenceXML, Runner run)
    : Owner(engine), pRun(std::move(run)), pLoops(sequenceXML.number("loop", 1)) {
    for (const XmlNode& task : sequenceXML.children("task"))
        pTasks.push_back(readTask(task, engine.log()));
}

// The wait of the first task is skipped here; it counts only when a further pass begins.
void Sequence::play() {
    // A task that plays its own sequence, directly or through others, would recurse without end.
    if (!pPending && !pStepping)
        nextSequenceTask();
}

// At a pause nothing is pending, so the sequence keeps its place and the next play goes on from
// there.
void Sequence::stop() {
    if (!pPending)
        return;
    pTimer.cancel();
    pPending = false;
    pIndex = 0;
}

void Sequence::nextSequenceTask() {
    if (pIndex >= pTasks.size()) {
        engine().log().print("No current task assigned. Maybe pause task in last position?");
        return;
    }
    if (!skipPause())
        return;

    pStepping = true;
    // Each action is guarded, so one that throws does not stop those after it.
    for (const ActionRecord& record : *pTasks[pIndex].pActions)
        engine().log().guard([&] { pRun(record); });
    pStepping = false;

    pPending = false;
    if (++pIndex == pTasks.size())
        endPass();
    else if (!pTasks[pIndex].isPause())
        waitForTask();
}

/// False when no task is left to run. Several pauses in a row count as one.
bool Sequence::skipPause() {
    while (pIndex < pTasks.size() && pTasks[pIndex].isPause())
        ++pIndex;
    if (pIndex == pTasks.size())
        engine().log().print("Warning: Last task of a sequence cannot be pause");
    return pIndex < pTasks.size();
}

void Sequence::endPass() {
    pIndex = 0;
    if (pTasks.front().isPause())
        return;
    // With a loop of 3, pCurrentLoop goes from 1 to 2 and 3 after the first two passes, and the 4
    // after the third ends the run. A sequence that begins with a pause never gets here: it rests
    // there after each pass, uncounted.
    if (pLoops == kEndless || ++pCurrentLoop <= pLoops)
        waitForTask();
    else
        pCurrentLoop = 1;
}

void Sequence::waitForTask() {
    pPending = true;
    pTimer = after(pTasks[pIndex].pTime, [this] { nextSequenceTask(); });
}

std::string actionsToString(const Sequence::Task& task) {
    return task.isPause() ? kPause : actionsToString(*task.pActions);
}

} // namespace daybook
