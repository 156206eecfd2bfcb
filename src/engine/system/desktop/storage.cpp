#include "engine/system/storage.hpp"

namespace daybook {

void storeDocuments() {}

} // namespace daybook
