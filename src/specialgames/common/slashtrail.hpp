// The fading streak that follows a slashing finger above everything else, and its swish.
#pragma once

#include "engine/base/noncopyable.hpp"
#include "engine/display/group.hpp"
#include "specialgames/common/gamenames.hpp"

#include <map>

namespace daybook {

class SlashTrail : NonCopyable {
public:
    /// The swishes are "sound/slash1.mp3" to "sound/slash3.mp3" under `gameFolder`.
    SlashTrail(Engine& engine, GameFolder gameFolder);
    /// Takes what is left of the streak off the screen.
    ~SlashTrail() { pLines.discard(); }

    /// To be told of every touch that should leave a streak, in any phase.
    void drawSlashLine(const Touch& touch);

private:
    void swish();

    GameFolder pGameFolder;
    Ref<Group> pLines;
    /// Each finger's latest points, the oldest first.
    std::map<int, std::vector<Vec2>> pPoints;
    Handle pSoundGate;
};

} // namespace daybook
