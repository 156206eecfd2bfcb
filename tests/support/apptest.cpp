/*
 * Runs the app for a test through one Driver, which the first call that needs it creates. A touch
 * resolves its Spot through centerOf and find, which search the shown descendants of the stage,
 * and then passes a plain point to the driver. Waiting polls the same look-ups until a limit.
 * Failed look-ups and waits end in fail, which throws a description of the screen. The options are
 * handed over when the driver is made, so tests change them first.
 */
#include "support/apptest.hpp"

#include "drive/scratchdirectory.hpp"
#include "engine/render/renderer.hpp"
#include "engine/system/program.hpp"

#include <utility>

namespace daybook {
namespace {

bool isNamed(std::string_view fullName, std::string_view name) {
    // Only whole path parts match: "soap.png" names "images/soap.png" but not
    // "images/bigsoap.png". The equality test comes first so that the index after it cannot run
    // below zero, as names of equal length never get there.
    return fullName == name ||
           (fullName.ends_with(name) && fullName[fullName.size() - name.size() - 1] == '/');
}

std::vector<Ref<DisplayObject>> named(std::vector<Ref<DisplayObject>> objects, std::string_view name) {
    std::erase_if(objects, [&](const auto& object) { return !isNamed(object->name, name); });
    return objects;
}

File documentNamed(const std::string& name) {
    return {name, Directory::Documents};
}

void writeUnder(const std::string& folder, const std::string& name, std::string_view bytes) {
    // The Files object exists for this call only and takes the given folder as its documents
    // folder, so the same helper can write resources too.
    if (!Files({.documents = folder}).write(documentNamed(name), bytes))
        throw Error("Cannot write {} under {}", name, folder);
}

} // namespace

AppTest::AppTest() : pScratch(std::make_unique<ScratchDirectory>()) {
    options.dataDirectory = pScratch->path();
    // The baked content must stay last, because useFixtures inserts just before the last entry.
    // The scratch folder stays first, ahead of the fixtures.
    options.resources = {pScratch->path() + "/resources", findResources()};
    // The callback writes into this fixture, so the driver must not outlive it. pDriver is
    // declared after logLines and pScratch and is therefore destroyed before both.
    options.log = [this](const std::string& line) { logLines.push_back(line); };
    if (const char* size = std::getenv("DAYBOOK_SIZE"))
        options.screen = parseScreenSize(size).value();
}

// A test that never needed the app has no driver and nothing to check. The errors are taken after
// close, so that those recorded while closing count as well. ADD_FAILURE does not stop the loop,
// so each error is reported.
AppTest::~AppTest() {
    if (!pDriver)
        return;
    pDriver->close();
    for (const std::string& error : pDriver->takeErrors())
        ADD_FAILURE() << "Recorded error: " << error;
}

Driver& AppTest::driver() {
    if (!pDriver)
        pDriver = std::make_unique<Driver>(options);
    return *pDriver;
}

void AppTest::useFixtures(const std::string& name) {
    // Inserts before the last entry: after "a" and then "b" the order is scratch, a, b, baked
    // content, so an earlier fixture stays in front of a later one.
    options.resources.insert(options.resources.end() - 1, findResources() + "/../fixtures/" + name);
}

void AppTest::writeResource(const std::string& name, std::string_view bytes) {
    writeUnder(pScratch->path() + "/resources", name, bytes);
}

// Follows options.dataDirectory as it is at the time of the call, as readDocument does, whereas
// writeResource stays with the scratch folder.
void AppTest::writeDocument(const std::string& name, std::string_view bytes) {
    writeUnder(options.dataDirectory + "/documents", name, bytes);
}

std::optional<std::string> AppTest::readDocument(const std::string& name) const {
    return Files({.documents = options.dataDirectory + "/documents"}).read(documentNamed(name));
}

std::vector<Ref<DisplayObject>> AppTest::shown() {
    return descendants(engine().stage(), [](const DisplayObject& object) {
        return (object.visible && object.alpha > 0) || object.hitTestable;
    });
}

std::vector<Ref<DisplayObject>> AppTest::findAll(std::string_view name) {
    return named(shown(), name);
}

Ref<DisplayObject> AppTest::find(std::string_view name) {
    const auto found = findAll(name);
    if (found.empty())
        fail(fmt::format("\"{}\" is not shown", name));
    // The list runs back to front, so its last entry is the topmost.
    return found.back();
}

Ref<DisplayObject> AppTest::findEvenHidden(std::string_view name) {
    const auto found = named(descendants(engine().stage(), [](const auto&) { return true; }), name);
    if (found.empty())
        fail(fmt::format("Nothing is named \"{}\"", name));
    return found.back();
}

bool AppTest::showsText(std::string_view text) {
    const auto texts = findAll<Text>();
    // The whole text must be equal; a part of it does not count.
    return std::any_of(texts.begin(), texts.end(), [&](const auto& each) { return each->text() == text; });
}

Ref<Text> AppTest::findText(std::string_view text) {
    auto texts = findAll<Text>();
    std::erase_if(texts, [&](const auto& each) { return each->text() != text; });
    if (texts.empty())
        fail(fmt::format("The text \"{}\" is not shown", text));
    return texts.back();
}

bool AppTest::heard(std::string_view file) {
    // takeSounds empties the list, so its result is put back. Asking therefore uses nothing up: a
    // sound heard once is still heard by later calls, and also satisfies a later waitForSound,
    // until a test calls takeSounds itself.
    pSounds = takeSounds();
    return std::any_of(pSounds.begin(), pSounds.end(), [&](const auto& each) { return isNamed(each, file); });
}

std::vector<std::string> AppTest::takeSounds() {
    // New sounds go behind those that heard has kept, which preserves their order.
    for (std::string& file : driver().takeSounds())
        pSounds.push_back(std::move(file));
    return std::exchange(pSounds, {});
}

int AppTest::blackPixels(std::pair<int, int> columns) {
    const Bitmap screen = engine().renderer().screenshot();
    int black = 0;
    for (int y = 0; y < screen.height; ++y)
        for (int x = std::max(columns.first, 0); x < std::min(columns.second, screen.width); ++x) {
            // Four bytes make a pixel, row after row: at x 3, y 2 of a screen 1280 wide the offset
            // is 4 * 2563 = 10252. The OR is zero only if the first three bytes all are; the
            // fourth is ignored.
            const std::uint8_t* pixel = &screen.pixels[4 * (y * screen.width + x)];
            black += (pixel[0] | pixel[1] | pixel[2]) == 0;
        }
    return black;
}

void AppTest::snap(std::string_view name) {
    const char* folder = std::getenv("DAYBOOK_SHOTS");
    if (!folder || !*folder)
        return;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const Size pixels = engine().screen().pixels;
    // The counter keeps snaps of one name apart and in order within a test. It rises only when a
    // folder is set, since the method has returned otherwise.
    std::string file = fmt::format("{}.{}-{:02}-{}-{}x{}.png", test.test_suite_name(), test.name(), ++pSnaps,
                                   name, pixels.width, pixels.height);
    // The names of parameterised tests contain slashes, which would be taken for folders.
    std::replace(file.begin(), file.end(), '/', '_');
    std::filesystem::create_directories(folder);
    driver().shot(std::filesystem::path(folder) / file);
}

void AppTest::down(const Spot& at, int finger) {
    // The position is remembered because up lifts the finger at the last recorded point.
    driver().down(pFingers[finger] = centerOf(at), finger);
}

void AppTest::move(const Spot& to, int frames, int finger) {
    // The target is looked up once, before the first frame, so a target that moves meanwhile is
    // not followed.
    const Vec2 end = centerOf(to);
    const Vec2 start = std::exchange(pFingers[finger], end);
    // Four frames go to a quarter, a half, three quarters and the end. The last one uses the end
    // itself, free of rounding, and 1.0 keeps the division from being an integer one.
    for (int frame = 1; frame <= frames; ++frame)
        driver().move(frame == frames ? end : lerp(start, end, 1.0 * frame / frames), finger);
}

void AppTest::tap(const Spot& at) {
    down(at);
    up();
}

void AppTest::drag(const Spot& from, const Spot& to, int frames) {
    down(from);
    // A named target is looked up only now, with the finger already down, so it may be something
    // that appears when the object is picked up.
    move(to, frames);
    up();
}

void AppTest::waitUntil(const std::function<bool()>& condition, Duration limit, std::string_view what) {
    if (!driver().waitUntil(condition, limit))
        fail(fmt::format("Waited {} ms in vain for {}", limit.count(), what));
}

void AppTest::waitForScene(std::string_view name, Duration limit) {
    waitUntil([&] { return scene() == name && !engine().scenes().isChanging(); }, limit, name);
}

void AppTest::waitForOverlay(std::string_view name, Duration limit) {
    // The name is compared first, so the overlay is only dereferenced when there is one.
    waitUntil([&] { return overlay() == name && engine().scenes().overlay()->view().alpha >= 1; }, limit,
              name);
}

Ref<DisplayObject> AppTest::waitFor(std::string_view name, Duration limit) {
    waitUntil([&] { return shows(name); }, limit, name);
    return find(name);
}

void AppTest::waitForSound(std::string_view file, Duration limit) {
    waitUntil([&] { return heard(file); }, limit, file);
}

void AppTest::fail(const std::string& reason) {
    // The set sorts the names and drops repeats.
    std::set<std::string> names;
    for (const auto& object : shown()) {
        const auto text = object.as<Text>();
        // Texts appear in quotes, other objects by the last part of their path: "images/soap.png"
        // becomes soap.png. Without a slash, rfind gives npos, and adding 1 wraps to 0, which
        // keeps the whole name.
        names.insert(text ? '"' + text->text() + '"' : object->name.substr(object->name.rfind('/') + 1));
    }
    std::string list;
    for (const std::string& name : names)
        list += ' ' + name;
    // Must precede the throw, which leaves the method.
    snap("failure");
    throw Error("{}, at {:.0f} ms in {} {}. Shown:{}", reason, engine().now().count(), scene(), overlay(),
                list);
}

} // namespace daybook
