// daybook-bake turns the sources under content/ into the app's data folder; docs/content.md describes them.
#include "oven.hpp"
#include "preview.hpp"
#include "rigpreview.hpp"

#include <glib.h>

namespace daybook::bake {
namespace {

constexpr const char* kUsage =
    R"(usage: daybook-bake CONTENT DATA             bakes the folder CONTENT into the folder DATA
       daybook-bake preview FILE.svg OUT.png  draws a contact sheet of one source
       daybook-bake preview FILE.rig OUT.png [ANIMATION...]
Results are kept in $DAYBOOK_BAKE_CACHE, or else in $XDG_CACHE_HOME/daybook-bake.
)";

// A relative path in the variable is taken from the working directory. GLib's cache folder follows
// XDG_CACHE_HOME, so the fallback agrees with the usage text.
fs::path cacheFolder() {
    const char* chosen = g_getenv("DAYBOOK_BAKE_CACHE");
    return chosen ? fs::path(chosen) : fs::path(g_get_user_cache_dir()) / "daybook-bake";
}

int bakeCommand(const fs::path& content, const fs::path& data) {
    const Report report = bakeAll(Content(content), data, cacheFolder());
    for (const std::string& error : report.errors)
        fmt::print(stderr, "error: {}\n", error);
    fmt::print("{} baked, {} from the cache, {} up to date, {} removed\n", report.baked, report.fromCache,
               report.upToDate, report.removed);
    // A source that fails does not stop the bake, so the summary is printed either way and the
    // exit status alone tells a build script that something went wrong.
    return report.errors.empty() ? 0 : 1;
}

// The folder named "content" that the file lies in, or else the one in the working directory.
fs::path contentAround(const fs::path& file) {
    // Climbs from the file's own folder, so the nearest "content" wins. The root folder has no
    // relative path, which ends the loop.
    for (fs::path folder = file.parent_path(); folder.has_relative_path(); folder = folder.parent_path())
        if (folder.filename() == "content")
            return folder;
    return fs::absolute("content");
}

int previewCommand(const fs::path& path, const fs::path& png, const std::vector<std::string>& animations) {
    // Throws when the file does not exist. The result is absolute, which both the climb in
    // contentAround and the relative path below depend on.
    const fs::path file = fs::canonical(path);
    const fs::path root = contentAround(file);
    const Content content(root);
    const fs::path source = file.lexically_relative(root);
    const bool isRig = source.extension() == ".rig";
    writeFile(png, encodePng(isRig ? previewRig(content, source, animations) : preview(content, source)));
    return 0;
}

int run(const std::vector<std::string>& arguments) {
    // With exactly three arguments the list of animations is empty.
    if (arguments.size() >= 3 && arguments[0] == "preview")
        return previewCommand(arguments[1], arguments[2], {arguments.begin() + 3, arguments.end()});
    // "preview FILE" without an output falls through to the usage text instead of baking a folder
    // named "preview".
    if (arguments.size() == 2 && arguments[0] != "preview")
        return bakeCommand(arguments[0], arguments[1]);
    fmt::print(stderr, "{}", kUsage);
    return 2;
}

} // namespace
} // namespace daybook::bake

int main(int argc, char** argv) {
    try {
        return daybook::bake::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
