/*
 * Reads a rig source line by line into bones, slots, pictures, skins and animations. A line at the
 * left margin is a statement, and indented lines add keys, events or other animations to the one
 * opened above them. Names are resolved at once, so bones, slots and animations must be defined
 * before they are mentioned; a keep line is the exception, being applied after the whole source is
 * read. Included rigs are either read straight into the same rig or built separately and adopted
 * under a prefix. Unwanted animations and pictures are dropped last, before the colour is applied.
 */
#include "rig.hpp"

#include "drawing.hpp"

#include <algorithm>
#include <set>
#include <sstream>

namespace daybook::bake {
namespace {

constexpr int kDeepestInclusion = 8;
// Stands in a slot's list of pictures for showing nothing.
constexpr const char* kNoPicture = "-";

// Serves constant and changeable lists alike and returns null when the name is missing. The
// pointer goes stale once the list grows or shrinks.
template <class List>
auto* findNamed(List& list, std::string_view name) {
    const auto found = std::ranges::find_if(list, [&](const auto& entry) { return entry.name == name; });
    return found == list.end() ? nullptr : &*found;
}

// A remark runs from a "#" that stands alone to the end of the line.
Words wordsOf(const std::string& line) {
    std::vector<std::string> words = split(line, " \t");
    // Without a remark, find returns the end and nothing is erased. A "#" within a word, as in
    // "foods.svg#apple", is left alone.
    words.erase(std::ranges::find(words, "#"), words.end());
    return Words(words);
}

// "art/foods.svg#apple" is known as "apple".
std::string pictureName(const std::string& reference) {
    // Without a "#", find returns npos, and npos + 1 wraps round to 0, so the whole reference is
    // the name.
    return reference.substr(reference.find('#') + 1);
}

struct Placement {
    double x = 0;
    double y = 0;
    double size = 1;
    double turn = 0;

    static Placement take(Words& words) {
        Words at = words.option("at", 2).value_or(Words({"0", "0"}));
        // Initialisers in braces run from left to right, so x is taken before y. The other readers
        // of words in this file rely on the same order.
        return {at.takeNumber(), at.takeNumber(), words.number("size", 1), words.number("turn", 0)};
    }
};

// A bone or slot that a line keys. The right one of a pair moves as the mirror image of the left.
struct Target {
    std::string name;
    bool isMirrored = false;

    // Mirroring reverses the sideways offset and the angle; other properties are the same on both
    // sides.
    double sign(const std::string& property) const {
        return isMirrored && (property == "x" || property == "rotation") ? -1 : 1;
    }
};

// "arm-both,head" becomes arm-left, a mirrored arm-right, and head.
std::vector<Target> targetsOf(const std::string& word) {
    constexpr std::string_view kPair = "both";
    std::vector<Target> targets;
    for (const std::string& name : split(word, ",")) {
        if (name.ends_with(fmt::format("-{}", kPair))) {
            // Cuts off "both" but leaves the dash, so the stem of "arm-both" is "arm-".
            const std::string stem = name.substr(0, name.size() - kPair.size());
            targets.insert(targets.end(), {{stem + "left"}, {stem + "right", true}});
        } else {
            targets.push_back({name});
        }
    }
    return targets;
}

// Holds the state of one rig while it is read. It serves for a single call of read, which moves
// the result out.
class Reader {
public:
    Reader(const Content& content, int depth) : pContent(content), pDepth(depth) {}

    Rig read(const fs::path& source) {
        readFile(source);
        // Has to wait for the end, as a keep line may name animations that come after it.
        if (pKept)
            dropWhatIsNotKept();
        paint();
        return std::move(pRig);
    }

private:
    // Calls itself through include, so everything but the depth and the drawings is shared with
    // the including source: a colour or scale set there stays set.
    void readFile(const fs::path& source) {
        if (++pDepth > kDeepestInclusion)
            throw Error("rigs include one another without end");
        // By default "pets/cat.rig" takes its pictures from "pets/cat.svg". The outer source gets
        // its own drawings back at the end, even if this one chose others.
        const fs::path outerDrawings = std::exchange(pDrawings, fs::path(source).replace_extension(".svg"));
        std::istringstream lines(pContent.read(source));
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            try {
                readLine(line);
            } catch (const Error& error) {
                throw Error("{} line {}: {}", source.filename().string(), number, error.what());
            }
        }
        // No further statement follows the last animation to close it.
        closeAnimation();
        pDrawings = outerDrawings;
        --pDepth;
    }

