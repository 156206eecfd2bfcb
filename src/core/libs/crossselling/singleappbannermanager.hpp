// Fetches this platform's list of single banners, and shows one of them, chosen at random.
#pragma once

#include "engine/base/owner.hpp"

#include <string>

namespace daybook {

class App;
class XmlNode;
enum class Fetched;
struct HttpResponse;

class SingleAppBannerManager : private Owner {
public:
    explicit SingleAppBannerManager(App& app);

    /// Cancels the request or the download that is pending.
    void destroy() { end(); }

private:
    void onXMLLoaded(const HttpResponse& answer);
    void onImageLoaded(Fetched fetched, const XmlNode& listed);
    void showBannerOverlay(const std::string& image, const std::string& link);

    App& pApp;
};

} // namespace daybook
