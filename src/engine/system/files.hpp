// Reading and writing under the app's three directories, and nowhere else.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace daybook {

enum class Directory { Resource, Documents, Temporary };

/// A name within a directory. A bare text names a resource.
struct File {
    std::string name;
    Directory directory = Directory::Resource;

    File() = default;
    File(const char* named, Directory in = Directory::Resource) : name(named), directory(in) {}
    File(std::string named, Directory in = Directory::Resource) : name(std::move(named)), directory(in) {}

    bool operator==(const File&) const = default;
};

struct Directories {
    /// Searched in order for each file.
    std::vector<std::string> resources;
    std::string documents;
    std::string temporary;

    /// Documents and temporary files where the desktop keeps them for this user.
    static Directories ofUser(std::string resources);
};

class Files {
public:
    explicit Files(Directories directories) : pDirectories(std::move(directories)) {}

    /// False for an empty or absolute name, and for one that climbs with "..".
    static bool isSafe(std::string_view name);

    /// Where the file is or would be. Throws for a name that is not safe.
    std::string path(const File& file) const;

    // Each of these fails, without throwing, for a name that is not safe. Resources cannot be changed.
    bool exists(const File& file) const;
    std::optional<std::string> read(const File& file) const;
    /// Replaces the file in one step, making its folders: after a failure or a kill the old one is whole.
    [[nodiscard]] bool write(const File& file, std::string_view bytes) const;
    [[nodiscard]] bool rename(const File& from, const File& to) const;
    bool remove(const File& file) const;

private:
    Directories pDirectories;
};

} // namespace daybook
