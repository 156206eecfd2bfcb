/*
 * Keeps the pages in the order of the layout, together with the index of the current one. Turning
 * a page changes that index at once and only reports the distance; the scrolling itself is left to
 * the caller. build has to run before a page can be current.
 */
#include "core/booksystem/pagesmanager.hpp"

#include "core/booksystem/actionsmanager.hpp"

namespace daybook {

void PagesManager::build(const XmlNode& pagesXML, ActionsManager& actionsManager) {
    for (const XmlNode& pageXML : pagesXML.children("page"))
        createPage(pageXML, actionsManager);
    pCurrentPage = 0;
}

void PagesManager::createPage(const XmlNode& pageXML, ActionsManager& actionsManager) {
    // Adding to the end of a deque leaves references to earlier pages valid, which a vector would
    // not.
    Page& page = pPages.emplace_back();
    page.pId = pageXML.attribute("id", "");
    page.pDisplayGroup = Ref(std::make_shared<Group>(actionsManager.engine()));
    page.number = static_cast<int>(pPages.size());
    page.leftbound = pageXML.number("bound1", 0);
    page.rightbound = pageXML.number("bound2", 0);
    if (const auto actions = pageXML.attribute("actions"))
        actionsManager.addActions(page, *actions);
}

void PagesManager::destroy() {
    for (Page& page : pPages)
        page.pDisplayGroup.discard();
    pPages.clear();
}

std::optional<std::pair<double, double>> PagesManager::getCurrentBounds() const {
    const Page* page = currentPage();
    return page ? std::optional(std::pair{page->leftbound, page->rightbound}) : std::nullopt;
}

const Page* PagesManager::getPageById(std::string_view id) const {
    for (const Page& page : pPages)
        if (page.pId == id)
            return &page;
    return nullptr;
}

// An index past the end changes nothing, which covers nextPage on the last page and a book scene
// without pages. The distance is signed and must be taken before the index moves: from a left
// bound of 0 to one of 1024 it is 1024, and back again -1024.
double PagesManager::turnTo(std::size_t index) {
    if (index >= pPages.size())
        return 0;
    const double distance = pPages[index].leftbound - pPages[pCurrentPage].leftbound;
    pCurrentPage = index;
    return distance;
}

} // namespace daybook
