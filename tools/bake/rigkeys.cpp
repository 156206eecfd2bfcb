/*
 * Turns the words of a rig line into keys and merges them into an animation's timelines. Options
 * can be taken out of Words wherever they stand, which leaves the values for parseKeys; that makes
 * the keys of one period, and write lays them out once per repeat inside a Window. Key values are
 * relative to rest, as factors or as offsets depending on isFactor. Playing one animation inside
 * another goes through the same write, so both follow the same rules at a window's edges. Input
 * that breaks a rule throws an Error.
 */
#include "rigkeys.hpp"

#include <algorithm>

namespace daybook::bake {
namespace {

// How long a channel takes to leave its rest before a window, and to find back to it afterwards.
constexpr double kSettleTime = 0.15;
// Slack for comparing times that were computed in different ways, so that a key which misses a
// window's edge by rounding still counts as lying on it.
constexpr double kInstant = 1e-6;
constexpr int kMostRepeats = 200;

// Inner points at 1/3 and 2/3 make the cubic run at constant speed. The 1.57 of "back" carries the
// value about a tenth past its target before it settles there.
const std::map<std::string, Ease, std::less<>> kEases{{"smooth", {0, 1}},   {"linear", {1.0 / 3, 2.0 / 3}},
                                                      {"in", {0, 1.0 / 3}}, {"out", {2.0 / 3, 1}},
                                                      {"back", {1.57, 1}},  {"step", {0, 1, true}}};

// A word with several properties fills one timeline for each of them. The transparent comparator
// lets a string_view be looked up without building a string.
const std::map<std::string, std::vector<std::string>, std::less<>> kProperties{
    {"x", {"x"}},
    {"y", {"y"}},
    {"turn", {"rotation"}},
    {"wide", {"scaleX"}},
    {"tall", {"scaleY"}},
    {"scale", {"scaleX", "scaleY"}},
    {"alpha", {"alpha"}},
    {"tint", {"red", "green", "blue"}},
    {"show", {"attachment"}}};

// Where a colour's channel stands in "#rrggbb".
const std::map<std::string, size_t, std::less<>> kColorDigits{{"red", 1}, {"green", 3}, {"blue", 5}};

// A factor of 1 or an offset of 0 leaves the rest value unchanged, so this key means "at rest"
// whatever the pose is.
RigKey restKey(const std::string& property, double time) {
    return {time, isFactor(property) ? 1.0 : 0.0};
}

RigKey parseValue(const std::string& text, const std::string& property) {
    // "-" gives an empty picture, which shows nothing. That differs from a key with no picture
    // set, which falls back to the slot's own.
    if (property == "attachment")
        return {.picture = text == "-" ? "" : text};
    const auto digits = kColorDigits.find(property);
    if (digits == kColorDigits.end())
        return {.value = parseNumber(text)};
    if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdef", 1) != text.npos)
        throw Error("\"{}\" is not a colour like #ff8800", text);
    // Reads one channel of the colour: "#ff8800" gives 1 for red, 136 / 255 = 0.533 for green and
    // 0 for blue.
    return {.value = std::stoi(text.substr(digits->second, 2), nullptr, 16) / 255.0};
}

} // namespace

std::string Words::take() {
    if (empty())
        throw Error("the line ends too soon");
    std::string word = pWords.front();
    pWords.erase(pWords.begin());
    return word;
}

std::optional<Words> Words::option(std::string_view keyword, size_t count) {
    const auto found = std::ranges::find(pWords, keyword);
    if (found == pWords.end())
        return std::nullopt;
    // The distance to the end includes the keyword itself, so a count of 1 needs a distance of at
    // least 2.
    if (size_t(pWords.end() - found) <= count)
        throw Error("\"{}\" needs {} more after it", keyword, count);
    Words values(std::vector(found + 1, found + 1 + count));
    pWords.erase(found, found + 1 + count);
    return values;
}

std::string Words::option(std::string_view keyword, const std::string& fallback) {
    auto values = option(keyword);
    return values ? values->take() : fallback;
}

double Words::number(std::string_view keyword, double fallback) {
    auto values = option(keyword);
    return values ? values->takeNumber() : fallback;
}

int Words::repeats() {
    const std::string last = empty() ? "" : pWords.back();
    // A word that merely begins with x, or a lone "x", is left in place for the caller and means
    // one repeat.
    if (last.size() < 2 || last[0] != 'x' || last.find_first_not_of("0123456789", 1) != last.npos)
        return 1;
    pWords.pop_back();
    // Kept as a double until the range is checked, because a long row of digits would not fit an
    // int.
    const double count = parseNumber(last.substr(1));
    if (count < 1 || count > kMostRepeats)
        throw Error("\"{}\" is not between x1 and x{}", last, kMostRepeats);
    return int(count);
}

Window RigAnimation::takeWindow(Words& words) const {
    // Braced initialisers run left to right, so both options are gone before repeats() looks at
    // the last word. "x3 from 1 to 2" therefore reads the same as "from 1 to 2 x3".
    const Window window{words.number("from", 0), words.number("to", duration), words.repeats()};
    if (window.from < 0 || window.from > window.to || window.to > duration)
        throw Error("from {} to {} does not lie inside {} seconds", window.from, window.to, duration);
    return window;
}

void RigAnimation::write(const Channel& channel, const std::vector<RigKey>& cycle, Window window) {
    const std::string& property = channel.second;
    const double settle = property == "attachment" ? 0 : kSettleTime;
    const std::vector<RigKey> old = std::exchange(timelines[channel], {});
    std::vector<RigKey>& keys = timelines[channel];

    for (const RigKey& key : old)
        if (key.time < window.from - kInstant)
            keys.push_back(key);
    // With nothing earlier to start from, the channel rests until just before the window. In a new
    // channel of 2 seconds, a window from 0.5 to 1 gets rest keys at 0 and 0.35, then the cycle,
    // then rest again at 1.15.
    if (keys.empty() && window.from > 0)
        keys = {restKey(property, 0), restKey(property, std::max(0.0, window.from - settle))};
    for (int repeat = 0; repeat < window.repeats; ++repeat)
        for (RigKey key : cycle) {
            // Rounding must not put a period's first key before the last of the one before.
            key.time += window.from + repeat * window.period();
            key.time = std::max(key.time, keys.empty() ? 0 : keys.back().time);
            keys.push_back(key);
        }
    if (window.to >= duration)
        return;
    // Older keys after the window survive. A number eases straight on to the next of them and
    // needs no return to rest, but a picture would stay on until then, so it always gets a key at
    // the window's end.
    const auto later = std::ranges::upper_bound(old, window.to + kInstant, {}, &RigKey::time);
    if (later == old.end() || property == "attachment") {
        // A picture goes back to what the old keys showed at the window's end, or to rest if they
        // had not begun by then.
        RigKey resumed = later == old.begin() || settle > 0 ? restKey(property, 0) : *std::prev(later);
        resumed.time = std::max(keys.back().time, std::min(duration, window.to + settle));
        keys.push_back(resumed);
    }
    keys.insert(keys.end(), later, old.end());
}

void RigAnimation::play(const RigAnimation& other, Window window) {
    // Another animation of 2 seconds played from 0 to 3 twice has a period of 1.5 and a stretch of
    // 0.75, so its key at 1 lands at 0.75 and 2.25. A duration of 0 puts everything at the start
    // of each period.
    const double stretch = other.duration > 0 ? window.period() / other.duration : 0;
    for (auto [channel, keys] : other.timelines) {
        for (RigKey& key : keys)
            key.time *= stretch;
        write(channel, keys, window);
    }
    // Events are added to those already there, while keys inside the window are replaced.
    for (int repeat = 0; repeat < window.repeats; ++repeat)
        for (const auto& [time, name, text] : other.events)
            events.push_back({window.from + repeat * window.period() + time * stretch, name, text});
}

std::vector<std::string> propertiesOf(std::string_view word) {
    const auto found = kProperties.find(word);
    // The message lists the words by hand, so it has to change along with kProperties.
    if (found == kProperties.end())
        throw Error("\"{}\" is none of x, y, turn, wide, tall, scale, alpha, tint and show", word);
    return found->second;
}

bool isSlotProperty(std::string_view property) {
    return property == "attachment" || property == "alpha" || kColorDigits.contains(property);
}

bool isFactor(std::string_view property) {
    return property.starts_with("scale") || isSlotProperty(property);
}

std::vector<RigKey> parseKeys(const std::vector<std::string>& words, const std::string& property,
                              double period) {
    const bool isPicture = property == "attachment";
    std::vector<RigKey> keys;
    size_t timed = 0;
    Ease ease;
    for (const std::string& word : words) {
        // An ease holds for all values after it until another is named. For pictures these words
        // are ordinary names, so a picture may be called "in".
        if (const auto named = kEases.find(word); named != kEases.end() && !isPicture) {
            ease = named->second;
            continue;
        }
        const size_t colon = word.find(':');
        // Without a colon this is npos + 1, which wraps to 0 and takes the whole word.
        RigKey& key = keys.emplace_back(parseValue(word.substr(colon + 1), property));
        key.ease = ease;
        if (colon != word.npos) {
            key.time = parseNumber(word.substr(0, colon));
            ++timed;
        }
    }
    if (keys.empty() || (timed != 0 && timed != keys.size()))
        throw Error("give values, and a time to all of them or to none");

    // Numbers run from the period's start to its end; pictures each get an equal share of it.
    const size_t shares = isPicture ? keys.size() : std::max<size_t>(1, keys.size() - 1);
    // Over 1 second, three numbers fall at 0, 0.5 and 1, but three pictures at 0, 1/3 and 2/3. A
    // single number divides by 1 rather than 0.
    for (size_t i = 0; timed == 0 && i < keys.size(); ++i)
        keys[i].time = period * double(i) / double(shares);
    if (!std::ranges::is_sorted(keys, {}, &RigKey::time) || keys.front().time < 0 ||
        keys.back().time > period + kInstant)
        throw Error("the times must rise from 0 to at most {}", period);

    // Every cycle starts at 0 and, for numbers, reaches the period's end, so that repeats join
    // without a gap. The last number is held; a picture stays until the next key anyway.
    if (keys.front().time > 0)
        keys.insert(keys.begin(), restKey(property, 0));
    if (keys.back().time < period - kInstant && !isPicture)
        keys.push_back({period, keys.back().value});
    return keys;
}

} // namespace daybook::bake
