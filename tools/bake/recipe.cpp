/*
 * Reads tables of sound effects into trees of recipes. Indentation alone separates a layer from
 * the effect above it, and each line becomes a Phrase of words, options and a tail for sox. The
 * resolver then replaces references, following each `use` into its own or another table, and keeps
 * tables it has read so that they are parsed once. Numbers within options are parsed when asked
 * for, not when the table is read.
 */
#include "recipe.hpp"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace daybook::bake {
namespace {

// Bounds the chain of `use` layers, which is how a circle of effects is noticed.
constexpr int kDeepestUse = 8;
constexpr std::string_view kOptions[] = {
    "at", "band", "breath", "env",  "every", "gain", "high",  "level",   "loop",    "low",    "over", "pitch",
    "q",  "size", "speed",  "step", "times", "vary", "voice", "tremolo", "vibrato", "vowels", "wave"};

std::vector<Recipe> parseTable(const std::string& text) {
    std::vector<Recipe> effects;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (trim(line).empty() || trim(line).starts_with('#'))
            continue;
        // Must look at the line as it stands, since Phrase trims the indentation away.
        const bool isLayer = line.starts_with(' ') || line.starts_with('\t');
        if (isLayer && effects.empty())
            throw Error("\"{}\" belongs to no effect", trim(line));
        (isLayer ? effects.back().layers : effects).push_back({Phrase(line)});
    }
    return effects;
}

class Resolver {
public:
    explicit Resolver(const Content& content) : pContent(content) {}

    // The map keeps references to its tables valid while others are added, which readRecipes needs
    // as it walks one table and resolves uses that may load more. A table that fails to parse is
    // not stored.
    const std::vector<Recipe>& table(const fs::path& source) {
        if (!pTables.contains(source))
            pTables[source] = parseTable(pContent.read(source));
        return pTables[source];
    }

    // Works on a copy, so the stored tables keep their unresolved form.
    Recipe resolved(Recipe effect, const fs::path& source, int depth = 0) {
        if (depth > kDeepestUse)
            throw Error("{} uses itself", effect.phrase.word(0));
        for (Recipe& layer : effect.layers) {
            if (layer.phrase.word(0) != "use")
                continue;
            const std::vector<std::string> reference = split(layer.phrase.word(1), "#");
            // In a table "a.txt", `use b.txt#chirp` is looked up in "b.txt" and `use chirp` in
            // "a.txt". The new home is passed on, so a bare name inside chirp then refers to
            // "b.txt".
            const fs::path home = reference.size() > 1 ? fs::path(reference.front()) : source;
            layer.layers = {resolved(find(home, reference.at(reference.size() - 1)), home, depth + 1)};
        }
        return effect;
    }

private:
    // Effects go by their first word; of two with the same name, the first is found.
    const Recipe& find(const fs::path& source, const std::string& name) {
        for (const Recipe& effect : table(source))
            if (effect.phrase.word(0) == name)
                return effect;
        throw Error("{} has no effect \"{}\"", source.string(), name);
    }

    const Content& pContent;
    std::map<fs::path, std::vector<Recipe>> pTables;
};

} // namespace

// The line `use "big door" gain=0.5 | reverb 20` gives the words "use" and "big door", the option
// gain with "0.5", and " reverb 20" for sox.
Phrase::Phrase(const std::string& line) : text(trim(line)) {
    std::istringstream stream(text);
    for (std::string token; stream >> std::ws;) {
        const bool isQuoted = stream.peek() == '"';
        // An empty line passes the loop's test, because skipping space up to the end is no
        // failure, so the missing token is noticed here.
        if (!(stream >> std::quoted(token)))
            break;
        const size_t equals = token.find('=');
        // Whatever follows the bar goes to sox untouched, so its arguments are not checked against
        // the options.
        if (token == "|")
            std::getline(stream, sox);
        else if (isQuoted || equals == token.npos)
            words.push_back(token);
        else if (std::count(std::begin(kOptions), std::end(kOptions), token.substr(0, equals)) == 0 ||
                 equals + 1 == token.size())
            throw Error("\"{}\" in \"{}\" is not an option", token, text);
        else
            options[token.substr(0, equals)] = token.substr(equals + 1);
    }
}

// Lines are not checked for length when read, so a missing word comes to light here, with the text
// of the line in the error.
const std::string& Phrase::word(size_t index) const {
    if (index >= words.size())
        throw Error("\"{}\" is incomplete", text);
    return words[index];
}

std::string Phrase::option(const std::string& name, const std::string& otherwise) const {
    return options.contains(name) ? options.at(name) : otherwise;
}

double Phrase::number(const std::string& name, double otherwise) const {
    return options.contains(name) ? parseNumber(options.at(name)) : otherwise;
}

// An absent option gives a contour of the single value `otherwise`.
Contour Phrase::contour(const std::string& name, double otherwise) const {
    const std::vector<double> points = parseNumbers(option(name, ""));
    return {points.empty() ? std::vector{otherwise} : points};
}

// An absent option counts as "0,0", which has no depth; "5,0.3" means 5 hertz at a depth of 0.3.
Wobble Phrase::wobble(const std::string& name) const {
    const std::vector<double> numbers = parseNumbers(option(name, "0,0"));
    if (numbers.size() != 2)
        throw Error("{} is not \"hertz,depth\"", name);
    return {numbers[0], numbers[1]};
}

// The braces record the nesting, so a{b{}c{}} differs from a{b{c{}}}. Filled-in uses are included,
// so a change to a shared effect shows in the text of those that use it.
std::string Recipe::text() const {
    std::string all = phrase.text + "{";
    for (const Recipe& layer : layers)
        all += layer.text();
    return all + "}";
}

std::vector<Recipe> readRecipes(const Content& content, const fs::path& table) {
    Resolver resolver(content);
    std::vector<Recipe> effects;
    for (const Recipe& effect : resolver.table(table))
        effects.push_back(resolver.resolved(effect, table));
    return effects;
}

} // namespace daybook::bake
