// Banners of the maker's other apps: fetches their list, caches their pictures, and shows each once a run.
#pragma once

#include "core/libs/crossselling/crosspromotionbanner.hpp"

namespace daybook {

struct HttpResponse;

class CrossPromotion : private Owner {
public:
    using Listener = CrossPromotionBanner::Listener;

    explicit CrossPromotion(App& app);

    /// Fetches the list, if the settings allow cross-promotion.
    void init(Listener listener);
    void tryToLoad();

    /// Whether a banner is ready that has not been shown.
    bool isLoaded() const;
    /// Reports `Displayed` or `DisplayError` before it returns.
    void show(const std::string& type = {});

private:
    struct Banner {
        std::string id;
        std::string url;
        std::string link;
        bool loaded = false;
        bool shown = false;

        std::string fileName() const { return id + ".jpg"; }
        bool isReady() const { return loaded && !shown; }
    };

    void onList(const HttpResponse& answer);
    void downloadFrom(std::size_t index);
    void markLoaded(Banner& banner);

    App& pApp;
    Listener pListener = [](const AdEvent&) {};
    std::vector<Banner> pBanners;
    CrossPromotionBanner pPopup;
};

} // namespace daybook
