// Damages the text of a data file, be it XML, JSON or an atlas. Most of the harm leaves the text well-formed,
// so that it gets past the parser and into the code that trusts it.
#pragma once

#include "engine/base/random.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace daybook {

// Keeps its own copy of the text, which each call of mutate damages further. The source of chance
// is only referred to and has to outlive the mutator; the same text and the same state of chance
// give the same damage.
class Mutator {
public:
    Mutator(std::string text, Random& random) : pText(std::move(text)), pRandom(random) {}

    const std::string& text() const { return pText; }
    /// What was done, a line each.
    const std::string& story() const { return pStory; }

    void mutate() {
        // Out of 20 draws, 13 go to numbers, 2 to words, 1 to attributes, 3 to parts and 1 to raw
        // bytes.
        const int choice = pRandom.between(1, 20);
        if (choice <= 13)
            spoilNumber();
        else if (choice <= 15)
            swapWord();
        else if (choice <= 16)
            dropAttribute();
        else if (choice <= 19)
            dropOrRepeatPart();
        else
            spoilBytes();
    }

private:
    struct Span {
        std::size_t start;
        std::size_t length;
    };

    // Taking an unsigned char matters: the bytes of UTF-8 letters may be negative as char, which
    // std::isdigit and std::isalpha do not allow.
    static bool isDigit(unsigned char c) { return std::isdigit(c); }
    static bool isLetter(unsigned char c) { return std::isalpha(c) || c == '_'; }
    std::string at(Span span) const { return pText.substr(span.start, span.length); }

    void replace(Span span, const std::string& with) {
        constexpr std::size_t kContext = 50;
        const std::size_t before = std::min(span.start, kContext);
        // The story has to be written before the text changes, since it quotes the old words and
        // what stands before them.
        std::string line =
            fmt::format("{}«{:.60} => {:.60}»", pText.substr(span.start - before, before), at(span), with);
        std::replace(line.begin(), line.end(), '\n', ' ');
        pStory += line + '\n';
        pText.replace(span.start, span.length, with);
    }

    /// The words or the numbers, by the word before them, so that a rare kind is hit as often as a common
    /// one.
    std::map<std::string, std::vector<Span>> tokens(bool numbers) const {
        // In x="12" the name x is passed over because = follows it, but it is remembered, so 12 is
        // filed under x. A tag's name is likewise remembered but not listed.
        std::map<std::string, std::vector<Span>> found;
        std::string wordBefore;
        for (std::size_t start = 0, end = 1; start < pText.size(); start = end++) {
            const bool isWord = isLetter(pText[start]);
            if (!isWord && !isDigit(pText[start]) && pText[start] != '-')
                continue;
            // At the end of the text pText[end] is the terminating zero, which is neither letter,
            // digit nor dot and so ends the loop.
            while (isDigit(pText[end]) || (isWord ? isLetter(pText[end]) : pText[end] == '.'))
                ++end;
            const bool isTag = start > 0 && (pText[start - 1] == '<' || pText[end] == '>');
            if (isWord != numbers && !isTag && pText[end] != '=')
                found[wordBefore].push_back({start, end - start});
            if (isWord)
                wordBefore = at({start, end - start});
        }
        return found;
    }

    void spoilNumber() {
        static constexpr const char* kHostile[] = {
            "0",      "0",     "-1",     "-7",         "1",          "2",          "0.5",  "1e-9",
            "1e-300", "99",    "30000",  "1000000",    "-1000000",   "2147483647", "1e12", "-2147483647",
            "1e30",   "1e308", "-1e308", "4294967296", "2147483646", "nan",        "inf",  ""};
        const auto numbers = tokens(true);
        if (numbers.empty())
            return;
        const std::vector<Span>& alike = pRandom.pick(numbers).second;
        const std::string hostile = pRandom.pick(kHostile);
        // In 30 of 100 cases only one number changes. Otherwise the loop runs from the last to the
        // second, so that a new length does not shift the places still to be changed, and replace
        // does the first and notes it in the story.
        if (pRandom.percentBelow(30))
            return replace(pRandom.pick(alike), hostile);
        // All of the kind: a game may look at only one of its many puzzles.
        for (auto number = alike.rbegin(); number + 1 != alike.rend(); ++number)
            pText.replace(number->start, number->length, hostile);
        pStory += "Here and in all like it: ";
        replace(alike.front(), hostile);
    }

