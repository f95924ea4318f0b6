// The way out of a scene: the screen fades to black while the music fades out, and once the
// screen is covered the leaving component's closing step runs (saves, the next scene's load);
// at once when the scene has no fader. The step is skipped when its component is gone by then.
#pragma once
#include <functional>

#include "engine/core/Ref.h"

class SceneExit {
public:
    template <class T>
    static void Begin(T& owner, void (T::*whenCovered)(), float fadeSeconds, float musicFadeSpeed) {
        engine::Ref<T> self(owner);
        Run(
            [self, whenCovered] {
                if (T* o = self.Get()) (o->*whenCovered)();
            },
            fadeSeconds, musicFadeSpeed);
    }

private:
    static void Run(std::function<void()> whenCovered, float fadeSeconds, float musicFadeSpeed);
};
