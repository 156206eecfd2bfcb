// Reads the two text files of a skeleton. Times in them are seconds.
#include "engine/base/error.hpp"
#include "engine/skeleton/skeletondata.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace daybook {
namespace {

using nlohmann::json;

// A name as written in the file, with the member that it sets. The tables below serve both the
// setup values and the timelines.
template <class Target>
using Property = std::pair<std::string_view, double Target::*>;

constexpr Property<Bone> kBoneProperties[] = {{"x", &Bone::x},
                                              {"y", &Bone::y},
                                              {"rotation", &Bone::rotation},
                                              {"scaleX", &Bone::scaleX},
                                              {"scaleY", &Bone::scaleY}};
constexpr Property<Color> kColorChannels[] = {
    {"red", &Color::r}, {"green", &Color::g}, {"blue", &Color::b}, {"alpha", &Color::a}};

// A value that is not a number makes `get` throw.
Duration timeOf(const json& seconds) {
    const Duration time = 1s * seconds.get<double>();
    if (time < 0s)
        throw Error("a time is negative");
    return time;
}

// A list or record that may be left out.
const json& optionalPart(const json& record, const char* name) {
    // A null value, which a loop runs over zero times. It is static because a reference to it is
    // returned.
    static const json kNothing;
    return record.contains(name) ? record.at(name) : kNothing;
}

class Reader {
public:
    explicit Reader(const SkeletonAtlas& atlas) : pAtlas(atlas) {}

    // The order matters: slots name bones, while skins and animations name slots or bones, and
    // each name is looked up in what has been read so far. The result is moved out, so a reader
    // serves for one call.
    SkeletonData read(const json& root) {
        for (const json& bone : root.at("bones"))
            readBone(bone);
        for (const json& slot : root.at("slots"))
            readSlot(slot);
        // The default skin exists even when the file has none, as `Skeleton` demands it. One in
        // the file replaces it in the loop below.
        pData.skins[SkeletonData::kDefaultSkin].resize(pData.slots.size());
        for (const auto& [name, skin] : optionalPart(root, "skins").items())
            pData.skins[name] = readSkin(skin);
        for (const auto& [name, animation] : optionalPart(root, "animations").items())
            pData.animations[name] = readAnimation(name, animation);
        return std::move(pData);
    }

private:
    size_t boneNamed(const std::string& name) const {
        if (const auto index = pData.boneIndex(name))
            return *index;
        throw Error("there is no bone \"{}\"", name);
    }

    size_t slotNamed(const std::string& name) const {
        if (const auto index = pData.slotIndex(name))
            return *index;
        throw Error("there is no slot \"{}\"", name);
    }

    void readBone(const json& record) {
        SkeletonData::BoneData bone{record.at("name")};
        // The parent is looked up before this bone is added, so it must stand earlier in the file.
        // That rules out cycles and gives `updateWorldTransform` its order.
        if (record.contains("parent"))
            bone.parent = boneNamed(record.at("parent"));
        pData.bones.push_back(bone);
        // Added in step with the list of bones, so that one index serves both.
        Bone& setup = pData.setup.bones.emplace_back();
        // What the record leaves out keeps the default of `Bone`: 0, or 1 for the scales.
        for (const auto& [name, property] : kBoneProperties)
            setup.*property = record.value(name, setup.*property);
    }

    void readSlot(const json& record) {
        pData.slots.push_back({record.at("name"), boneNamed(record.at("bone"))});
        Slot& setup = pData.setup.slots.emplace_back();
        setup.attachment = record.value("attachment", "");
        // A channel that is left out is 1.
        for (const auto& [name, channel] : kColorChannels)
            setup.color.*channel = record.value(name, 1.0);
    }

    SkeletonData::Skin readSkin(const json& record) const {
        // One place for each slot, also those that the skin does not mention, so that a skin can
        // be indexed by any slot.
        SkeletonData::Skin skin(pData.slots.size());
        for (const auto& [slot, attachments] : record.items())
            for (const auto& [name, attachment] : attachments.items())
                skin[slotNamed(slot)][name] = readAttachment(attachment);
        return skin;
    }

