// The road from SVG sources to pictures, masks and sprite sheets.
#pragma once

#include "image.hpp"

namespace daybook::bake {

struct Export {
    std::string name;
    // One for a picture, several for a sheet.
    std::vector<Drawing> frames;
    bool isMask = false;
    // The name of the file that says where the frames lie, if this is a sheet.
    std::optional<std::string> sheetData;

    Image image(const Drawing& frame) const { return isMask ? toMask(render(frame)) : render(frame); }
};

std::vector<Export> exportsOf(const Content& content, const fs::path& source);

std::vector<Job> pictureJobs(const Content& content, const fs::path& source);

} // namespace daybook::bake
