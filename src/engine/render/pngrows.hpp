// PNG files written without the filters that predict each pixel from its neighbours. Drawings are mostly runs
// of one colour, which compress better as they are, and such files read back several times faster.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace daybook {

/// Four bytes a pixel, red, green, blue and straight alpha, rows from the top. `level` is the compression's,
/// from 0, which only stores, to 9. Nothing when the library fails.
std::optional<std::string> unfilteredPng(const std::uint8_t* pixels, int width, int height, int level);

} // namespace daybook