    void readLine(const std::string& line) {
        Words words = wordsOf(line);
        if (words.empty())
            return;
        if (line[0] == ' ' || line[0] == '\t') {
            readAnimationLine(words);
        } else {
            // Must come before the statement, so that an animation just finished is in the rig
            // when the next one refers to it.
            closeAnimation();
            readStatement(words);
        }
        // The readers take what they understand; anything left over is an error rather than being
        // ignored.
        if (!words.empty())
            throw Error("\"{}\" is one word too many", words.take());
    }

    void readStatement(Words& words) {
        // One table serves all readers, so its functions capture nothing and are handed the reader
        // as an argument.
        static const std::map<std::string, void (*)(Reader&, Words&)> kStatements{
            {"include", [](Reader& r, Words& w) { r.include(w); }},
            {"drawings", [](Reader& r, Words& w) { r.pDrawings = w.take(); }},
            {"color", [](Reader& r, Words& w) { r.pColor = w.take(); }},
            {"scale", [](Reader& r, Words& w) { r.pRig.scale = w.takeNumber(); }},
            {"resolution", [](Reader& r, Words& w) { r.pRig.resolution = w.takeNumber(); }},
            {"origin", [](Reader& r, Words& w) { r.setOrigin(w); }},
            {"bone", [](Reader& r, Words& w) { r.addBone(w); }},
            {"slot", [](Reader& r, Words& w) { r.addSlot(w); }},
            {"part", [](Reader& r, Words& w) { r.addPart(w); }},
            {"pose", [](Reader& r, Words& w) { r.pose(w); }},
            {"drop", [](Reader& r, Words& w) { r.drop(w); }},
            {"skin", [](Reader& r, Words& w) { r.addSkin(w); }},
            {"keep", [](Reader& r, Words& w) { r.pKept = w.takeAll(); }},
            {"animation", [](Reader& r, Words& w) { r.openAnimation(w); }}};
        const std::string keyword = words.take();
        const auto statement = kStatements.find(keyword);
        if (statement == kStatements.end())
            throw Error("no line starts with \"{}\"", keyword);
        statement->second(*this, words);
    }

    // The reference holds until a bone is added, since that may move the whole list.
    RigBone& bone(const std::string& name) {
        if (RigBone* found = findNamed(pRig.bones, name))
            return *found;
        throw Error("there is no bone \"{}\"", name);
    }

    RigSlot& slot(const std::string& name) {
        if (RigSlot* found = findNamed(pRig.slots, name))
            return *found;
        throw Error("there is no slot \"{}\"", name);
    }

    const RigAnimation& animation(const std::string& name) const {
        if (!pRig.animations.contains(name))
            throw Error("there is no animation \"{}\"", name);
        return pRig.animations.at(name);
    }

    RigPicture picture(const std::string& reference, Placement place = {}) const {
        // "apple" is looked up in the current drawings, "art/foods.svg#apple" in the file it
        // names.
        const size_t hash = reference.find('#');
        const Document& document =
            pContent.document(hash == reference.npos ? pDrawings : fs::path(reference.substr(0, hash)));
        const auto element = document.ids.find(pictureName(reference));
        if (element == document.ids.end())
            throw Error("{} has no id \"{}\"", document.source.string(), pictureName(reference));
        // SVG applies the rightmost transform first: scaling, then turning, then moving. With size
        // 2, turn 90 and place 10,0, the point 1,0 goes to 2,0, then 0,2, then 10,2.
        return {fmt::format("<g transform=\"translate({} {}) rotate({}) scale({})\">{}</g>", place.x, place.y,
                            place.turn, place.size, isolate(pContent, document, *element->second))};
    }

    void setOrigin(Words& words) {
        pRig.originX = words.takeNumber();
        pRig.originY = words.takeNumber();
    }

