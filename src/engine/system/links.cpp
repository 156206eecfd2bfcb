/*
 * Passes an address on only when it begins with a listed scheme and holds neither a space nor a
 * byte below it. What passes goes to SDL, or into a list when the engine is not interactive.
 */
#include "engine/system/links.hpp"

#include "engine/engine.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace daybook {
namespace {

constexpr std::array<std::string_view, 6> kSchemes{"http://", "https://", "market://",
                                                   "amzn://", "itms://",  "itms-apps://"};

bool isWebOrStoreAddress(std::string_view address) {
    return std::any_of(kSchemes.begin(), kSchemes.end(),
                       [&](auto scheme) { return address.starts_with(scheme); }) &&
           std::all_of(address.begin(), address.end(), [](unsigned char c) { return c > ' '; });
}

} // namespace

bool Links::open(const std::string& address) {
    if (!isWebOrStoreAddress(address)) {
        pEngine.log().print("[LINKS] - Not a web or store address\t{}", address);
        return false;
    }
    if (!pEngine.isInteractive()) {
        pRecorded.push_back(address);
        return true;
    }
    const bool opened = SDL_OpenURL(address.c_str()) == 0;
    if (!opened)
        pEngine.log().print("[LINKS] - Cannot open\t{}\t{}", address, SDL_GetError());
    return opened;
}

} // namespace daybook
