// What has been done to a food, how much of that it can take, and how it tastes for it.
#pragma once

#include <string_view>

namespace daybook {
class Random;
class XmlNode;
} // namespace daybook

namespace daybook::kitchen {

/// From the worst to the best: a drink takes the least of what went into it.
enum class Taste { No, Hot, Uneatable, StrangeTaste, BadTaste, Sour, Delicious, GoodTaste };

/// Also the name of the character's reaction to it.
std::string_view nameOf(Taste taste);

struct CookingRecord {
    double cookingtime = 0;
    double pepper = 0;
    double salt = 0;
    double mayo = 0;
    double ketchup = 0;
    double mustard = 0;
};

/// One number of the record, such as `&CookingRecord::salt`.
using Property = double CookingRecord::*;

struct TasteLimits {
    double minCookingTime = 0;
    CookingRecord most{100, 100, 100, 1000000, 1000000, 1000000};

    /// From an item of the food file; what that leaves out keeps its default.
    static TasteLimits of(const XmlNode& item);
};

Taste tasteOf(const CookingRecord& record, const TasteLimits& limits, Random& random);

/// One of the tastes of too much sauce, or of something that was never meant to be drunk.
Taste spoiltTaste(Random& random);

} // namespace daybook::kitchen
