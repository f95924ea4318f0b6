// A replaceable service: the one installed, else a default of its own. Installing returns
// the service it replaces, so a caller can put that one back. ScopedInstall does that for
// a scope, given the function that installs the service.
#pragma once
#include <type_traits>
#include <utility>

namespace engine {

template <class T, class Default = std::remove_const_t<T>>
class ServiceSlot {
public:
    template <class... Args>
    explicit ServiceSlot(Args&&... defaultArgs) : default_(std::forward<Args>(defaultArgs)...) {}
    ServiceSlot(const ServiceSlot&) = delete;
    ServiceSlot& operator=(const ServiceSlot&) = delete;

    T& Get() { return installed_ ? *installed_ : default_; }
    // Installs `service` (nullptr restores the default) and returns the one installed before.
    T* Install(T* service) { return std::exchange(installed_, service); }

private:
    Default default_;
    T* installed_ = nullptr;
};

// Installs a service through `Install` (which returns the service it replaces) for the
// lifetime of a scope and puts the previous one back.
template <class T, T* (*Install)(T*)>
class ScopedInstall {
public:
    explicit ScopedInstall(T& service) : previous_(Install(&service)) {}
    ~ScopedInstall() { Install(previous_); }
    ScopedInstall(const ScopedInstall&) = delete;
    ScopedInstall& operator=(const ScopedInstall&) = delete;

private:
    T* previous_;
};

}  // namespace engine
