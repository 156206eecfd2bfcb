/*
 * Turns a source's path into the jobs that bake it. jobsFor walks kRoutes from the top and hands
 * the content and the path to the first road whose pattern fits. Plain copies and fonts are made
 * here, both through copyOf; the other roads that give jobs come from the included headers.
 */
#include "roads.hpp"

#include "effects.hpp"
#include "pictures.hpp"
#include "rigroad.hpp"
#include "speech.hpp"
#include "tunes.hpp"

#include <fnmatch.h>

namespace daybook::bake {
namespace {

Job copyOf(std::string bytes, const fs::path& output) {
    // The job's text holds the bytes themselves, so it changes whenever they do. The lambda keeps
    // its own copy, so running the job reads no file.
    return {{output}, "copy " + bytes, [bytes] { return Baked{bytes}; }};
}

std::vector<Job> copyJobs(const Content& content, const fs::path& source) {
    return {copyOf(content.read(source), source)};
}

// Each line is `file | installed font`.
std::vector<Job> fontJobs(const Content& content, const fs::path& source) {
    std::vector<Job> jobs;
    for (const std::string& line : split(content.read(source), "\n")) {
        if (line.starts_with('#'))
            continue;
        const std::vector<std::string> cells = split(line, "|");
        if (cells.size() != 2)
            throw Error("\"{}\" is not \"file | installed font\"", line);
        // The font is read while the jobs are being listed, and its output lands beside the list:
        // `a.ttf | /x/b.ttf` in fonts/ui.fonts gives fonts/a.ttf.
        jobs.push_back(copyOf(readFile(cells[1]), source.parent_path() / cells[0]));
    }
    return jobs;
}

// A route to here keeps notes from reaching the throw in jobsFor.
std::vector<Job> noJobs(const Content&, const fs::path&) {
    return {};
}

struct Route {
    const char* pattern;
    Road road;
};

// The first pattern that fits the source's path decides; `*` also matches slashes.
constexpr Route kRoutes[] = {
    {"*.svg", pictureJobs},       //
    {"*.rig", rigJobs},           //
    {"*.abc", tuneJobs},          //
    {"*.sfx", effectJobs},        //
    {"speech/*.txt", speechJobs}, //
    {"*.fonts", fontJobs},        //
    {"*.xml", copyJobs},          //
    {"*.json", copyJobs},         //
    {"*.lan", copyJobs},          //
    {"*.md", noJobs},             //
};

} // namespace

std::vector<Job> jobsFor(const Content& content, const fs::path& source) {
    for (const Route& route : kRoutes)
        if (fnmatch(route.pattern, source.c_str(), 0) == 0)
            return route.road(content, source);
    throw Error("nothing is baked from this kind of file");
}

} // namespace daybook::bake
