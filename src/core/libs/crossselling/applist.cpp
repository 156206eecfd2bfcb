/*
 * Reads app lists from network answers and keeps their pictures as files in the temporary
 * directory. Bad answers turn into empty lists, and single entries with an unusable id are
 * dropped. A picture counts as present only if it decodes, both before a download and after it.
 */
#include "core/libs/crossselling/applist.hpp"

#include "core/app.hpp"
#include "core/libs/xmltext.hpp"
#include "engine/engine.hpp"
#include "engine/render/imagefile.hpp"

#include <algorithm>

namespace daybook {
namespace {

bool fitsInFileName(const std::string& id) {
    // Taken as unsigned, so that the bytes of non-ASCII letters do not count as negative and fail.
    const auto isHarmless = [](unsigned char c) { return c >= ' ' && c != '/' && c != '\\'; };
    return !id.empty() && std::all_of(id.begin(), id.end(), isHarmless);
}

} // namespace

bool hasBody(const HttpResponse& answer) {
    return answer.ok() && !answer.body.empty();
}

std::vector<XmlNode> readApps(const HttpResponse& answer) {
    if (!hasBody(answer))
        return {};
    try {
        auto apps = ParseXmlText(answer.body).child("moreapps").children("app");
        std::erase_if(apps,
                      [](const XmlNode& listed) { return !fitsInFileName(listed.attribute("id", "")); });
        return apps;
    } catch (const Error&) {
        return {};
    }
}

std::optional<std::string> storeLink(const XmlNode& listed, Distribution platform) {
    switch (platform) {
    case Distribution::Android: return listed.child("googleplayurl").value();
    case Distribution::Apple: return listed.child("applestoreurl").value();
    case Distribution::Amazon: return listed.child("amazonstoreurl").value();
    case Distribution::Oem: break;
    }
    return std::nullopt;
}

bool isThisApp(const XmlNode& listed, const App& app) {
    return listed.child("appbundleid").value() == app.gAppBundleId;
}

bool isActive(const XmlNode& picture) {
    return picture.number("active") == 1;
}

// Decodes the whole picture at every call, so a file that was cut short does not pass on its
// header alone.
bool isCached(const Engine& engine, const std::string& fileName) {
    const auto bytes = engine.files().read({fileName, Directory::Temporary});
    return bytes && imageSize(*bytes) && decodeImage(*bytes);
}

void fetchPicture(Owner& owner, const std::string& url, const std::string& fileName,
                  std::function<void(Fetched)> onDone) {
    Engine& engine = owner.engine();
    // Here `onDone` runs before this function returns, so callers must be ready for it by then.
    if (isCached(engine, fileName))
        return onDone(Fetched::There);
    const File file{fileName, Directory::Temporary};
    engine.network().download(owner, url, file, [&engine, file, onDone](const HttpResponse& answer) {
        if (answer.ok() && isCached(engine, file.name))
            return onDone(Fetched::There);
        // Whatever was stored is no usable picture, and it is gone before `onDone` hears of it.
        engine.files().remove(file);
        onDone(answer.error.empty() ? Fetched::NotThere : Fetched::Failed);
    });
}

} // namespace daybook
