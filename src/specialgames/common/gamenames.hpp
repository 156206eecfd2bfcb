// What a special game is called and where its files lie. Each game says so in its names.hpp.
#pragma once

#include <string>

namespace daybook {

struct GameIdentity {
    /// That of its button in the book's menu.
    const char* id;
    const char* firstScene;
};

/// A game's folder under "specialgames/". The folders that it gives end in "/".
struct GameFolder {
    const char* name;

    std::string path() const { return std::string("specialgames/") + name + "/"; }
    std::string images() const { return path() + "images/"; }
    std::string image(const std::string& file) const { return images() + file; }
    std::string sound(const std::string& file) const { return path() + "sound/" + file; }
};

} // namespace daybook
