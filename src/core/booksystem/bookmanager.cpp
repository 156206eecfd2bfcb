/*
 * Reads a book's XML into a flat list of scene records and moves through it by position. Both step
 * methods turn the position into an id and hand it to gotoScene, which sets the new position and
 * opens the loading scene with the record's element. The position counts from 1, with 0 for no
 * scene, so each access to the list has to shift it. The parsed element is kept as well, since the
 * texts are read from it on demand and saving writes it out again.
 */
#include "core/booksystem/bookmanager.hpp"

#include "core/booksystem/scenes/loading.hpp"
#include "core/libs/localize.hpp"
#include "core/libs/xmlparser.hpp"

#include <fmt/chrono.h>

#include <ctime>

namespace daybook {

void BookManager::loadFromFile(const std::string& fileName, std::string resourcePath, Directory basePath) {
    pBasePath = basePath;
    pResourcesPath = std::move(resourcePath);
    pScenes.clear();
    pApp.engine().log().guard([&] { readBook(fileName); });
}

void BookManager::readBook(const std::string& fileName) {
    const File file{pResourcesPath + fileName, pBasePath};
    const XmlNode root = loadFile(pApp.engine(), file);
    if (!root)
        throw Error("[Book Manager] - Error: Book file doesn't exist: \t{}", file.name);
    pBookXML = root.requireChild("book");
    pId = pBookXML.attribute("id", "");
    pAuthor = pBookXML.child("author");
    pTitle = pBookXML.child("title");
    pDescription = pBookXML.child("description");
    pCollection = pBookXML.child("collection");
    for (const XmlNode& scene : pBookXML.requireChild("scenes").children("scene"))
        pScenes.push_back({scene.attribute("id", ""), scene.attribute("type", ""), scene});
}

bool BookManager::saveBookToFile() const {
    if (!pBookXML)
        return false;
    Engine& engine = pApp.engine();
    const File book{pResourcesPath + "scenes.xml", Directory::Documents};
    const std::string backup =
        fmt::format("{}backup_{:%Y%m%d_%Hh%Mm%Ss}.xml", pResourcesPath, fmt::localtime(std::time(nullptr)));
    // Copied rather than renamed, so that the book is still there should the new one not get written.
    const auto earlier = engine.files().read(book);
    // A backup that fails is only logged, and the book is written all the same. The first save
    // into a folder ends up here too, as there is no earlier copy to read.
    if (!earlier || !saveFile(engine, *earlier, backup))
        engine.log().print("Impossible to make backup \t{} cannot be {}", book.name,
                           earlier ? "copied" : "read");
    return saveXMLToFile(engine, pBookXML, book.name);
}

void BookManager::gotoScene(const std::string& id, bool edition, std::string effect) {
    const SceneRecord* scene = getSceneById(id);
    if (!scene) {
        pApp.engine().log().error("[Book Manager] - Error: Scene not found: \t{}", id);
        return;
    }
    // The record lies inside pScenes, so the pointer difference is its index: the third record
    // gives 2 + 1 = 3.
    pCurrentScene = scene - pScenes.data() + 1;
    openAfresh(pApp, "loading", {scene->XML, std::move(effect), edition});
}

bool BookManager::gotoNextScene() {
    // Counted from 1, the position of the current scene is also the index of the next one. With
    // three scenes, position 1 opens pScenes[1], the second; position 0 opens the first; position
    // 3 is the end.
    if (pCurrentScene >= pScenes.size())
        return true;
    pApp.gSoundManager->stopMusic();
    pApp.gSoundManager->stopAmbience();
    gotoScene(pScenes[pCurrentScene].id, false, "slideLeft");
    return false;
}

bool BookManager::gotoPreviousScene() {
    // The second test covers a position that lies beyond the list, as can happen once a shorter
    // book has been loaded.
    if (pCurrentScene <= 1 || !getCurrentScene())
        return true;
    gotoScene(pScenes[pCurrentScene - 2].id, false, "slideRight");
    return false;
}

void BookManager::startReading() {
    // From 0, gotoNextScene opens the first scene.
    pCurrentScene = 0;
    pApp.engine().audio().stopAll();
}

const BookManager::SceneRecord* BookManager::getSceneById(std::string_view id) const {
    for (const SceneRecord& scene : pScenes)
        if (scene.id == id)
            return &scene;
    return nullptr;
}

const BookManager::SceneRecord* BookManager::getCurrentScene() const {
    return pCurrentScene >= 1 && pCurrentScene <= pScenes.size() ? &pScenes[pCurrentScene - 1] : nullptr;
}

std::optional<std::string> BookManager::getCurrentSceneName() const {
    const SceneRecord* scene = getCurrentScene();
    return scene ? std::optional(scene->id) : std::nullopt;
}

std::vector<std::string> BookManager::getScenesId() const {
    std::vector<std::string> ids;
    for (const SceneRecord& scene : pScenes)
        ids.push_back(scene.id);
    return ids;
}

bool BookManager::isCurrentSceneBrowsable() const {
    const SceneRecord* scene = getCurrentScene();
    // A scene without "browse" counts as not browsable.
    return scene && scene->XML.number("browse") == 1;
}

std::string BookManager::translated(const XmlNode& element) const {
    return pApp._->getTranslationFromXML(element).value_or("");
}

} // namespace daybook
