// The picture button of the screens that are made in code. It calls back when it has sprung back.
#pragma once

#include "engine/audio/sound.hpp"
#include "engine/display/group.hpp"

namespace daybook {

class ElasticButton : public AnchoredGroup {
public:
    ElasticButton(Engine& engine, const File& image, Size size, Callback callback = {});

    /// A disabled button lets touches through.
    void setEnabled(bool enabled) { pEnabled = enabled; }
    void setCallback(Callback callback) { pCallback = std::move(callback); }
    void changeSoundFX(Sound sound) { pSound = std::move(sound); }

private:
    void release();
    void onRemove() override;

    Callback pCallback;
    Sound pSound;
    Handle pPendingCall;
    bool pEnabled = true;
};

Ref<ElasticButton> newElasticButton(Group& parent, Vec2 at, const File& image, Size size,
                                    Callback callback = {});

} // namespace daybook
