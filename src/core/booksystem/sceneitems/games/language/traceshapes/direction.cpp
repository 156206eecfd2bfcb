#include "core/booksystem/sceneitems/games/language/traceshapes/direction.hpp"

namespace daybook::language {

bool headsAway(std::span<const Vec2> stroke, Vec2 expected) {
    constexpr std::size_t kAveragedSamples = 10;
    if (stroke.size() <= kAveragedSamples)
        return false;
    // From the average of the latest samples to the very latest; its length does not matter.
    Vec2 heading;
    for (const Vec2 sample : stroke.last(kAveragedSamples))
        heading += stroke.back() - sample;
    return dot(heading, expected) < 0;
}

} // namespace daybook::language
