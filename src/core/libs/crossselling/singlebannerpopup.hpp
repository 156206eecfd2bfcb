// The overlay that shows the banner of one app, with a close button.
#pragma once

#include "core/ads/adplugins.hpp"
#include "core/appscene.hpp"

namespace daybook {

inline constexpr const char* kSingleBannerPopup = "core.libs.crossselling.singlebannerpopup";

struct SingleBannerParams {
    /// The picture's file in the temporary directory.
    std::optional<std::string> url;
    std::string link;
    /// Told `PlaybackEnded`. May be left out.
    std::function<void(const AdEvent&)> callback;
};

class SingleBannerPopup : public AppScene {
public:
    using AppScene::AppScene;

private:
    void create() override;
    void didShow() override;
    void reportEnd() const;

    bool pMustClose = false;
};

} // namespace daybook
