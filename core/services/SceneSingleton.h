// Base of the managers of which one object is alive at a time. `It` finds the live object of
// the manager's type on first use and keeps it until the engine destroys it; when there is
// none it logs the type's name followed by "is nothing".
#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

template <class T>
class SceneSingleton : public engine::Component {
public:
    // The single live object of type T, or nullptr (logged) when there is none.
    static T* It() {
        T* found = Find();
        if (!found) engine::Log::Error(TypeName() + "is nothing");
        return found;
    }

    // The same search without the log, for code that only asks whether one exists.
    static T* Find() {
        if (!cached_) cached_ = engine::Ref<T>(engine::FindObjectOfType<T>());
        return cached_.Get();
    }

    static std::string TypeName() {
        const char* raw = typeid(T).name();
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
        return status == 0 && readable ? std::string(readable.get()) : std::string(raw);
    }

protected:
    // The first step of every manager's creation: true when this object is the live one;
    // otherwise this component (not its object) is destroyed and false returned.
    bool ClaimSingleton() {
        if (It() == static_cast<T*>(this)) return true;
        Destroy();
        return false;
    }

private:
    static inline engine::Ref<T> cached_;
};
