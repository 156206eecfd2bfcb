// What the three marketing popups share: the dimmed screen, the framed panel and its close button.
#pragma once

#include "core/booksystem/scenelayer.hpp"

namespace daybook {

class MarketingPopup : public Group {
public:
    /// Should the layout be unreadable, that is recorded as an error and the popup is the dimming alone.
    MarketingPopup(Engine& engine, App& app, Callback onClose);

    /// Whether it has its panel and can be closed.
    bool isWhole() const { return pIsWhole; }
    /// In coordinates of the design canvas.
    Group& panel() const { return *pLayer.pDisplayGroup; }

    /// Puts `content` on the panel's background, below the close button.
    void frame(DisplayObject& content) const;
    /// From a file in the temporary directory.
    Ref<DisplayObject> addBanner(const std::string& fileName) const;

private:
    SceneLayer pLayer;
    bool pIsWhole = false;
};

} // namespace daybook
