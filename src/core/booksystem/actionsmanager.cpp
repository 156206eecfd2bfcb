/*
 * Ties a book scene's items to the actions they set off. Adding items and action strings only
 * stores them; enableActions then puts a listener on the source for each record, and events go
 * through processEvent to the function that findAction gives. Sequences feed their records into
 * the same processEvent, with an empty event. Targets are looked up by id when an action runs, so
 * an item may be added after the actions that name it.
 */
#include "core/booksystem/actionsmanager.hpp"

#include "core/app.hpp"
#include "core/booksystem/actions.hpp"
#include "engine/engine.hpp"

#include <algorithm>
#include <utility>

namespace daybook {
namespace {

/// Actions raise events that run actions. A chain this long is taken to have no end.
constexpr int kLongestChain = 200;

} // namespace

ActionsManager::ActionsManager(App& app, Scene* bookScene)
    : Owner(app.engine()), pBookScene(bookScene), pApp(app) {}

// An empty id never matches, so nameless items can't be targets. An item without a display group
// is passed over, and a later one with the same id is found instead.
ActionTarget* ActionsManager::getItemById(std::string_view id) const {
    for (const auto& item : pItems)
        if (!id.empty() && item->pId == id && item->pDisplayGroup)
            return item.get();
    return nullptr;
}

// The binding keeps the display group that the source has now, so the source needs one before this
// is called.
void ActionsManager::addActions(const ActionTarget& source, std::string_view actions) {
    const auto ownId = source.pId.empty() ? std::nullopt : std::optional(source.pId);
    for (ActionRecord& record : parseActions(actions, ownId, engine().log()))
        pActions.push_back({source.pDisplayGroup, std::move(record)});
}

void ActionsManager::removeAction(const ActionTarget& source, const ActionRecord& record) {
    const auto found = std::find_if(pActions.begin(), pActions.end(), [&](const Binding& binding) {
        return binding.source == source.pDisplayGroup && binding.record == record;
    });
    if (found == pActions.end())
        return;
    found->handler.cancel();
    pActions.erase(found);
    // Listeners are cleared by source, which takes those of its other records too, so all are
    // bound again. Touch actions end up enabled, whatever they were before.
    disableActions();
    enableActions();
}

std::vector<ActionRecord> ActionsManager::getItemActions(const ActionTarget& source) const {
    std::vector<ActionRecord> records;
    for (const Binding& binding : pActions)
        if (binding.source == source.pDisplayGroup)
            records.push_back(binding.record);
    return records;
}

std::vector<ActionRecord> ActionsManager::getItemActionsByEvent(const ActionTarget& source,
                                                                std::string_view event) const {
    auto records = getItemActions(source);
    std::erase_if(records, [&](const ActionRecord& record) { return record.event != event; });
    return records;
}

// Both handlers own a copy of the record, because adding or removing bindings can move the
// elements of pActions and would leave a reference dangling.
void ActionsManager::bind(Binding& binding) {
    const auto runAndConsume = [this, record = binding.record] {
        processEvent({record.event}, record);
        return true;
    };
    const auto runOnMatch = [this, record = binding.record](const Event& event) {
        if (event.name == record.event)
            processEvent(event, record);
    };
    Group& source = *binding.source;
    if (binding.record.event == "touch")
        binding.handler.replace(listen(source.touched, runAndConsume));
    else if (binding.record.event == "tap")
        binding.handler.replace(listen(source.tapped, runAndConsume));
    else
        binding.handler.replace(listen(source.dispatched, runOnMatch));
}

void ActionsManager::enableActions() {
    for (Binding& binding : pActions)
        bind(binding);
    pTouchActionsEnabled = true;
}

void ActionsManager::disableActions() {
    for (const Binding& binding : pActions)
        binding.source->removeListeners();
    pTouchActionsEnabled = false;
}

void ActionsManager::enableTouchActions() {
    // The exchange sets the flag and gives its old value, so a call after enableActions doesn't
    // bind the touch records again.
    if (std::exchange(pTouchActionsEnabled, true))
        return;
    for (Binding& binding : pActions)
        if (binding.isTouch())
            bind(binding);
}

void ActionsManager::disableTouchActions() {
    for (const Binding& binding : pActions)
        if (binding.isTouch())
            binding.source->removeListeners();
    pTouchActionsEnabled = false;
}

void ActionsManager::processEvent(const Event& event, const ActionRecord& record) {
    const Action action = findAction(record.callback);
    if (!action || pChainLength > kLongestChain)
        return;
    // Counts records, not depth: nested calls raise the counter, and only the outermost sets it
    // back to 0. Record 200 of a chain still runs, number 201 is logged and dropped, and later
    // ones stop at the check above, so the log gets one line.
    if (++pChainLength > kLongestChain) {
        engine().log().error("Actions set each other off without end: {}", actionsToString({record}));
        return;
    }
    const bool isOutermost = pChainLength == 1;
    for (const std::string& id : record.affected)
        engine().log().guard([&] { action({pApp, *this, getItemById(id), record, event}); });
    if (isOutermost)
        pChainLength = 0;
}

void ActionsManager::addSequences(const XmlNode& sequencesXML) {
    for (const XmlNode& sequenceXML : sequencesXML.children("sequence"))
        addSequence(sequenceXML);
}

void ActionsManager::addSequence(const XmlNode& sequenceXML) {
    if (!sequenceXML.child("task"))
        return;
    const std::string id = sequenceXML.attribute("id", "");
    // try_emplace would keep an old entry, so that is erased first and the last sequence with an
    // id wins. Those without an id share the empty one.
    pSequences.erase(id);
    pSequences.try_emplace(id, engine(), sequenceXML,
                           [this](const ActionRecord& record) { processEvent({}, record); });
}

Sequence* ActionsManager::findSequence(const std::string& id) {
    if (const auto found = pSequences.find(id); found != pSequences.end())
        return &found->second;
    engine().log().print("Sequence doesn't exist\t{}", id);
    return nullptr;
}

void ActionsManager::playSequence(const std::string& id) {
    if (Sequence* sequence = findSequence(id))
        sequence->play();
}

void ActionsManager::stopSequence(const std::string& id) {
    if (Sequence* sequence = findSequence(id))
        sequence->stop();
}

void ActionsManager::stopAllSequences() {
    for (auto& [id, sequence] : pSequences)
        sequence.stop();
}

// Sorted by id, not in XML order, as the map keeps its keys sorted.
std::vector<std::string> ActionsManager::getSequencesId() const {
    std::vector<std::string> ids;
    for (const auto& [id, sequence] : pSequences)
        ids.push_back(id);
    return ids;
}

// The sequences are ended before the items and bindings that their records work with are dropped.
void ActionsManager::destroy() {
    end();
    for (auto& [id, sequence] : pSequences)
        sequence.end();
    pBookScene = nullptr;
    pItems.clear();
    pActions.clear();
}

} // namespace daybook