    /// Turns ids, types, files, events and actions into one another.
    void swapWord() {
        const auto words = tokens(false);
        if (words.empty())
            return;
        const std::vector<Span>& alike = pRandom.pick(words).second;
        const std::string other = at(pRandom.pick(alike.size() > 1 ? alike : pRandom.pick(words).second));
        const Span word = pRandom.pick(alike);
        replace(word, pRandom.percentBelow(15) ? "" : other);
    }

    void dropAttribute() {
        std::vector<Span> attributes;
        for (auto equals = pText.find("=\""); equals != pText.npos; equals = pText.find("=\"", equals + 1)) {
            // The span takes in the space before the name and the closing quote, so that the rest
            // of the tag stays well-formed.
            const auto start = pText.rfind(' ', equals);
            const auto end = pText.find('"', equals + 2);
            if (start != pText.npos && end != pText.npos)
                attributes.push_back({start, end + 1 - start});
        }
        if (attributes.empty())
            return dropOrRepeatPart();
        replace(pRandom.pick(attributes), "");
    }

    /// Elements, or else what stands in brackets, or else lines.
    std::vector<Span> parts() const {
        const bool isXml = pText.find('<') != pText.npos;
        const bool isJson = !isXml && pText.find('{') != pText.npos;
        std::vector<Span> found;
        // Where the parts still open begin. The 0 is the start of the first line in a text without
        // brackets.
        std::vector<std::size_t> open{0};
        for (std::size_t i = 0; i < pText.size(); ++i) {
            const char c = pText[i];
            const bool opens = isXml ? c == '<' && isLetter(pText[i + 1]) : isJson && (c == '{' || c == '[');
            const bool closes = isXml    ? pText.compare(i, 2, "/>") == 0 || pText.compare(i, 2, "</") == 0
                                : isJson ? c == '}' || c == ']'
                                         : c == '\n';
            // Damaged text can close more than it opened, and then nothing is left to take from
            // the stack.
            if (closes && !open.empty()) {
                const std::size_t last = isXml ? std::min(pText.find('>', i), pText.size() - 1) : i;
                found.push_back({open.back(), last + 1 - open.back()});
                open.pop_back();
            }
            if (opens || (closes && c == '\n'))
                open.push_back(opens ? i : i + 1);
        }
        return found;
    }

    void dropOrRepeatPart() {
        const auto all = parts();
        if (all.empty())
            return;
        const Span part = pRandom.pick(all);
        const std::string whole = at(part);
        // Between the elements of a JSON array the comma or the null keeps the text well-formed:
        // [{}] becomes [{},{}] or [null].
        const bool isBracketed = whole.ends_with('}') || whole.ends_with(']');
        switch (pRandom.between(1, 3)) {
        case 1: return replace(part, whole + (isBracketed ? "," : "") + whole);
        case 2: return replace(part, isBracketed ? "null" : "");
        default: return replace(part, emptied(whole));
        }
    }

    // An element keeps its outer tags and loses what is between; one of a single tag becomes
    // nothing. Otherwise the first and last characters remain, so {"a":1} turns into {}.
    static std::string emptied(const std::string& part) {
        if (!part.starts_with('<'))
            return {part.front(), part.back()};
        const auto lastTag = part.rfind('<');
        return lastTag == 0 ? "" : part.substr(0, part.find('>') + 1) + part.substr(lastTag);
    }

    void spoilBytes() {
        using namespace std::string_literals;
        // The zero byte needs the s suffix, as a plain literal would end at it and give an empty
        // string.
        const std::string junk[] = {
            "",  "\0"s, "\xff\xfe", "<", "\"", "&#xffffffff;",       "../", "(", ")", "[",
            "]", ",",   "|",        ";", ":",  std::string(300, '[')};
        // The start may be the very end of the text, where the junk is appended. In a quarter of
        // cases the length covers all that follows, so everything from the start on is cut off.
        const std::size_t start = pRandom.between(0, static_cast<int>(pText.size()));
        const std::size_t length = pRandom.percentBelow(25) ? pText.size() : pRandom.between(0, 3);
        replace({start, length}, pRandom.pick(junk));
    }

    std::string pText;
    std::string pStory;
    Random& pRandom;
};

} // namespace daybook
