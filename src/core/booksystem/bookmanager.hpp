// The book that is open, and the scene of it that is being played. A book is described by the file
// "scenes.xml" in its folder.
#pragma once

#include "core/libs/xmlnode.hpp"
#include "engine/system/files.hpp"

namespace daybook {

class App;

/// A scene element's "type" names the scene of this prefix that shows it.
inline constexpr const char* kBookScenePrefix = "core.booksystem.scenes.";

/// The parameters of the loading scene and of every scene type.
struct BookSceneParams {
    XmlNode sceneXML;
    std::string effect;
    bool edition = false;
};

class BookManager {
public:
    struct SceneRecord {
        std::string id;
        std::string type;
        XmlNode XML;
    };

    explicit BookManager(App& app) : pApp(app) {}

    /// A file that is missing or malformed is recorded as an error, and leaves the book without scenes. The
    /// position of the current scene stays as it was.
    void loadFromFile(const std::string& fileName, std::string resourcePath,
                      Directory basePath = Directory::Resource);
    /// Writes the book to its folder under the documents, keeping an earlier copy there as a backup.
    bool saveBookToFile() const;

    void gotoScene(const std::string& id, bool edition = false, std::string effect = {});
    /// Both give true, and do nothing else, when there is no scene that way.
    bool gotoNextScene();
    bool gotoPreviousScene();
    /// Leaves the current scene behind and stops every sound.
    void startReading();

    /// Null when there is none.
    const SceneRecord* getSceneById(std::string_view id) const;
    const SceneRecord* getCurrentScene() const;
    std::optional<std::string> getCurrentSceneName() const;
    std::vector<std::string> getScenesId() const;
    bool isCurrentSceneBrowsable() const;

    std::string getAuthor() const { return pAuthor.text(); }
    std::string getTitle() const { return translated(pTitle); }
    std::string getCollection() const { return translated(pCollection); }
    std::string getDescription() const { return translated(pDescription); }

    std::string pId;
    /// The book's folder.
    std::string pResourcesPath;
    Directory pBasePath = Directory::Documents;

private:
    void readBook(const std::string& fileName);
    std::string translated(const XmlNode& element) const;

    App& pApp;
    XmlNode pBookXML;
    XmlNode pAuthor;
    XmlNode pTitle;
    XmlNode pDescription;
    XmlNode pCollection;
    std::vector<SceneRecord> pScenes;
    /// From 1; 0 for none.
    std::size_t pCurrentScene = 0;
};

} // namespace daybook
