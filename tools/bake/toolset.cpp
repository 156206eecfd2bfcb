#include "toolset.hpp"

#include "support.hpp"

#include <librsvg/rsvg.h>

namespace daybook::bake {
namespace {

constexpr const char* kPrograms[] = {"abc2midi", "fluidsynth", "lame", "sox", "flite", "espeak-ng"};
// The font is that of the numerals and letters in pictures.
constexpr const char* kFiles[] = {kSoundFont, "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"};

// One that is missing is left for the job that needs it to report.
std::string stampOf(const fs::path& file) {
    if (!fs::is_regular_file(file))
        return " missing";
    return fmt::format(" {}@{}", fs::file_size(file), fs::last_write_time(file).time_since_epoch().count());
}

fs::path findProgram(const char* name) {
    const std::unique_ptr<gchar, decltype(&g_free)> path(g_find_program_in_path(name), g_free);
    return path ? path.get() : "";
}

} // namespace

std::string describeToolset() {
    std::string text = fmt::format("{} librsvg {}.{}.{} cairo {}", BAKER_DIGEST, rsvg_major_version,
                                   rsvg_minor_version, rsvg_micro_version, cairo_version());
    for (const char* program : kPrograms)
        text += stampOf(findProgram(program));
    for (const char* file : kFiles)
        text += stampOf(file);
    return text;
}

} // namespace daybook::bake