    void include(Words& words) {
        const fs::path source = words.take();
        const std::string name = words.option("as", "");
        // Without a name the source is read as if its lines stood here, sharing this rig's bones
        // and slots.
        if (name.empty())
            return readFile(source);
        // The name is copied, as adopting the guest adds bones and would leave a reference
        // dangling.
        const std::string parent = bone(words.option("on", Rig::kRoot)).name;
        const Placement place = Placement::take(words);
        // A reader of its own keeps the guest's colour, keep line and names apart from this rig's.
        // Passing the depth on makes nested guests count towards the same limit.
        Rig guest = Reader(pContent, pDepth).read(source);
        // The guest's first bone carries its whole placement, replacing any pose it had. Mirroring
        // is a negative horizontal scale.
        guest.bones.front().pose = {{"x", place.x},
                                    {"y", place.y},
                                    {"rotation", place.turn},
                                    {"scaleX", words.option("mirrored", 0) ? -place.size : place.size},
                                    {"scaleY", place.size}};
        // Sizes compound through nested guests: one included at 0.5 within another at 0.5 ends at
        // a quarter.
        for (RigSlot& part : guest.slots)
            for (auto& [id, drawn] : part.pictures)
                drawn.size *= place.size;
        // The layer is looked up among this rig's slots before the guest's are added; without one,
        // the guest goes after all that are there.
        adopt(guest, name + ".", parent, takeLayer(words).value_or(pRig.slots.size()));
    }

    void adopt(const Rig& guest, const std::string& prefix, const std::string& parent, size_t layer) {
        for (RigBone joint : guest.bones) {
            joint.name = prefix + joint.name;
            // A guest's bone without a parent is hung on the chosen bone; the others keep their
            // own parents under the new prefix.
            joint.parent = joint.parent.empty() ? parent : prefix + joint.parent;
            add(joint);
        }
        for (RigSlot part : guest.slots) {
            part.name = prefix + part.name;
            part.bone = prefix + part.bone;
            // Moving on by one each time keeps the guest's slots together and in order: from layer
            // 2, three of them land at 2, 3 and 4.
            pRig.slots.insert(pRig.slots.begin() + layer++, part);
        }
        for (const auto& [name, original] : guest.animations) {
            // The animation "walk" of a guest named "cat" becomes "cat.walk" and can be played
            // under that name. Timelines follow the renamed bones and slots, while events are
            // copied unchanged.
            RigAnimation& copy = pRig.animations[prefix + name] = {original.duration, {}, original.events};
            for (const auto& [channel, keys] : original.timelines)
                copy.timelines[{prefix + channel.first, channel.second}] = keys;
        }
    }

    void add(const RigBone& joint) {
        if (pRig.findBone(joint.name))
            throw Error("there already is a bone \"{}\"", joint.name);
        pRig.bones.push_back(joint);
    }

    void addBone(Words& words) {
        // The parent is looked up before the bone is added, so parents come before their children
        // in the list and no bone can descend from itself.
        add({words.take(), bone(words.take()).name, words.takeNumber(), words.takeNumber()});
    }

    void addSlot(Words& words) { fillSlot({words.take(), bone(words.take()).name}, words); }

    // Shorthand for a bone and a slot of the same name that hangs on it.
    void addPart(Words& words) {
        addBone(words);
        fillSlot({pRig.bones.back().name, pRig.bones.back().name}, words);
    }

    // Gives the index at which to insert. With body at 0 and head at 1, "behind head" gives 1,
    // which pushes head up, and "over head" gives 2. Without either word the caller decides.
    std::optional<size_t> takeLayer(Words& words) {
        if (auto other = words.option("behind"))
            return &slot(other->take()) - pRig.slots.data();
        if (auto other = words.option("over"))
            return &slot(other->take()) - pRig.slots.data() + 1;
        return std::nullopt;
    }

