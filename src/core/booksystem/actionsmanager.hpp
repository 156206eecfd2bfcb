// A book scene's actions: it binds the entries of action strings to the events of their sources, runs them
// on their targets, and holds the scene's sequences. The actions themselves are in actions.cpp.
#pragma once

#include "core/booksystem/actiontarget.hpp"
#include "core/booksystem/sequence.hpp"

namespace daybook {

class App;

class ActionsManager : public Owner {
public:
    ActionsManager(App& app, Scene* bookScene);

    void addItem(std::shared_ptr<ActionTarget> item) { pItems.push_back(std::move(item)); }
    /// The first target with that id that is still there, or null.
    ActionTarget* getItemById(std::string_view id) const;

    void addActions(const ActionTarget& source, std::string_view actions);
    /// Takes out one record, and binds the others afresh.
    void removeAction(const ActionTarget& source, const ActionRecord& record);
    std::vector<ActionRecord> getItemActions(const ActionTarget& source) const;
    std::vector<ActionRecord> getItemActionsByEvent(const ActionTarget& source, std::string_view event) const;

    void enableActions();
    /// Ends every listener of every source, also those that the items added themselves.
    void disableActions();
    /// The same two for the records of "touch" and "tap" alone.
    void enableTouchActions();
    void disableTouchActions();

    /// Runs the record's action once for each id that it names.
    void processEvent(const Event& event, const ActionRecord& record);

    void addSequences(const XmlNode& sequencesXML);
    void addSequence(const XmlNode& sequenceXML);
    void playSequence(const std::string& id);
    void stopSequence(const std::string& id);
    void stopAllSequences();
    std::vector<std::string> getSequencesId() const;

    void destroy();

    Scene* pBookScene;

private:
    struct Binding {
        Ref<Group> source;
        ActionRecord record;
        Handle handler;

        bool isTouch() const { return record.event == "touch" || record.event == "tap"; }
    };

    void bind(Binding& binding);
    Sequence* findSequence(const std::string& id);

    App& pApp;
    std::vector<std::shared_ptr<ActionTarget>> pItems;
    std::vector<Binding> pActions;
    std::map<std::string, Sequence> pSequences;
    bool pTouchActionsEnabled = false;
    /// How many records have run since the outermost that is still running began; 0 between events.
    int pChainLength = 0;
};

} // namespace daybook
