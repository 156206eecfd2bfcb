// The words of a line in a rig source, and the keys of its animations. Times are seconds.
#pragma once

#include "support.hpp"

#include <map>
#include <optional>
#include <utility>

namespace daybook::bake {

// The words of one line, taken from it until none is left.
class Words {
public:
    explicit Words(std::vector<std::string> words) : pWords(std::move(words)) {}

    bool empty() const { return pWords.empty(); }
    std::string take();
    double takeNumber() { return parseNumber(take()); }
    std::vector<std::string> takeAll() { return std::exchange(pWords, {}); }

    // Takes `keyword` and the `count` words after it, wherever they stand.
    std::optional<Words> option(std::string_view keyword, size_t count = 1);
    std::string option(std::string_view keyword, const std::string& fallback);
    double number(std::string_view keyword, double fallback);
    // Takes a last word like "x3".
    int repeats();

private:
    std::vector<std::string> pWords;
};

// The inner control points of the cubic that eases the way to a key.
struct Ease {
    double from = 0;
    double to = 1;
    bool isStep = false;
};

struct RigKey {
    double time = 0;
    double value = 0;
    Ease ease;
    // For the property "attachment". Without one, the slot shows its picture at rest.
    std::optional<std::string> picture;
};

// The stretch of an animation that a line fills, `repeats` times over.
struct Window {
    double from = 0;
    double to = 0;
    int repeats = 1;

    double period() const { return (to - from) / repeats; }
};

struct RigEvent {
    double time = 0;
    std::string name;
    std::string text;
};

struct RigAnimation {
    // A bone or slot, and a property as the skeleton file names it.
    using Channel = std::pair<std::string, std::string>;

    double duration = 0;
    std::map<Channel, std::vector<RigKey>> timelines;
    std::vector<RigEvent> events;

    Window takeWindow(Words& words) const;
    // Replaces the channel's keys inside the window; the times of `cycle` count from the start of a period.
    void write(const Channel& channel, const std::vector<RigKey>& cycle, Window window);
    // Writes all of `other`, stretched to the window's period.
    void play(const RigAnimation& other, Window window);
};

// The properties that a word like "turn" or "scale" stands for.
std::vector<std::string> propertiesOf(std::string_view word);
bool isSlotProperty(std::string_view property);
// Whether the property multiplies what is at rest, rather than adding to it.
bool isFactor(std::string_view property);

// Keys for one period, from values with or without times and the names of eases between them.
std::vector<RigKey> parseKeys(const std::vector<std::string>& words, const std::string& property,
                              double period);

} // namespace daybook::bake
