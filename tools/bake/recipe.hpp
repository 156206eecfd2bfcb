// The recipes of sound effects, as read from a table. docs/sound.md describes the language.
#pragma once

#include "content.hpp"
#include "synth.hpp"

namespace daybook::bake {

// One line: `word word option=value option=value | sox effects`. Quotes keep spaces within a word.
struct Phrase {
    explicit Phrase(const std::string& line);

    std::string text;
    std::vector<std::string> words;
    std::map<std::string, std::string> options;
    std::string sox;

    const std::string& word(size_t index) const;
    std::string option(const std::string& name, const std::string& otherwise) const;
    double number(const std::string& name, double otherwise) const;
    Contour contour(const std::string& name, double otherwise) const;
    Wobble wobble(const std::string& name) const;
};

// An effect is a heading with its layers below it. So is a layer that uses another effect.
struct Recipe {
    Phrase phrase;
    std::vector<Recipe> layers;

    // Everything that decides how it sounds.
    std::string text() const;
};

// The effects of a table, with each `use` filled in.
std::vector<Recipe> readRecipes(const Content& content, const fs::path& table);

} // namespace daybook::bake
