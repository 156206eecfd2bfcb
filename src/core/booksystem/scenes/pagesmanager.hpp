// The pages manager, under the name by which the scene types know it.
#pragma once

#include "core/booksystem/pagesmanager.hpp"

namespace daybook::scenes {

using PagesManager = daybook::PagesManager;

} // namespace daybook::scenes
