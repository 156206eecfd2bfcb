// The popup that shows one banner of another app above everything, in place of an interstitial.
#pragma once

#include "core/ads/adplugins.hpp"
#include "engine/display/displayobject.hpp"

namespace daybook {

class App;

class CrossPromotionBanner {
public:
    using Listener = std::function<void(const AdEvent&)>;

    explicit CrossPromotionBanner(App& app) : pApp(app) {}
    ~CrossPromotionBanner() { hide(); }

    /// Reports `Click` and `PlaybackEnded`; or `DisplayError` at once, and then the result is false.
    bool show(const std::string& bannerId, const std::string& fileName, const std::string& link,
              const std::string& type, const Listener& listener);
    void hide();

private:
    App& pApp;
    Ref<DisplayObject> pPopup;
    Ref<DisplayObject> pActivityIndicator;
};

} // namespace daybook
