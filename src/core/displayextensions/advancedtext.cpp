/*
 * Stacks a text from up to three layers: the shadow at the back, the outline over it, the letters
 * in front. The constructor makes the shadow before the outline, and each step restores the
 * stacking itself. The options are kept because a change of text builds the outline anew from
 * them.
 */
#include "core/displayextensions/advancedtext.hpp"

#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"
#include "engine/render/renderer.hpp"

namespace daybook {

// `pOptions` has to stay declared before `pText`, which is built from it.
AdvancedText::AdvancedText(Engine& engine, AdvancedTextOptions options)
    : AnchoredGroup(engine), pOptions(std::move(options)),
      pText(add<Text>(pOptions.text, pOptions.style, pOptions.color)) {
    if (pOptions.shadow)
        addShadow(*pOptions.shadow);
    addOutline();
}

void AdvancedText::changeText(const std::string& text) {
    pOptions.text = text;
    pText->setText(text);
    if (pShadowText)
        pShadowText->setText(text);
    pOutline.discard();
    addOutline();
}

// Sets `pShadowText` only for a shadow of bare letters; that is how `changeText` knows whether
// there is one to update.
void AdvancedText::addShadow(const TextShadow& shadow) {
    Ref<DisplayObject> made;
    if (shadow.fromStroke && pOptions.stroke) {
        // One picture of all the copies: faded one by one, they would darken each other.
        const TextStroke opaque{shadow.color.withAlpha(1), pOptions.stroke->width};
        auto copies = newTextOutline(*this, pOptions.text, pOptions.style, opaque);
        made = add<Image>(engine().textures().fromBitmap(engine().renderer().capture(*copies)));
        // The copies were children of this object only for the capture; the picture replaces them.
        copies.discard();
        made->alpha = shadow.color.a;
    } else {
        made = pShadowText = add<Text>(pOptions.text, pOptions.style, shadow.color);
    }
    // With distance 3 and angle 45 the shadow lies about 2.1 units off on each axis.
    made->position = Vec2{shadow.distance, 0}.rotated(shadow.angle);
    made->toBack();
}

void AdvancedText::addOutline() {
    if (pOptions.stroke)
        pOutline = newTextOutline(*this, pOptions.text, pOptions.style, *pOptions.stroke);
    // A new outline is added above the letters and would cover them.
    pText->toFront();
}

Ref<AdvancedText> newAdvancedText(Group& parent, Vec2 at, AdvancedTextOptions options) {
    return parent.addAt<AdvancedText>(at, std::move(options));
}

Ref<Group> newTextOutline(Group& parent, const std::string& text, const TextStyle& style, TextStroke stroke,
                          const OutlineOrder& order) {
    Ref<Group> outline = parent.add<AnchoredGroup>();
    for (const Vec2 direction : order)
        outline->addAt<Text>(direction * stroke.width, text, style, stroke.strokeColor);
    return outline;
}

} // namespace daybook
