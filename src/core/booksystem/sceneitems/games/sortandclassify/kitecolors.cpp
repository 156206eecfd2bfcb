/*
 * Turns an iteration number and a list of colours into four slot colourings, the first of which is
 * the model. patternOf picks a row whose designs name colours by number, and paint looks the
 * numbers up in the list and sends them through a Painter. The Painter fills a slot map and logs
 * the colours in the order applied; createCue reads that log, so it has to run after the colours
 * are in.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/kitecolors.hpp"

#include "core/coreinit.hpp"

#include <algorithm>

namespace daybook::sortandclassify {
namespace {

constexpr int kQuarters = 4;
constexpr int kIterationsPerPattern = 2;
// Zero is free to mean no dots or stripes because colour numbers start at 1.
constexpr int kHidden = 0;
constexpr const char* kClear = "FFFFFF00";

/// Colours by their number, from 1.
struct Design {
    /// Two, for quarters 1 and 2 and for quarters 3 and 4; or one for each quarter.
    std::vector<int> quarters;
    int dots = kHidden;
    int stripes = kHidden;
};

struct Pattern {
    std::vector<Design> kites;
    bool stripesOnlyBelow = false;
};

Pattern patternOf(int iteration) {
    const Pattern patterns[] = {
        // Each kite has two colours of its own.
        {.kites = {{.quarters = {1, 2}},
                   {.quarters = {3, 4}, .dots = 2},
                   {.quarters = {5, 6}, .stripes = 3},
                   {.quarters = {7, 8}, .dots = 4}}},
        // The upper halves are alike.
        {.kites = {{.quarters = {1, 2}, .dots = 1},
                   {.quarters = {1, 3}, .dots = 1},
                   {.quarters = {1, 4}, .stripes = 1},
                   {.quarters = {1, 5}, .dots = 1}}},
        // Four colours to a kite.
        {.kites = {{.quarters = {1, 2, 3, 4}, .stripes = 2},
                   {.quarters = {5, 6, 7, 8}, .stripes = 3},
                   {.quarters = {6, 8, 1, 3}, .stripes = 4},
                   {.quarters = {5, 2, 7, 4}, .stripes = 5}},
         .stripesOnlyBelow = true},
        // Each shares a half with the model.
        {.kites = {{.quarters = {1, 2, 3, 4}, .dots = 1},
                   {.quarters = {5, 6, 3, 4}, .dots = 2},
                   {.quarters = {1, 2, 7, 8}, .dots = 1},
                   {.quarters = {1, 2, 5, 6}, .dots = 2}}},
        // Each differs from the model in one quarter.
        {.kites = {{.quarters = {1, 2, 3, 4}, .stripes = 8},
                   {.quarters = {1, 2, 3, 5}, .stripes = 8},
                   {.quarters = {6, 2, 3, 4}, .stripes = 8},
                   {.quarters = {7, 2, 3, 4}, .stripes = 8}}},
    };
    const int last = static_cast<int>(std::size(patterns)) - 1;
    // Iterations 1 and 2 give row 0, 3 and 4 row 1, and 9 and 10 row 4. From 11 on the clamp keeps
    // the last row.
    return patterns[std::clamp((iteration - 1) / kIterationsPerPattern, 0, last)];
}

std::string slot(const char* kind, int number) {
    return kind + std::to_string(number);
}

/// Colours a kite step by step, remembering the order, which the bows of its tail repeat.
class Painter {
public:
    void applyColorToSlots(const std::vector<std::string>& slots, const std::string& color) {
        // One log entry per call, not per slot: colouring quad1 and quad2 together adds a single
        // colour for the tail.
        pApplied.push_back(hex2rgb(color));
        for (const std::string& name : slots)
            pColoring[name] = pApplied.back();
    }
    void hideDots() { hide("dotsquad"); }
    void hideStripes() { hide("stripesquad"); }
    void createCue() {
        // Wraps round when fewer than four colours were logged: two halves in a and b without dots
        // or stripes give a, b, a, b. With dots in c the cues are a, b, c, c. An empty log would
        // divide by zero.
        for (int i = 0; i < kQuarters; ++i)
            pColoring[slot("cue", i + 1)] = pApplied[i % pApplied.size()];
    }

    const Coloring& coloring() const { return pColoring; }

private:
    void hide(const char* kind) {
        // Bypasses the log, so hidden marks leave no trace in the tail.
        for (int number = 1; number <= kQuarters; ++number)
            pColoring[slot(kind, number)] = kTransparent;
    }

    Coloring pColoring;
    std::vector<Color> pApplied;
};

Coloring paint(const Design& design, bool stripesOnlyBelow, const std::vector<std::string>& colors) {
    const auto color = [&colors](int number) { return colors.at(number - 1); };
    Painter painter;
    if (design.quarters.size() == 2) {
        painter.applyColorToSlots({"quad1", "quad2"}, color(design.quarters[0]));
        painter.applyColorToSlots({"quad3", "quad4"}, color(design.quarters[1]));
    } else {
        for (int i = 0; i < kQuarters; ++i)
            painter.applyColorToSlots({slot("quad", i + 1)}, color(design.quarters[i]));
    }

    // Hidden first, then overwritten where the design has marks. This way unused slots get an
    // entry too; tintSlots leaves unnamed slots as the skeleton has them.
    painter.hideDots();
    painter.hideStripes();
    for (int number = 1; number <= kQuarters; ++number) {
        if (design.dots != kHidden)
            painter.applyColorToSlots({slot("dotsquad", number)}, color(design.dots));
        // The clear colour is logged too, but with four quarters the log already holds its first
        // four entries, which are all that createCue reads.
        if (design.stripes != kHidden)
            painter.applyColorToSlots({slot("stripesquad", number)},
                                      stripesOnlyBelow && number <= 2 ? kClear : color(design.stripes));
    }
    painter.createCue();
    return painter.coloring();
}

} // namespace

std::array<Coloring, 4> createKites(int iteration, const std::vector<std::string>& colors) {
    const Pattern pattern = patternOf(iteration);
    std::array<Coloring, 4> kites;
    for (std::size_t i = 0; i < kites.size(); ++i)
        kites[i] = paint(pattern.kites[i], pattern.stripesOnlyBelow, colors);
    return kites;
}

} // namespace daybook::sortandclassify
