// What a special game is called and where its files lie. Each game says so in its names.hpp.
#pragma once

#include <string>

namespace daybook {

struct GameIdentity {
    /// That of its button in the book's menu.
    const char* id;
    const char* firstScene;
};

/// A game's folder under "specialgames/".
struct GameFolder {
    const char* name;

    std::string images() const { return std::string("specialgames/") + name + "/images/"; }
    std::string image(const std::string& file) const { return images() + file; }
    std::string sound(const std::string& file) const {
        return std::string("specialgames/") + name + "/sound/" + file;
    }
};

} // namespace daybook
