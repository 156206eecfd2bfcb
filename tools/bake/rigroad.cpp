/*
 * Converts a rig into a skeleton file, an atlas description and an atlas page. Plan does this in
 * two stages: its constructor writes all that needs no rendering and collects the distinct
 * pictures, and bake() then measures, renders and packs them and fills in the attachment boxes. A
 * picture's index in that collection ties the stages together, as it names the region in both the
 * skeleton and the atlas. bakeSkeleton runs both stages at once, while rigJobs runs the first and
 * leaves the second to the job it returns.
 */
#include "rigroad.hpp"

#include "rig.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace daybook::bake {
namespace {

using nlohmann::json;

// Clear pixels around each picture, so that its edge stays smooth when it is turned.
constexpr double kMargin = 2;
// Above the root: it scales the drawing and turns its y axis upwards, as a skeleton's is.
constexpr const char* kAxesBone = "(axes)";

// Four decimals keep the file short and free of rounding noise.
double rounded(double value) {
    return std::round(value * 10000) / 10000;
}

std::string pageName(const fs::path& source) {
    return source.stem().string() + "_atlas.png";
}

// A keyed value counts from the bone's pose at rest; the file holds it in the axes of the bone's parent.
double boneValue(const Rig& rig, const RigBone& bone, const std::string& property, double keyed) {
    // A turn of 10 on a bone posed at 5 gives 15, while a scale of 2 on one posed at 0.5 gives 1.
    const auto rest = bone.pose.find(property);
    if (rest != bone.pose.end())
        keyed = isFactor(property) ? keyed * rest->second : keyed + rest->second;
    // Pivots are points of the whole drawing, so a bone's place in its parent is the difference of
    // the two: an x keyed at 3, with pivots at 40 and 30, is written as 13.
    const RigBone* parent = rig.findBone(bone.parent);
    if (parent && property == "x")
        return keyed + bone.pivotX - parent->pivotX;
    if (parent && property == "y")
        return keyed + bone.pivotY - parent->pivotY;
    return keyed;
}

// The axes bone maps a point of the drawing to ((x - originX) * scale, (originY - y) * scale).
// With the origin at 50, 100 and a scale of 0.5, the point 50, 0 ends up at 0, 50. It comes first,
// ahead of the bones that hang from it.
json bonesOf(const Rig& rig) {
    json bones = json::array({{{"name", kAxesBone},
                               {"x", -rig.originX * rig.scale},
                               {"y", rig.originY * rig.scale},
                               {"scaleX", rig.scale},
                               {"scaleY", -rig.scale}}});
    for (const RigBone& bone : rig.bones) {
        json record{{"name", bone.name}, {"parent", bone.parent.empty() ? kAxesBone : bone.parent}};
        // Keying the neutral value, 1 for a factor and 0 otherwise, yields the pose at rest.
        for (const char* property : {"x", "y", "rotation", "scaleX", "scaleY"})
            record[property] = boneValue(rig, bone, property, isFactor(property) ? 1 : 0);
        bones.push_back(record);
    }
    return bones;
}

json pictureKeys(const RigSlot& slot, const std::vector<RigKey>& keys) {
    json list = json::array();
    for (const RigKey& key : keys) {
        // An unset picture becomes the slot's own at rest, and an empty one passes as showing
        // nothing. Any other must exist in the slot.
        const std::string picture = key.picture.value_or(slot.shown);
        if (!picture.empty() && !slot.pictures.contains(picture))
            throw Error("the slot \"{}\" no longer has the picture \"{}\"", slot.name, picture);
        list.push_back({rounded(key.time), picture});
    }
    return list;
}

json numberKeys(const Rig& rig, const RigAnimation::Channel& channel, const std::vector<RigKey>& keys) {
    const auto& [target, property] = channel;
    json list = json::array();
    for (const RigKey& key : keys) {
        // Slot values stay factors, since the slot's own alpha is written separately. Bone values
        // become absolute in the parent's axes, and the target must be a bone of the rig.
        const double value =
            isSlotProperty(property) ? key.value : boneValue(rig, *rig.findBone(target), property, key.value);
        // A step is written as two keys at one time: the first holds the previous value up to that
        // moment, the second jumps. For a step from 0 to 5 at 1 second the file has 0 at 0, 0 at 1
        // and 5 at 1. A first key has nothing to hold.
        if (key.ease.isStep && !list.empty())
            list.push_back({rounded(key.time), list.back()[1], 0, 1});
        list.push_back({rounded(key.time), rounded(value), rounded(key.ease.from), rounded(key.ease.to)});
    }
    return list;
}

json animationOf(const Rig& rig, const RigAnimation& animation) {
    json record{{"duration", animation.duration}};
    for (const auto& [channel, keys] : animation.timelines) {
        const auto& [target, property] = channel;
        const RigSlot* slot = rig.findSlot(target);
        if (isSlotProperty(property) && !slot)
            continue; // The slot was dropped.
        // The list comes into being with its first entry, so an animation without timelines has no
        // such member; the same goes for events.
        record["timelines"].push_back(
            {{"target", target},
             {"property", property},
             {"keys", property == "attachment" ? pictureKeys(*slot, keys) : numberKeys(rig, channel, keys)}});
    }
    for (const auto& [time, name, text] : animation.events)
        record["events"].push_back({{"time", rounded(time)}, {"name", name}, {"text", text}});
    return record;
}

// A rig as a skeleton file, which is whole once the pictures have been measured.
class Plan {
public:
    explicit Plan(const Rig& rig) : pSkeleton{{"bones", bonesOf(rig)}, {"slots", json::array()}} {
        for (const RigSlot& slot : rig.slots)
            addSlot(rig, slot);
        // An animation with a dot in its name is left out of the skeleton file.
        for (const auto& [name, animation] : rig.animations)
            if (name.find('.') == name.npos)
                pSkeleton["animations"][name] = animationOf(rig, animation);
    }

