// The lists of the maker's other apps, and their pictures. Both come from the network, so nothing in them is
// taken on trust.
#pragma once

#include "core/buildsettings.hpp"
#include "core/libs/xmlnode.hpp"
#include "engine/system/network.hpp"

namespace daybook {

class App;

/// On the build's file endpoint.
inline constexpr const char* kPopupListPath = "/mobbleton/moreapps/moreappspopup.xml?a=timestamp";
inline constexpr const char* kButtonListPath = "/mobbleton/moreapps/moreappsbutton.xml";

bool hasBody(const HttpResponse& answer);

/// The `app` elements of a list, without those whose id could not be part of a file name. None for an answer
/// that failed or is malformed.
std::vector<XmlNode> readApps(const HttpResponse& answer);

std::optional<std::string> storeLink(const XmlNode& listed, Distribution platform);
bool isThisApp(const XmlNode& listed, const App& app);
/// Whether the app's `banner` or `icon` is switched on.
bool isActive(const XmlNode& picture);

/// Whether the temporary directory holds that file and it can be decoded.
bool isCached(const Engine& engine, const std::string& fileName);

enum class Fetched {
    There,
    /// An answer came, but it held no whole picture.
    NotThere,
    /// The transfer itself failed: no answer, or none that could be kept.
    Failed
};

/// Tells whether the picture is in the temporary directory: at once if it was, else after downloading it.
/// Nothing is told once `owner` has ended.
void fetchPicture(Owner& owner, const std::string& url, const std::string& fileName,
                  std::function<void(Fetched)> onDone);

} // namespace daybook
