// A screen or an overlay. The scene manager calls the handlers; what the scene puts into its view, and what
// it starts as an `Owner`, ends when the scene is removed.
#pragma once

#include "engine/display/group.hpp"

namespace daybook {

class Scene : public Owner {
public:
    explicit Scene(Engine& engine) : Owner(engine) {}

    /// There from `create` on, as are the name and the parameters.
    Group& view() const { return *pView; }
    const std::string& sceneName() const { return pSceneName; }

    /// What the latest change to this scene handed over, or a default `T` when that was no `T`.
    template <class T>
    T params() const {
        const T* given = std::any_cast<T>(&pParams);
        return given ? *given : T{};
    }
    const std::any& rawParams() const { return pParams; }

protected:
    /// Should this throw, the error is recorded and an empty scene of the same name is shown instead.
    virtual void create() {}
    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}
    /// Runs just before the view is removed.
    virtual void destroy() {}

private:
    friend class SceneManager;

    Ref<Group> pView;
    std::string pSceneName;
    std::any pParams;
};

} // namespace daybook
