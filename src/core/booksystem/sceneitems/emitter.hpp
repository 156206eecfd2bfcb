// The item "emitter": a particle effect, which runs from the moment it is built.
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.hpp"
#include "engine/particles/emitter.hpp"

namespace daybook {

class EmitterItem : public SceneItemAbstract {
public:
    explicit EmitterItem(App& app) : SceneItemAbstract(app, "emitter") {}

    void start() { pEmitter->start(); }
    void stop() { pEmitter->stop(); }
    void pause() { pEmitter->pause(); }

    Ref<Emitter> pEmitter;

private:
    void build() override;
};

} // namespace daybook
