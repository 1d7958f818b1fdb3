#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace tumbix {

/// Base of objects that `Ref` shares. Main thread only. An object is born with the one reference that `make` adopts,
/// so its constructor may already hand out references to it.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

    void addReference() const { ++references_; }
    void dropReference() const;
    int referenceCount() const { return references_; }

    /// Expires as soon as the last reference has gone.
    std::weak_ptr<const void> lifetime() const;

private:
    mutable int references_ = 1;
    mutable std::shared_ptr<const void> lifetime_;
};

/// An owning pointer. It converts from and to a plain pointer, which never owns.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object)
    {
        if (object_)
            object_->addReference();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.get())
    {
    }
    ~Ref()
    {
        if (object_)
            object_->dropReference();
    }
    Ref& operator=(Ref other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args)
{
    Ref<T> object(new T(std::forward<Args>(args)...));
    object->dropReference();
    return object;
}

/// A pointer that becomes null when its object is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object), lifetime_(object ? object->lifetime() : std::weak_ptr<const void>()) {}
    template <std::derived_from<T> U>
    Weak(const Ref<U>& object) : Weak(object.get())
    {
    }

    T* get() const { return lifetime_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

} // namespace tumbix
