// The app's log lines, and the record of the errors that were caught and survived.
#pragma once

#include "engine/base/error.hpp"

#include <functional>
#include <string>
#include <vector>

namespace daybook {

class Log {
public:
    Log();

    /// Where lines go: standard error at first.
    std::function<void(const std::string& line)> output;
    /// Told of every recorded error.
    std::function<void(const std::string& reason)> onError;
    /// While set, nothing reaches the output. Errors are recorded all the same.
    bool silenced = false;

    template <class... Args>
    void print(fmt::format_string<Args...> text, Args&&... args) const {
        if (!silenced && output)
            output(fmt::format(text, std::forward<Args>(args)...));
    }

    /// Prints a line and records it as an error, on which tests and the driver fail.
    template <class... Args>
    void error(fmt::format_string<Args...> text, Args&&... args) {
        record(fmt::format(text, std::forward<Args>(args)...));
    }

    /// Runs `work`, if there is any. What it throws is recorded, and the result is then false.
    bool guard(const std::function<void()>& work);

    /// The errors recorded since the last call.
    std::vector<std::string> takeErrors();

private:
    void record(std::string reason);

    std::vector<std::string> pErrors;
};

} // namespace daybook
