// The book that is open, and the scene of it that is being played.
#pragma once

#include <optional>
#include <string>

namespace daybook {

class App;

class BookManager {
public:
    explicit BookManager(App&) {}

    std::optional<std::string> getCurrentSceneName() const { return std::nullopt; }

    std::string pId;
};

} // namespace daybook
