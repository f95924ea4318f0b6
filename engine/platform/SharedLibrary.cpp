#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

bool SharedLibrary::Open(std::initializer_list<const char*> names) {
    std::string failure;
    for (const char* name : names) {
        if ((handle_ = dlopen(name, RTLD_NOW | RTLD_LOCAL))) return true;
        // The first name is the one the library is known by: its failure says the most.
        if (failure.empty()) failure = dlerror();
    }
    failure_ = failure;
    return false;
}

void* SharedLibrary::Symbol(const char* name) {
    if (!handle_) return nullptr;
    void* symbol = dlsym(handle_, name);
    if (!symbol) failure_ = std::string("it lacks ") + name;
    return symbol;
}

}  // namespace engine
