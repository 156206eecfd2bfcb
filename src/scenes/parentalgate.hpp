// The parental gate keeps small children from links meant for adults: it covers the screen and asks for the
// product of two small numbers.
#pragma once

#include "core/booksystem/scenelayer.hpp"

namespace daybook {

class SimpleText;

class ParentalGate : public Group {
public:
    ParentalGate(Engine& engine, App& app) : Group(engine), pApp(app), pSceneLayer(app) {}

    /// Opens it with a new question. `listener` is called once, after a right answer.
    void show(Callback listener);
    void hide();
    /// Asks a new question.
    void reset();

private:
    friend Ref<ParentalGate> newParentalGate(App& app, Group& parent);

    void build(const XmlNode& sceneXML);
    void onTapButton(int digit);
    void checkResult();
    Ref<SimpleText> text(std::string_view id) const;

    App& pApp;
    SceneLayer pSceneLayer;
    int pSolution = 0;
    Callback pListener;
};

/// A closed gate in a `parent` whose coordinates are the design canvas's; unset without the layout file.
Ref<ParentalGate> newParentalGate(App& app, Group& parent);

} // namespace daybook