    // A slot that is named again is replaced, and keeps its layer unless the line gives another.
    void fillSlot(RigSlot part, Words& words) {
        size_t layer = pRig.slots.size();
        // The old slot is removed before the new layer is worked out, so the index fits the
        // shortened list. A slot can therefore not be placed relative to its former self.
        if (const RigSlot* old = pRig.findSlot(part.name)) {
            layer = old - pRig.slots.data();
            pRig.slots.erase(pRig.slots.begin() + layer);
        }
        layer = takeLayer(words).value_or(layer);
        part.alpha = words.number("alpha", 1);
        const Placement place = Placement::take(words);
        // Whatever remains once the options are taken is a list of pictures, so this must come
        // after them. With none, the slot shows the picture of its own name.
        const std::vector<std::string> references = words.empty() ? std::vector{part.name} : words.takeAll();
        // The first picture is shown at rest. Starting with "-" leaves the slot empty until
        // something attaches one of the others.
        part.shown = references.front() == kNoPicture ? "" : pictureName(references.front());
        for (const std::string& reference : references)
            if (reference != kNoPicture)
                part.pictures[pictureName(reference)] = picture(reference, place);
        pRig.slots.insert(pRig.slots.begin() + layer, part);
    }

    void pose(Words& words) {
        const std::vector<Target> targets = targetsOf(words.take());
        while (!words.empty()) {
            const std::vector<std::string> properties = propertiesOf(words.take());
            const std::string value = words.take();
            // A value at rest is read like a single key of an animation. For "arm-both", a
            // rotation of 10 sets the left to 10 and the right to -10.
            for (const Target& target : targets)
                for (const std::string& property : properties)
                    setAtRest(target, property, parseKeys({value}, property, 0).front());
        }
    }

    // Attachment and alpha belong to slots, and what is no property of a slot is set on the bone
    // of that name.
    void setAtRest(const Target& target, const std::string& property, RigKey key) {
        if (property == "attachment")
            slot(target.name).shown = pictureOf(slot(target.name), *key.picture);
        else if (property == "alpha")
            slot(target.name).alpha = key.value;
        else if (isSlotProperty(property))
            throw Error("only an animation can tint");
        else
            bone(target.name).pose[property] = key.value * target.sign(property);
    }

    // The name of one of the slot's pictures; one that it lacks is fetched from the drawings.
    std::string pictureOf(RigSlot& part, const std::string& reference) {
        const std::string name = pictureName(reference);
        // An empty name means no picture and fetches nothing. A picture fetched here gets the
        // default placement, not the one on the slot's line.
        if (!name.empty() && !part.pictures.contains(name))
            part.pictures[name] = picture(reference);
        return name;
    }

    // Removes slots but not their bones, so what else hangs on those bones stays. Each slot is
    // looked up afresh because every removal shifts the ones behind it.
    void drop(Words& words) {
        for (const std::string& word : words.takeAll())
            for (const Target& target : targetsOf(word))
                pRig.slots.erase(pRig.slots.begin() + (&slot(target.name) - pRig.slots.data()));
    }

    void addSkin(Words& words) {
        // A second line for the same skin adds to it. Entries go by the name of the picture they
        // replace, not by slot, and the replacements have the default placement.
        auto& skin = pRig.skins[words.take()];
        for (const std::string& word : words.takeAll()) {
            const std::vector<std::string> swap = split(word, "=");
            if (swap.size() != 2)
                throw Error("\"{}\" is not \"picture=other\"", word);
            skin[swap[0]] = picture(swap[1]);
        }
    }

    void openAnimation(Words& words) {
        // Kept apart from the rig until it is closed.
        pOpen = {words.take(), {words.takeNumber()}};
        if (pOpen->second.duration < 0)
            throw Error("the duration is negative");
        // Animations read through a plain include sit at a greater depth and so do not count as
        // this source's own.
        if (pDepth == pOwnDepth)
            pOwn.push_back(pOpen->first);
    }

    // Until now its name stood for the inherited animation, which it may have played.
    void closeAnimation() {
        // Replaces an inherited animation of the same name outright. To build on it, "animation
        // idle" has to play idle among its own lines.
        if (pOpen)
            pRig.animations[pOpen->first] = pOpen->second;
        pOpen.reset();
    }

