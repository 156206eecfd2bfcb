/*
 * Finds the elements of an SVG source that are marked for export and makes a bake job of each.
 * Reading and baking are kept apart: exportsOf gathers names, flags and frames, pictureJobs
 * describes them in a recipe, and the pixels are rendered when the job's make function is called.
 * That function owns its export, so it can run later and on another thread.
 */
#include "pictures.hpp"

namespace daybook::bake {
namespace {

// The element must carry data-export; exportsOf checks that before calling.
Export readExport(const Content& content, const Document& document, const Element& element) {
    Export picture{.name = *element.attribute("data-export"),
                   .isMask = element.attribute("data-mask").has_value(),
                   .sheetData = element.attribute("data-sheet")};
    if (!picture.name.ends_with(".png") && !picture.name.ends_with(".jpg"))
        throw Error("the name ends in neither .png nor .jpg");
    // For a sheet each child element is a frame; otherwise the element itself is the single frame.
    for (const Element* frame : picture.sheetData ? element.elements() : std::vector{&element})
        picture.frames.push_back(drawingOf(content, document, *frame, element));
    if (picture.frames.empty())
        throw Error("the sheet has no frames");
    return picture;
}

std::string frameLayout(const std::vector<Region>& regions) {
    std::string list;
    // Doubled braces stand for literal ones. The comma goes in front of an entry, so the last one
    // leaves none trailing, which JSON forbids.
    for (const Region& region : regions)
        list += fmt::format(R"({}{{"x": {}, "y": {}, "width": {}, "height": {}}})", list.empty() ? "" : ",\n",
                            region.x, region.y, region.width, region.height);
    return fmt::format("{{\"frames\": [\n{}\n]}}\n", list);
}

Baked bake(const Export& picture) {
    // readExport lets just two endings through, so whatever is not .png here is .jpg.
    const auto encode = picture.name.ends_with(".png") ? encodePng : encodeJpeg;
    std::vector<Image> frames;
    for (const Drawing& frame : picture.frames)
        frames.push_back(picture.image(frame));
    if (!picture.sheetData)
        return {encode(frames.front())};
    const Atlas sheet = pack(frames);
    // The order must match that of the outputs in pictureJobs: first the picture, then the frame
    // list.
    return {encode(sheet.image), frameLayout(sheet.regions)};
}

} // namespace

std::vector<Export> exportsOf(const Content& content, const fs::path& source) {
    const Document& document = content.document(source);
    std::vector<Export> exports;
    document.root.visit([&](const Element& element) {
        const auto name = element.attribute("data-export");
        if (!name)
            return;
        try {
            exports.push_back(readExport(content, document, element));
        } catch (const Error& error) {
            // Adds the place and passes the error on, so one bad export fails its whole source.
            throw Error("line {}, {}: {}", element.line, *name, error.what());
        }
    });
    return exports;
}

std::vector<Job> pictureJobs(const Content& content, const fs::path& source) {
    std::vector<Job> jobs;
    for (Export& picture : exportsOf(content, source)) {
        Job& job = jobs.emplace_back();
        // Outputs lie beside their source: "apple.png" exported from "art/foods.svg" becomes
        // "art/apple.png".
        job.outputs = {source.parent_path() / picture.name};
        if (picture.sheetData)
            job.outputs.push_back(source.parent_path() / *picture.sheetData);
        // Must hold all that bake depends on, as results are cached by it: a PNG sheet starts with
        // "picture .png false true", followed by its frames. The name counts only by its
        // extension, so a renamed export is still found in the cache.
        job.recipe = fmt::format("picture {} {} {}", job.outputs.front().extension().string(), picture.isMask,
                                 picture.sheetData.has_value());
        for (const Drawing& frame : picture.frames)
            job.recipe += frame.svg();
        // Moves the export away, so the outputs and the recipe have to be complete by now.
        job.make = [picture = std::move(picture)] { return bake(picture); };
    }
    return jobs;
}

} // namespace daybook::bake
