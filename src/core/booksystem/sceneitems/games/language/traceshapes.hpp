// The tracing game. A puzzle is one or more shapes, traced one after the other; a finished shape may leave a
// small copy of itself in a row, and may turn into the items that are hidden behind it.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.hpp"
#include "core/booksystem/sceneitems/games/language/traceshapes/traceableshape.hpp"

namespace daybook::language {

class TraceShapes : public GameAbstract {
public:
    explicit TraceShapes(App& app) : GameAbstract(app, "language.traceshapes") {}

    /// For authors: the shapes collect guide points, and write them as shape files into the documents.
    bool pEditingMode = false;

private:
    void build() override {}
    void nextIteration() override;

    void nextShape();
    void showFirstStroke();
    void shapeCallback(const ShapeEvent& event);
    void onShapeCompleted();
    void onShapeEdited();
    void createResult();
    void revealHiddenItems(const XmlNode& layerXML);

    const XmlNode& shapeXML() const { return pCurrentXMLSequence.at(pShapeIndex); }

    /// The shapes of the current puzzle.
    std::vector<XmlNode> pCurrentXMLSequence;
    std::size_t pShapeIndex = 0;
    Ref<TraceableShape> pCurrentShape;
    Ref<Group> pResultShapes;
    Ref<SceneItemAbstract> pReference;
    Ref<Group> pHiddenLayer;
};

} // namespace daybook::language