    void readAnimationLine(Words& words) {
        if (!pOpen)
            throw Error("an indented line belongs below an animation");
        RigAnimation& open = pOpen->second;
        const std::string first = words.take();
        if (first == "event") {
            open.events.push_back({words.takeNumber(), words.take(), words.empty() ? "" : words.take()});
            // An event may fall exactly on the start or the end.
            if (open.events.back().time < 0 || open.events.back().time > open.duration)
                throw Error("the event lies outside the animation");
        } else if (first == "play") {
            // The other animation must be closed already; its content is written into the open one
            // within the window that the line gives.
            const RigAnimation& other = animation(words.take());
            open.play(other, open.takeWindow(words));
        } else {
            readKeys(targetsOf(first), words, open);
        }
    }

    // Writes the same values to every combination of target and property on the line.
    void readKeys(const std::vector<Target>& targets, Words& words, RigAnimation& open) {
        const std::vector<std::string> properties = propertiesOf(words.take());
        const Window window = open.takeWindow(words);
        const std::vector<std::string> values = words.takeAll();
        for (const Target& target : targets)
            for (const std::string& property : properties) {
                // The lookup is there to reject a name that the rig lacks, which the timeline by
                // itself would not notice.
                const std::string name =
                    isSlotProperty(property) ? slot(target.name).name : bone(target.name).name;
                // Parsed anew for each target, because the loop below changes the keys: signs are
                // flipped for a mirrored side, and "foods.svg#apple" is shortened to "apple" once
                // the picture is in the slot.
                std::vector<RigKey> keys = parseKeys(values, property, window.period());
                for (RigKey& key : keys) {
                    key.value *= target.sign(property);
                    if (key.picture)
                        key.picture = pictureOf(slot(name), *key.picture);
                }
                open.write({name, property}, keys, window);
            }
    }

    void dropWhatIsNotKept() {
        std::map<std::string, RigAnimation> kept;
        std::set<std::pair<std::string, std::string>> shown;
        // The source's own animations stay without being listed, so a keep line need only name
        // inherited ones.
        pKept->insert(pKept->end(), pOwn.begin(), pOwn.end());
        for (const std::string& name : *pKept) {
            // Throws if the keep line names an animation that does not exist.
            kept[name] = animation(name);
            for (const auto& [channel, keys] : kept[name].timelines)
                for (const RigKey& key : keys)
                    shown.emplace(channel.first, key.picture.value_or(""));
        }
        pRig.animations = kept;
        // A picture stays if its slot shows it at rest or a kept animation attaches it. Slots and
        // skins are not touched.
        for (RigSlot& part : pRig.slots)
            std::erase_if(part.pictures, [&](const auto& entry) {
                return entry.first != part.shown && !shown.contains({part.name, entry.first});
            });
    }

    // Sets the colour that currentColor stands for in the markup. A guest was painted by its own
    // reader, and as the innermost setting wins in SVG, it keeps its own colour.
    void paint() {
        const auto paintAll = [&](std::map<std::string, RigPicture>& pictures) {
            for (auto& [name, drawn] : pictures)
                drawn.markup = fmt::format("<g color=\"{}\">{}</g>", escapeXml(pColor), drawn.markup);
        };
        for (RigSlot& part : pRig.slots)
            paintAll(part.pictures);
        for (auto& [name, skin] : pRig.skins)
            paintAll(skin);
    }

    const Content& pContent;
    int pDepth;
    Rig pRig;
    fs::path pDrawings;
    std::string pColor = "#000";
    // Unset when there is no keep line, and then nothing is dropped.
    std::optional<std::vector<std::string>> pKept;
    // The animations of the source itself, as against those that it includes.
    std::vector<std::string> pOwn;
    // The depth at which readFile handles the source itself, one more than the reader was given.
    // It is initialised from pDepth, so it must be declared after it.
    int pOwnDepth = pDepth + 1;
    std::optional<std::pair<std::string, RigAnimation>> pOpen;
};

} // namespace

const RigBone* Rig::findBone(std::string_view name) const {
    return findNamed(bones, name);
}

const RigSlot* Rig::findSlot(std::string_view name) const {
    return findNamed(slots, name);
}

Rig readRig(const Content& content, const fs::path& source) {
    return Reader(content, 0).read(source);
}

} // namespace daybook::bake
