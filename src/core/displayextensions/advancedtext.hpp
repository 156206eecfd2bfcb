// A text with an outline and a drop shadow.
#pragma once

#include "engine/display/group.hpp"
#include "engine/display/text.hpp"

#include <array>

namespace daybook {

struct TextStroke {
    Color strokeColor = kBlack;
    double width = 1;
};

struct TextShadow {
    /// Shaped like the outline, if there is one, instead of the bare letters.
    bool fromStroke = false;
    Color color = kBlack.withAlpha(0.5);
    double angle = 45;
    double distance = 3;
};

struct AdvancedTextOptions {
    std::string text;
    TextStyle style;
    Color color = kWhite;
    std::optional<TextStroke> stroke;
    std::optional<TextShadow> shadow;
};

class AdvancedText : public AnchoredGroup {
public:
    AdvancedText(Engine& engine, AdvancedTextOptions options);

    void setTextColor(Color color) { pText->color = color; }
    void setFillColor(Color color) { setTextColor(color); }
    /// A shadow that was made from the outline stays as it is.
    void changeText(const std::string& text);

private:
    void addShadow(const TextShadow& shadow);
    void addOutline();

    AdvancedTextOptions pOptions;
    Ref<Text> pText;
    Ref<Text> pShadowText;
    Ref<Group> pOutline;
};

Ref<AdvancedText> newAdvancedText(Group& parent, Vec2 at, AdvancedTextOptions options);

/// Where the copies of an outline go, in the order in which they are made, as multiples of its width.
using OutlineOrder = std::array<Vec2, 8>;
/// The four sides, then the corners two by two across.
inline constexpr OutlineOrder kOutlineAcross{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}};
/// The four sides, then the corners one after the other, round.
inline constexpr OutlineOrder kOutlineRound{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};

/// Eight copies of a text around `parent`'s origin, which make an outline for the text laid over them.
Ref<Group> newTextOutline(Group& parent, const std::string& text, const TextStyle& style, TextStroke stroke,
                          const OutlineOrder& order = kOutlineAcross);

} // namespace daybook
