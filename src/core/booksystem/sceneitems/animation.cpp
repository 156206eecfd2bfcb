/*
 * Builds one sprite from all sequences of the layout and then switches it between them by name.
 * Every start goes through startAnimation, whether it comes from autoplay, an action, a timer or
 * the end of the sequence before. That method also stores the name of the follow-up, which the
 * sprite's ended signal picks up.
 */
#include "core/booksystem/sceneitems/animation.hpp"

#include "core/libs/tabletofile.hpp"
#include "engine/engine.hpp"

#include <nlohmann/json.hpp>

namespace daybook {
namespace {

constexpr double kDefaultFramesSecond = 15;

} // namespace

void AnimationItem::build() {
    pFramesSecond = pItemXML.number("framessecond", kDefaultFramesSecond);
    for (const XmlNode& sheet : pItemXML.requireChild("spritesheets").children("spritesheet"))
        pImageSheets[sheet.attribute("id", "")] = loadSheet(sheet);

    // The default sheet is settled in a pass of its own, before any sequence is read, because an
    // early sequence may depend on the sheet that a later one names. While the default is still
    // null, sheetOf gives null for a sheet it can't find, so the search goes on.
    const auto sequencesXML = pItemXML.requireChild("sequences").children("sequence");
    for (const XmlNode& xml : sequencesXML)
        if (!pDefaultImageSheet)
            pDefaultImageSheet = sheetOf(xml);

    std::vector<SpriteSequence> sequences;
    for (const XmlNode& xml : sequencesXML) {
        sequences.push_back(readSequence(xml));
        pSequencesName.push_back(sequences.back().name);
    }

    pMainSprite = pDisplayGroup->add<Sprite>(std::move(sequences));
    // The name is copied because startAnimation overwrites pNextSequence while its parameter would
    // still refer to it. With no follow-up the name is empty and the chain ends.
    listen(pMainSprite->ended, [this] { startAnimation(std::string(pNextSequence)); });
    startAnimation(pItemXML.attribute("autoplay", ""));
}

ImageSheet AnimationItem::loadSheet(const XmlNode& sheetXML) const {
    const File layoutFile = file(sheetXML.requireAttribute("sheetdata") + ".json");
    const nlohmann::json layout = loadTable(engine().files(), layoutFile);
    if (!layout.contains("frames"))
        throw Error("{} is missing or lists no frames", layoutFile.name);

    ImageSheet sheet{engine().textures().load(file(sheetXML.requireAttribute("image")))};
    // The file gives a corner and a size, the sheet wants two corners: x 10 with width 50 becomes
    // 10 to 60.
    for (const nlohmann::json& frame : layout["frames"]) {
        const double x = frame.at("x");
        const double y = frame.at("y");
        sheet.frames.push_back(
            {x, y, x + frame.at("width").get<double>(), y + frame.at("height").get<double>()});
    }
    return sheet;
}

const ImageSheet* AnimationItem::sheetOf(const XmlNode& sequenceXML) const {
    const auto found = pImageSheets.find(sequenceXML.attribute("sheet", ""));
    return found == pImageSheets.end() ? pDefaultImageSheet : &found->second;
}

SpriteSequence AnimationItem::readSequence(const XmlNode& xml) const {
    const ImageSheet* sheet = sheetOf(xml);
    const double rate = xml.number("framessecond", pFramesSecond);
    // The rate divides below, so 0 can't be let through.
    if (!sheet || rate <= 0)
        throw Error("{} needs a sheet and a frame rate above 0", xml.describe());

    // The sprite takes the time of a whole run rather than a rate: 30 frames at 15 a second last 2
    // seconds.
    const int count = xml.requireInteger("framecount");
    return {.name = xml.requireAttribute("name"),
            .sheet = *sheet,
            .start = xml.integer("start", 1),
            .count = count,
            .time = Duration(1s) / rate * count,
            .loopCount = xml.integer("loopcount", 0),
            .bounce = xml.attribute("loopdirection") == "bounce"};
}

// An empty or unknown name leaves both the sprite and the stored follow-up as they were.
void AnimationItem::startAnimation(const std::string& name, const std::string& next) {
    if (name.empty() || !pMainSprite || !pMainSprite->setSequence(name))
        return;
    pMainSprite->play();
    pNextSequence = next;
}

void AnimationItem::playAnimation(const ActionParams& params) {
    // Tested when the action arrives, not again when its delay has run out.
    if (pMainSprite->isPlaying())
        return;
    const auto start = [this, params] { startAnimation(params.text(0), params.text(2)); };
    if (const auto delay = params.number(1))
        after(Duration(*delay), start);
    else
        start();
}

void AnimationItem::playAnimationRandomLoop(const ActionParams& params) {
    const int shortest = params.integer(1).value_or(0);
    const int longest = params.integer(2).value_or(shortest);
    // Drawn once for the whole repeat, not anew for each round. With 1000 and 3000 it is drawn
    // between 1001 and 3000; without a longest value, or with one no larger than the shortest, it
    // is the longest as set above.
    const int interval = shortest < longest ? engine().random().between(shortest + 1, longest) : longest;
    pRandomTimer.replace(
        every(Duration(interval), [this, params] { startAnimation(params.text(0), params.text(3)); }));
}

} // namespace daybook
