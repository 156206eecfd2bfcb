/*
 * Maps a directory and a relative name to a path, and reads, replaces, renames or removes the file
 * there. `path` throws for an unsafe name, so the other operations check the name before calling
 * it and report failure through their results. Each successful change to Documents ends with
 * `storeDocuments`.
 */
#include "engine/system/files.hpp"
#include "engine/base/noncopyable.hpp"

#include "engine/base/error.hpp"
#include "engine/system/storage.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace daybook {
namespace {

namespace fs = std::filesystem;

// Owns one open file and closes it at the end of its scope. A failed open leaves -1, on which the
// system's read, write and sync calls fail in turn.
class Descriptor : NonCopyable {
public:
    Descriptor(const fs::path& path, int flags) : pNumber(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~Descriptor() {
        if (pNumber >= 0)
            ::close(pNumber);
    }

    std::optional<std::string> readAll() const {
        std::string bytes;
        char chunk[1 << 14];
        // Zero marks the end of the file. A read interrupted by a signal is tried again; another
        // error discards what was read so far.
        while (const auto count = ::read(pNumber, chunk, sizeof chunk)) {
            if (count > 0)
                bytes.append(chunk, count);
            else if (errno != EINTR)
                return std::nullopt;
        }
        return bytes;
    }

    bool writeAll(std::string_view bytes) const {
        // The system may take fewer bytes than offered, so the rest is offered again.
        while (!bytes.empty()) {
            const auto count = ::write(pNumber, bytes.data(), bytes.size());
            if (count > 0)
                bytes.remove_prefix(count);
            else if (count == 0 || errno != EINTR)
                return false;
        }
        return true;
    }

    bool sync() const { return ::fsync(pNumber) == 0; }

private:
    int pNumber;
};

bool isReadable(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored) && ::access(path.c_str(), R_OK) == 0;
}

bool isWritable(const File& file) {
    return file.directory != Directory::Resource && Files::isSafe(file.name);
}

// A variable that is unset, empty or relative is passed over: with HOME=/home/me, documents then
// go to /home/me/.local/share/daybook.
std::string userDirectory(const char* variable, const char* underHome) {
    const char* chosen = std::getenv(variable);
    if (chosen && *chosen == '/')
        return fs::path(chosen) / "daybook";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / underHome / "daybook";
}

} // namespace

Directories Directories::ofUser(std::string resources) {
    return {{std::move(resources)},
            userDirectory("XDG_DATA_HOME", ".local/share"),
            userDirectory("XDG_CACHE_HOME", ".cache")};
}

bool Files::isSafe(std::string_view name) {
    // The added slashes let one search find ".." at the start, middle or end: "a/.." becomes
    // "/a/../" and is refused, while "a..b" passes. A zero byte would cut the path short in the
    // system calls.
    return !name.empty() && name.front() != '/' && name.find('\0') == name.npos &&
           fmt::format("/{}/", name).find("/../") == name.npos;
}

std::string Files::path(const File& file) const {
    if (!isSafe(file.name))
        throw Error("File name refused: \"{}\"", file.name);
    const auto within = [&](const std::string& directory) { return fs::path(directory) / file.name; };
    if (file.directory == Directory::Documents)
        return within(pDirectories.documents);
    if (file.directory == Directory::Temporary)
        return within(pDirectories.temporary);

    std::string candidate;
    // The first folder with a readable copy wins; if none has one, the path in the last folder is
    // returned.
    for (const auto& directory : pDirectories.resources) {
        candidate = within(directory);
        if (isReadable(candidate))
            break;
    }
    return candidate;
}

bool Files::exists(const File& file) const {
    return isSafe(file.name) && isReadable(path(file));
}

std::optional<std::string> Files::read(const File& file) const {
    if (!exists(file))
        return std::nullopt;
    return Descriptor(path(file), O_RDONLY).readAll();
}

bool Files::write(const File& file, std::string_view bytes) const {
    if (!isWritable(file))
        return false;
    const fs::path target = path(file);
    // The draft lies in the target's own folder because a rename replaces a file in one step only
    // within a file system. The process id keeps two running copies from writing to the same
    // draft.
    const fs::path draft = fmt::format("{}.{}.new", target.native(), ::getpid());
    std::error_code ignored;
    fs::create_directories(target.parent_path(), ignored);

    // Temporary files are of no use after a power cut, so no frame waits for them to reach the disk.
    const bool mustLast = file.directory != Directory::Temporary;
    const Descriptor output(draft, O_WRONLY | O_CREAT | O_TRUNC);
    // The order matters: the bytes must be on the disk before the name points to them, or a power
    // cut could leave an incomplete document in place of the old one.
    if (!output.writeAll(bytes) || (mustLast && !output.sync()) ||
        ::rename(draft.c_str(), target.c_str()) != 0) {
        ::unlink(draft.c_str());
        return false;
    }
    // The new name itself survives a power cut only once its folder is on the disk.
    if (mustLast) {
        Descriptor(target.parent_path(), O_RDONLY | O_DIRECTORY).sync();
        storeDocuments();
    }
    return true;
}

bool Files::rename(const File& from, const File& to) const {
    const bool renamed =
        isWritable(from) && isWritable(to) && ::rename(path(from).c_str(), path(to).c_str()) == 0;
    // Moving a file out of Documents changes that directory as much as moving one in.
    if (renamed && (from.directory == Directory::Documents || to.directory == Directory::Documents))
        storeDocuments();
    return renamed;
}

bool Files::remove(const File& file) const {
    const bool removed = isWritable(file) && ::unlink(path(file).c_str()) == 0;
    if (removed && file.directory == Directory::Documents)
        storeDocuments();
    return removed;
}

} // namespace daybook
