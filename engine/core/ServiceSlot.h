// A replaceable service: the one installed, else a default of its own. Installing returns
// the service it replaces, so a caller can put that one back.
#pragma once
#include <utility>

namespace engine {

template <class T, class Default = T>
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

}  // namespace engine
