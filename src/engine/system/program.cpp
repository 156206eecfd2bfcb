#include "engine/system/program.hpp"

#include "engine/base/error.hpp"

#include <charconv>
#include <filesystem>

namespace daybook {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const bool isNumber = std::from_chars(text.begin(), text.end(), side).ptr == text.end();
    return isNumber && side >= kShortestSide && side <= kLongestSide ? std::optional(side) : std::nullopt;
}

} // namespace

std::optional<Size> parseScreenSize(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == text.npos)
        return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    return width && height ? std::optional(Size{*width, *height}) : std::nullopt;
}

std::string findResources() {
    namespace fs = std::filesystem;
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = folder / "data";
    const fs::path installed = folder.parent_path() / "share/daybook/data";
    for (const fs::path& candidate : {beside, installed})
        if (fs::is_directory(candidate / "resource"))
            return candidate;
    throw Error("The pictures and sounds are neither in {} nor in {}", beside.native(), installed.native());
}

} // namespace daybook
