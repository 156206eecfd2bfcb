// Where the documents must be handed on to last beyond the run, after they are written and synced.
#pragma once

namespace daybook {

/// After each change to the documents. Nothing on a desktop, where a synced file lasts; in a browser the
/// documents are copied to its persistent storage, and the page may be closed as soon as that is done.
void storeDocuments();

} // namespace daybook
