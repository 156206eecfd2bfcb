#include "engine/base/log.hpp"

#include <cstdio>
#include <utility>

namespace daybook {
namespace {

// In a window nobody collects them, and a listener may fail thirty times a second.
constexpr std::size_t kMostErrorsKept = 200;

} // namespace

// Not `fmt::print`, which throws when the disk behind standard error is full.
Log::Log() : output([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }) {}

bool Log::guard(const std::function<void()>& work) {
    try {
        if (work)
            work();
        return true;
    } catch (const std::exception& failure) {
        record(failure.what());
        return false;
    }
}

std::vector<std::string> Log::takeErrors() {
    return std::exchange(pErrors, {});
}

void Log::record(std::string reason) {
    print("{}", reason);
    if (pErrors.size() < kMostErrorsKept)
        pErrors.push_back(reason);
    if (onError)
        onError(reason);
}

} // namespace daybook
