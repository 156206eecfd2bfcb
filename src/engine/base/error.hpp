// The one exception of the app. It is thrown where something cannot go on and is caught at the frame,
// which records it and carries on.
#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace daybook {

class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> text, Args&&... args)
        : std::runtime_error(fmt::format(text, std::forward<Args>(args)...)) {}
};

} // namespace daybook