    Attachment readAttachment(const json& record) const {
        const std::string name = record.at("region");
        const auto region = pAtlas.regions.find(name);
        if (region == pAtlas.regions.end())
            throw Error("the atlas has no region \"{}\"", name);
        // The file gives a corner and a size, and `Bounds` takes two corners: -5, 0, 10, 20
        // becomes -5, 0, 5, 20. The region is copied, so the data does not need the atlas
        // afterwards.
        const auto [x, y, width, height] = record.at("box").get<std::array<double, 4>>();
        return {region->second, {x, y, x + width, y + height}};
    }

    static Curve readCurve(const json& keys) {
        Curve curve;
        // A key is a list of time, value and the two easing points; `at` throws when one of them
        // is missing.
        for (const json& key : keys)
            curve.keys.push_back({timeOf(key.at(0)), key.at(1), key.at(2), key.at(3)});
        // `Curve::at` relies on both: it reads a key without looking for an empty list, and
        // searches by time. Equal times pass, as they make a jump.
        if (curve.keys.empty() ||
            !std::is_sorted(curve.keys.begin(), curve.keys.end(),
                            [](const Curve::Key& a, const Curve::Key& b) { return a.time < b.time; }))
            throw Error("a timeline needs keys, in the order of their times");
        return curve;
    }

    SkeletonAnimation readAnimation(const std::string& name, const json& record) const {
        SkeletonAnimation animation{name, timeOf(record.at("duration"))};
        for (const json& timeline : optionalPart(record, "timelines"))
            readTimeline(timeline, animation);
        for (const json& event : optionalPart(record, "events"))
            animation.events.push_back({timeOf(event.at("time")), event.at("name"), event.value("text", "")});
        // Notices are gathered in the order of this list. Events at the same time keep their order
        // from the file.
        std::stable_sort(animation.events.begin(), animation.events.end(),
                         [](const KeyedEvent& a, const KeyedEvent& b) { return a.time < b.time; });
        return animation;
    }

    void readTimeline(const json& record, SkeletonAnimation& animation) const {
        const std::string target = record.at("target");
        const std::string keyed = record.at("property");
        const json& keys = record.at("keys");
        // The two tables share no name, so the property alone decides whether the target is a bone
        // or a slot.
        for (const auto& [name, property] : kBoneProperties)
            if (name == keyed)
                return animation.bones.push_back({boneNamed(target), property, readCurve(keys)});
        for (const auto& [name, channel] : kColorChannels)
            if (name == keyed)
                return animation.colors.push_back({slotNamed(target), channel, readCurve(keys)});
        if (keyed != "attachment")
            throw Error("there is no property \"{}\"", keyed);
        animation.attachments.push_back({slotNamed(target)});
        // A key here is just a time and the name of an attachment. An empty name makes the slot
        // show nothing from then on.
        for (const json& key : keys)
            animation.attachments.back().keys.emplace_back(timeOf(key.at(0)), key.at(1));
    }

    // Only a reference, so the atlas must outlive the reader.
    const SkeletonAtlas& pAtlas;
    // Filled as the reading goes on, and searched meanwhile for the names of bones and slots.
    SkeletonData pData;
};

} // namespace

SkeletonAtlas SkeletonAtlas::parse(const std::string& text, const std::string& file) {
    SkeletonAtlas atlas;
    std::istringstream words(text);
    // Reads word by word, so line breaks count as any other space and a name cannot contain one.
    for (std::string kind, name; words >> kind;) {
        double x = 0, y = 0, width = 0, height = 0;
        if (kind == "page" && words >> name)
            atlas.pages.push_back(name);
        else if (kind == "region" && !atlas.pages.empty() && words >> name >> x >> y >> width >> height)
            atlas.regions[name] = {atlas.pages.size() - 1, {x, y, x + width, y + height}};
        else
            throw Error("{} is not an atlas: it breaks off at \"{}\"", file, kind);
    }
    // Empty text ends up here, as the loop above has nothing to refuse.
    if (atlas.pages.empty())
        throw Error("{} is not an atlas: it has no page", file);
    return atlas;
}

SkeletonData SkeletonData::parse(const std::string& text, const SkeletonAtlas& atlas,
                                 const std::string& file) {
    // The methods of `Reader` do not know the file, so its name is put in front of their message
    // here. Malformed JSON and missing fields come the same way.
    try {
        return Reader(atlas).read(json::parse(text));
    } catch (const std::exception& error) {
        throw Error("{} is not a skeleton: {}", file, error.what());
    }
}

} // namespace daybook
