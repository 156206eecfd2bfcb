/*
 * Asks for a product and runs a stored callback when the answer is right. newParentalGate() builds
 * the gate hidden; show() stores the callback, sets a question and makes it visible. The digit
 * buttons add to the text of the "result" field, which is the only record of the answer, and
 * checkResult() compares it with pSolution. Closing the gate drops the callback.
 */
#include "scenes/parentalgate.hpp"

#include "core/app.hpp"
#include "core/booksystem/sceneitems/elasticbutton.hpp"
#include "core/booksystem/sceneitems/simpletext.hpp"
#include "core/commonresources.hpp"
#include "core/config.hpp"
#include "core/libs/localize.hpp"
#include "core/libs/xmlparser.hpp"
#include "engine/audio/audio.hpp"
#include "engine/engine.hpp"

namespace daybook {
namespace {

/// A little wider than the canvas, as a 16:9 screen is.
constexpr Size kBackdropSize{1334, 960};
constexpr int kLeastFactor = 3;
constexpr int kGreatestFactor = 9;
// The products run from 9 (3 x 3) to at most 81 (9 x 9), so a right answer always fits.
constexpr std::size_t kMostDigits = 3;

} // namespace

Ref<ParentalGate> newParentalGate(App& app, Group& parent) {
    app._->setLanguage(app.gConfig->getLanguage());
    const XmlNode layout = loadFile(app.engine(), "resource/parentalgate/parentalgate.xml");
    // Callers must expect an unset gate.
    if (!layout) {
        app.engine().log().error("[Login Scene] - Error: Login XML file doesn't exist");
        return nullptr;
    }
    const auto gate = parent.add<ParentalGate>(app);
    gate->hide();
    gate->build(layout.requireChild("scene"));
    return gate;
}

void ParentalGate::build(const XmlNode& sceneXML) {
    // Swallows touches so that they do not reach the screen behind the gate.
    addAt<Rect>(kDesignCanvas.center(), kBackdropSize, kBlack.withAlpha(0.8))->swallowTouches();
    pSceneLayer.build(*this, sceneXML.requireChild("layer"), sceneXML.attribute("id", ""),
                      "resource/parentalgate/");
    // The parent has been centred on the screen already.
    pSceneLayer.pDisplayGroup->position = {};

    const auto onButton = [this](const std::string& id, Callback callback) {
        pSceneLayer.item<ElasticButtonItem>(id)->setCallback(std::move(callback));
    };
    for (int digit = 0; digit <= 9; ++digit)
        onButton(fmt::format("button{}", digit), [this, digit] { onTapButton(digit); });
    onButton("closebutton", [this] { hide(); });
    onButton("resetbutton", [this] { reset(); });
    onButton("checkbutton", [this] { checkResult(); });
}

void ParentalGate::show(Callback listener) {
    pListener = std::move(listener);
    reset();
    visible = true;
}

void ParentalGate::hide() {
    pListener = nullptr;
    visible = false;
}

void ParentalGate::reset() {
    const int a = engine().random().between(kLeastFactor, kGreatestFactor);
    const int b = engine().random().between(kLeastFactor, kGreatestFactor);
    // For 7 and 8 this is 56. The result field is emptied below, so digits typed for an earlier
    // question do not count towards this one.
    pSolution = a * b;
    text("operatora")->changeText(std::to_string(a));
    text("operatorb")->changeText(std::to_string(b));
    text("result")->changeText("");
}

void ParentalGate::onTapButton(int digit) {
    const auto result = text("result");
    // After "123" a fourth digit is refused with a sound and the text stays as it is.
    if (result->getText().size() < kMostDigits)
        result->changeText(result->getText() + std::to_string(digit));
    else
        engine().audio().play(commonSound("gamesnap.mp3"));
}

void ParentalGate::checkResult() {
    if (toNumber(text("result")->getText()) != pSolution) {
        engine().audio().play(kGameWrongSound);
        // A wrong answer brings a new question, so the same product cannot be tried again and
        // again.
        reset();
        return;
    }
    // Copied first, because hide() clears pListener. The gate is closed before the call, so the
    // listener may open it again with show().
    const Callback listener = pListener;
    hide();
    if (listener)
        listener();
}

Ref<SimpleText> ParentalGate::text(std::string_view id) const {
    return pSceneLayer.item<SimpleText>(id);
}

} // namespace daybook
