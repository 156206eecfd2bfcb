// A message above everything else, which waits for one of its buttons.
#pragma once

#include "engine/display/group.hpp"

namespace daybook {

struct AlertText {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

/// Shows an alert until it is answered or `owner` ends. `onAnswer` is given the button's index, from 0.
Ref<Group> showAlert(Owner& owner, const AlertText& text,
                     std::function<void(std::size_t button)> onAnswer = {});

} // namespace daybook
