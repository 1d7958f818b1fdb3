#pragma once

#include <utility>

namespace tumbix {

/// Destroys every singleton, the youngest first. The next use of one makes it afresh.
void destroySingletons();
void registerSingleton(void (*destroy)());

/// Base of a class with one instance, made on first use by its public default constructor. Main thread only.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* getInstance()
    {
        if (!instance_) {
            instance_ = new T;
            registerSingleton(&destroyInstance);
        }
        return instance_;
    }

    /// The instance if there is one; for destructors, which must not make a new one.
    static T* findInstance() { return instance_; }
    static void destroyInstance() { delete std::exchange(instance_, nullptr); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* instance_ = nullptr;
};

} // namespace tumbix
