// A shared library opened by name while the program runs instead of linked to it, and its
// functions found by name. It stays loaded for the rest of the run, as if it had been
// linked. What failed (no such library, a function it lacks) is kept in the dynamic
// loader's words, for the caller to say why the library cannot be used.
#pragma once
#include <initializer_list>
#include <mutex>
#include <string>

namespace engine {

class SharedLibrary {
public:
    // Opens the first of the names the dynamic loader finds; false when it finds none.
    bool Open(std::initializer_list<const char*> names);
    // Sets `out` to the library's function of that name; false when it lacks it.
    template <typename F>
    bool Find(const char* name, F& out) {
        out = reinterpret_cast<F>(Symbol(name));
        return out != nullptr;
    }
    // Why Open or a Find failed (the last failure); empty while nothing did.
    const std::string& Failure() const { return failure_; }

private:
    void* Symbol(const char* name);

    void* handle_ = nullptr;
    std::string failure_;
};

// A library's functions, found by the first call of Get (a call meanwhile waits for it) and
// kept for the rest of the run. `Functions` derives from it and finds them in its own
// `std::string Open()`, which gives why the library cannot be used, or the empty text.
template <typename Functions>
class OpenedOnce {
public:
    // The functions; null when the library cannot be opened or lacks one.
    static const Functions* Get() {
        std::call_once(opened_, [] { failure_ = functions_.Open(); });
        return failure_.empty() ? &functions_ : nullptr;
    }
    // Why Get() gives null, in the dynamic loader's words; empty when it does not.
    static const std::string& Failure() {
        Get();
        return failure_;
    }

private:
    inline static std::once_flag opened_;
    inline static Functions functions_;
    inline static std::string failure_;
};

}  // namespace engine
