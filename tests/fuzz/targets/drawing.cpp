// A drawing to colour in, with the shipped pictures of its areas: painted as a model, then wrongly, then
// wiped.
#include "core/booksystem/sceneitems/games/paintandcolor/painteddrawing.hpp"
#include "core/libs/xmltext.hpp"
#include "fuzzing.hpp"

namespace daybook {

void fuzzOne(std::string_view input) {
    Engine& engine = bareEngine();
    const auto layer = engine.stage().add<Group>();
    engine.log().guard([&] {
        const XmlNode xml = ParseXmlText(input, "fuzzed.xml").child("drawing");
        auto drawing = layer->add<paintandcolor::PaintedDrawing>(xml, File{"books/night/"});
        drawing->isAllPainted();
        drawing->wipeWrongAreas();
        drawing->paintAsModel();
        drawing->isAllPainted();
        drawing->wipeWrongAreas();
    });
    layer->remove();
    engine.step();
    dropErrors(engine);
}

} // namespace daybook
