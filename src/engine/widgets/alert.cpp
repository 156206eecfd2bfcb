/*
 * Builds a modal panel on the stage out of a dimming rectangle, two centred paragraphs and a row
 * of buttons. The layout runs from the top down, each paragraph returning where the next thing
 * starts, so the panel's height is known only after the texts are measured. An answer removes the
 * alert and then passes on the button's index.
 */
#include "engine/widgets/alert.hpp"

#include "engine/engine.hpp"
#include "engine/widgets/button.hpp"

namespace daybook {
namespace {

constexpr double kWidth = 820;
constexpr double kMargin = 36;
constexpr double kInnerWidth = kWidth - 2 * kMargin;
constexpr double kButtonHeight = 96;
constexpr Color kInk = Color::hex(0x4a3352);
constexpr Color kPaper = Color::hex(0xfffaf0);
constexpr Color kButtonColor = Color::hex(0x0282cc);

Ref<Rect> addPlate(Group& parent, Vec2 center, Size size, Color color) {
    auto plate = parent.addAt<Rect>(center, size, color);
    plate->cornerRadius = 30;
    plate->stroke = {6, kInk};
    return plate;
}

/// Gives the y at which the next thing may begin.
double addParagraph(Group& panel, double top, const std::string& words, double fontSize) {
    const TextStyle style{.fontSize = fontSize, .width = kInnerWidth, .align = Align::Center};
    auto text = panel.addAt<Text>({0, top}, words, style, kInk);
    // Anchored at its top edge, so that a text of many lines grows downwards from top.
    text->anchor.y = 0;
    return top + text->size().height + kMargin / 2;
}

Ref<Button> addButton(Group& panel, Vec2 center, double width, const std::string& label) {
    const Size size{width, kButtonHeight};
    addPlate(panel, center, size, kButtonColor);
    return panel.addAt<Button>(center, ButtonLook{.size = size,
                                                  .label = label,
                                                  .labelStyle = {.fontSize = 30, .align = Align::Center},
                                                  .pressedLabelColor = kInk});
}

} // namespace

Ref<Group> showAlert(Owner& owner, const AlertText& text, std::function<void(std::size_t)> onAnswer) {
    const Screen& screen = owner.engine().screen();
    auto alert = owner.engine().stage().addAt<Group>(screen.center());
    owner.atEnd([alert] { alert->remove(); });
    alert->add<Rect>(screen.content, kBlack.withAlpha(0.5));
    alert->swallowTouches();

    auto panel = alert->add<AnchoredGroup>();
    const double titleEnd = addParagraph(*panel, kMargin, text.title, 46);
    const double buttonsTop = addParagraph(*panel, titleEnd, text.message, 32) + kMargin / 2;
    const double height = buttonsTop + kButtonHeight + kMargin;
    // Added after the texts, whose size it needs, and so sent behind them.
    addPlate(*panel, {0, height / 2}, {kWidth, height}, kPaper)->toBack();

    for (std::size_t index = 0; index < text.buttons.size(); ++index) {
        // The row counts one margin beyond the inner width, so the gap after the last button falls
        // outside. Two buttons: a pitch of (748 + 36) / 2 = 392, centres at -196 and 196, each 356
        // wide, so that they end flush at -374 and 374.
        const double pitch = (kInnerWidth + kMargin) / static_cast<double>(text.buttons.size());
        const double x = (static_cast<double>(index) + 0.5) * pitch - (kInnerWidth + kMargin) / 2;
        auto button =
            addButton(*panel, {x, buttonsTop + kButtonHeight / 2}, pitch - kMargin, text.buttons[index]);
        // Answered a frame later, so that the alert is still there to swallow the tap of this release.
        alert->listen(button->released, [alert, onAnswer, index] {
            alert->after(0ms, [alert, onAnswer, index] {
                // Gone before the answer is handled, so onAnswer starts without this alert on the
                // stage; an empty onAnswer is allowed.
                alert->remove();
                if (onAnswer)
                    onAnswer(index);
            });
        });
    }
    return alert;
}

} // namespace daybook
