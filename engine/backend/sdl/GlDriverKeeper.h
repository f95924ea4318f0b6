// Under the address sanitizer, keeps Mesa's software GL driver loaded for the whole run.
// Mesa unloads the driver when a window's display closes; the blocks its globals still held
// then look unreferenced, and the leak check at exit reports them as leaks of a library it
// can no longer name, which no suppression can match. Kept loaded, they stay reachable, and
// the leak check reports only real leaks. In other builds it does nothing.
#pragma once

namespace engine {

void KeepGlDriverLoaded();

}  // namespace engine