    // Covers the skeleton and the markup and resolution of every picture, without rendering any of
    // them.
    std::string recipe() const {
        std::string text = pSkeleton.dump();
        for (const auto& [markup, resolution] : pPictures)
            text += fmt::format("{} {}", resolution, markup);
        return text;
    }

    BakedSkeleton bake(const std::string& page) const {
        std::vector<Box> boxes;
        std::vector<Image> images;
        // Boxes, images and atlas regions all follow the order of pPictures, and the region
        // numbers written below rely on that.
        for (const auto& [markup, resolution] : pPictures) {
            boxes.push_back(boxAround(markup, resolution));
            images.push_back(render(framed(markup, boxes.back(), resolution)));
        }
        Atlas atlas = pack(images);
        std::string text = fmt::format("page {}\n", page);
        for (size_t i = 0; i < images.size(); ++i) {
            const auto [x, y, width, height] = atlas.regions[i];
            text += fmt::format("region {} {} {} {} {}\n", i, x, y, width, height);
        }
        return {measured(boxes).dump(), text, std::move(atlas.image)};
    }

private:
    // The ink's size is rounded up to whole pixels before the margins are added, so the picture
    // fills its pixels exactly. At 2 pixels to the unit, a width of 10.3 becomes 21 + 4 = 25
    // pixels, or 12.5 units, and the left edge moves out by 1 unit.
    static Box boxAround(const std::string& markup, double resolution) {
        const Box ink = inkBounds(markup);
        const auto span = [&](double length) {
            return (std::ceil(length * resolution) + 2 * kMargin) / resolution;
        };
        return {ink.x - kMargin / resolution, ink.y - kMargin / resolution, span(ink.width),
                span(ink.height)};
    }

    void addSlot(const Rig& rig, const RigSlot& slot) {
        pSkeleton["slots"].push_back(
            {{"name", slot.name}, {"bone", slot.bone}, {"attachment", slot.shown}, {"alpha", slot.alpha}});
        const RigBone& bone = *rig.findBone(slot.bone);
        const auto attach = [&](const std::string& skin, const std::string& name, const RigPicture& picture) {
            // Equal markup at equal resolution shares one region, whichever slots or skins use it.
            // A picture shown at 1.5 times its size in a rig of resolution 2 is drawn at 3 pixels
            // to the unit, so that it stays sharp.
            const std::pair drawn{picture.markup, rig.resolution * picture.size};
            // When nothing is found this equals the size, which is just the index that the new
            // entry gets.
            const size_t index = std::ranges::find(pPictures, drawn) - pPictures.begin();
            if (index == pPictures.size())
                pPictures.push_back(drawn);
            pSkeleton["skins"][skin][slot.name][name] = {{"region", std::to_string(index)},
                                                         {"box", {-bone.pivotX, -bone.pivotY}}};
        };
        // A skin's picture is stored under the name of the one it replaces, so animations can key
        // the same name in every skin. Swaps for names that this slot lacks are passed over.
        for (const auto& [name, picture] : slot.pictures) {
            attach("default", name, picture);
            for (const auto& [skin, swaps] : rig.skins)
                if (swaps.contains(name))
                    attach(skin, name, swaps.at(name));
        }
    }

    // So far each attachment's box only says where the drawing's origin lies from its bone.
    json measured(const std::vector<Box>& boxes) const {
        // Works on a copy, so the plan itself stays unmeasured and can be baked again.
        json skeleton = pSkeleton;
        for (json& skin : skeleton["skins"])
            for (json& slot : skin)
                for (json& attachment : slot) {
                    const Box& box = boxes[std::stoul(attachment["region"].get<std::string>())];
                    const auto [x, y] = attachment["box"].get<std::array<double, 2>>();
                    // With the bone's pivot at 40, 60 and the picture's corner at 35, 50 in the
                    // drawing, the box starts at -5, -10 from the bone.
                    attachment["box"] = {rounded(x + box.x), rounded(y + box.y), rounded(box.width),
                                         rounded(box.height)};
                }
        return skeleton;
    }

    json pSkeleton;
    // The markup of each region, and its pixels to the unit.
    std::vector<std::pair<std::string, double>> pPictures;
};

} // namespace

BakedSkeleton bakeSkeleton(const Content& content, const fs::path& source) {
    return Plan(readRig(content, source)).bake(pageName(source));
}

std::vector<Job> rigJobs(const Content& content, const fs::path& source) {
    // A source whose path begins with the folder "art" gives no job.
    if (*source.begin() == "art")
        return {};
    const Plan plan(readRig(content, source));
    const std::string page = pageName(source);
    // The outputs are listed in the order in which the function below returns them: skeleton,
    // atlas, page. That function holds its own copies of the plan and the page name, because it
    // outlives this call.
    return {{{fs::path(source).replace_extension(".json"), fs::path(source).replace_extension(".atlas"),
              source.parent_path() / page},
             "rig " + page + plan.recipe(),
             [plan, page] {
                 const BakedSkeleton skeleton = plan.bake(page);
                 return Baked{skeleton.json, skeleton.atlas, encodePng(skeleton.page)};
             }}};
}

} // namespace daybook::bake
