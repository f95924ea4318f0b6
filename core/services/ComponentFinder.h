// Finds the components of a type below a scene object: those on its active descendants, in
// the engine's depth-first order, leaving out the ones on the object itself.
#pragma once
#include <vector>

#include "engine/core/SceneObject.h"

class ComponentFinder {
public:
    template <class T>
    static std::vector<T*> GetComponentsInChildrenExceptSelf(const engine::SceneObject& object) {
        std::vector<T*> found;
        for (T* component : object.GetComponentsInChildren<T>(false)) {
            if (&component->Object() != &object) found.push_back(component);
        }
        return found;
    }
};
