// A rig source, read into memory with all that it includes. docs/content.md describes the format.
#pragma once

#include "content.hpp"
#include "rigkeys.hpp"

namespace daybook::bake {

struct RigBone {
    std::string name;
    std::string parent;
    // The point of the drawing about which it turns.
    double pivotX = 0;
    double pivotY = 0;
    // How it differs at rest from the drawing, by property.
    std::map<std::string, double> pose;
};

struct RigPicture {
    std::string markup;
    // How much larger than drawn an inclusion shows it.
    double size = 1;
};

struct RigSlot {
    std::string name;
    std::string bone;
    // The picture shown at rest, if any.
    std::string shown;
    double alpha = 1;
    std::map<std::string, RigPicture> pictures;
};

struct Rig {
    static constexpr const char* kRoot = "root";

    std::vector<RigBone> bones{{kRoot}};
    // Back to front.
    std::vector<RigSlot> slots;
    std::map<std::string, RigAnimation> animations;
    // For each skin, the pictures that it shows in place of others.
    std::map<std::string, std::map<std::string, RigPicture>> skins;
    double scale = 1;
    double resolution = 1;
    double originX = 0;
    double originY = 0;

    const RigBone* findBone(std::string_view name) const;
    const RigSlot* findSlot(std::string_view name) const;
};

Rig readRig(const Content& content, const fs::path& source);

} // namespace daybook::bake
