/*
 * Judges a food by its record in a fixed order, where the first limit that is broken decides and
 * later ones are not looked at.
 */
#include "specialgames/deredadovevi/taste.hpp"

#include "core/libs/xmlnode.hpp"
#include "engine/base/random.hpp"

#include <array>

namespace daybook::kitchen {
namespace {

using enum Taste;

/// No food takes more pepper, salt or cooking than this, whatever its limits say.
constexpr double kFarTooMuch = 140;

constexpr std::array kPeppery{BadTaste, Uneatable, Sour, StrangeTaste};
constexpr std::array kOverdone{BadTaste, Sour, StrangeTaste};
constexpr std::array kSpoilt{BadTaste, StrangeTaste, Uneatable};
constexpr std::array kGood{Delicious, GoodTaste};

} // namespace

std::string_view nameOf(Taste taste) {
    // In the order of the enum, whose value is the index; a new taste needs its name at the same
    // place.
    constexpr std::array kNames{"no",       "hot",  "uneatable", "strangetaste",
                                "badtaste", "sour", "delicious", "goodtaste"};
    return kNames.at(static_cast<std::size_t>(taste));
}

TasteLimits TasteLimits::of(const XmlNode& item) {
    const TasteLimits usual;
    return {item.number("mincookingtime", usual.minCookingTime),
            {.cookingtime = item.number("maxcookingtime", usual.most.cookingtime),
             .pepper = item.number("maxpepper", usual.most.pepper),
             .salt = item.number("maxsalt", usual.most.salt),
             .mayo = item.number("maxmayo", usual.most.mayo),
             .ketchup = item.number("maxketchup", usual.most.ketchup),
             .mustard = item.number("maxmustard", usual.most.mustard)}};
}

Taste tasteOf(const CookingRecord& record, const TasteLimits& limits, Random& random) {
    const CookingRecord& most = limits.most;
    // Undercooked food tastes of nothing else, however much pepper is on it.
    if (record.cookingtime < limits.minCookingTime)
        return No;
    if (record.pepper > kFarTooMuch)
        return Hot;
    // With the usual limit of 100 and 10 a shake, ten shakes of pepper still pass, eleven give a
    // random peppery taste, and fifteen make 150, which is over 140 and so Hot.
    if (record.pepper > most.pepper)
        return random.pick(kPeppery);
    for (const Property overdone : {&CookingRecord::salt, &CookingRecord::cookingtime}) {
        // This is checked before the food's own limit: with a limit of 200, salt of 150 is still
        // Uneatable.
        if (record.*overdone > kFarTooMuch)
            return Uneatable;
        if (record.*overdone > most.*overdone)
            return random.pick(kOverdone);
    }
    if (record.mayo > most.mayo || record.ketchup > most.ketchup || record.mustard > most.mustard)
        return spoiltTaste(random);
    return random.pick(kGood);
}

Taste spoiltTaste(Random& random) {
    return random.pick(kSpoilt);
}

} // namespace daybook::kitchen
