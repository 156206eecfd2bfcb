/*
 * Reads a screen size by splitting the text at its first "x" and checking each side alone.
 */
#include "engine/system/program.hpp"

#include <charconv>

namespace daybook {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    // All the text must be digits: "960x2" stops at the "x". Empty or overflowing text also
    // reaches the end, but leaves 0, which the range refuses.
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

} // namespace daybook
