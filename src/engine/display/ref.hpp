// A handle to a display object. It never dangles: after the object's removal the handle is false, and what is
// done through it has no effect. Using a handle that was never set throws.
#pragma once

#include "engine/base/error.hpp"

#include <concepts>
#include <memory>

namespace daybook {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::shared_ptr<T> object) : pObject(std::move(object)) {}
    Ref(T& object) : pObject(std::static_pointer_cast<T>(object.shared_from_this())) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : pObject(other.pObject) {}

    explicit operator bool() const { return pObject && !pObject->isRemoved(); }

    T& operator*() const {
        if (!pObject)
            throw Error("A display object was used before it was made");
        return *pObject;
    }
    T* operator->() const { return &**this; }
    /// Null only when the handle was never set.
    T* get() const { return pObject.get(); }

    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return pObject == other.pObject;
    }

    /// The same object as another kind; unset when it is not of that kind.
    template <class Kind>
    Ref<Kind> as() const {
        return Ref<Kind>(std::dynamic_pointer_cast<Kind>(pObject));
    }

    /// Removes the object, if there is one, and unsets the handle.
    void discard() {
        if (const auto object = std::move(pObject))
            object->remove();
    }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<T> pObject;
};

} // namespace daybook
