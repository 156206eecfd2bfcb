// The forty actions that a book can bind to events.
#pragma once

#include "core/booksystem/actionstring.hpp"
#include "core/booksystem/actiontarget.hpp"

namespace daybook {

class ActionsManager;
class App;

/// One run of an action, for one of the ids that its record names.
struct ActionCall {
    App& app;
    ActionsManager& manager;
    /// Null when nothing has that id.
    ActionTarget* target;
    const ActionRecord& record;
    /// Nameless in a sequence.
    const Event& event;
};

using Action = std::function<void(const ActionCall& call)>;

/// Empty for an unknown name.
Action findAction(const std::string& name);

} // namespace daybook
