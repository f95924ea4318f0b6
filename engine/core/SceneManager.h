// Scenes by name and the frame step that runs them. Builders are registered under a scene's
// name; loading a scene replaces the current one (objects kept across loads stay). A load
// asked for inside a frame (a per-frame step, a routine, a delayed call) takes effect at the
// end of that frame, so a callback may always ask for one. Each change of scene is logged
// in one line at info level ("scene: LoadingScene -> TitleScene").
//
// One frame: creation and start steps that are due, per-frame steps in execution order,
// delayed calls whose time has come, routines, then at the end of the frame destroys,
// background-load progress and scene replacement.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/LoadOperation.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The manager most recently made and still alive (the one the game runs on).
    static SceneManager* Current();

    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const;

    // Replaces the current scene: at once when called from outside the engine's steps, else
    // (a per-frame step, routine, delayed call, creation step) at the end of the frame. An
    // unknown name is logged and changes nothing (returns false).
    bool LoadScene(const std::string& name);
    // Starts a background load of a registered scene (nullptr and a log line otherwise).
    std::shared_ptr<LoadOperation> LoadSceneInBackground(const std::string& name);
    // How many frames a background load takes before it reports 0.9 (default 2).
    void SetBackgroundLoadFrames(int frames) { backgroundFrames_ = frames < 0 ? 0 : frames; }
    // Whether a background load has been started and has not replaced the scene yet.
    bool IsLoadingInBackground() const { return !loads_.empty(); }

    // The current scene (nullptr before the first load) and the scene of kept objects.
    Scene* ActiveScene() const { return active_.get(); }
    Scene& KeptScene() const { return *kept_; }
    // Replaces the current scene by one built with the given (unregistered) builder, at once
    // outside a frame (tests and tools); inside a frame it is logged and refused.
    bool OpenScene(const std::string& name, const Builder& builder);

    // Runs one fixed step of 1/60 s.
    void RunFrame();
    bool InFrame() const { return inFrame_; }
    const Clock& GetClock() const { return clock_; }

    // An object by a path of names from a root, in the current scene then the kept one.
    SceneObject* FindObject(std::string_view path) const;
    // The first component of type T on an active object of the loaded scenes (kept objects
    // first, then the current scene, depth first), or nullptr.
    template <class T> T* FindObjectOfType() const;
    template <class T> std::vector<T*> FindObjectsOfType() const;

    // Runs the creation steps of everything made while the batch is open only when the
    // outermost batch closes, in execution order (scene builders and templates use it).
    class Batch {
    public:
        explicit Batch(SceneManager& m) : m_(m) { ++m_.batchDepth_; }
        ~Batch() { if (--m_.batchDepth_ == 0) m_.FlushCreation(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SceneManager& m_;
    };

private:
    friend class Component;
    friend class SceneObject;
    friend class Scene;

    struct BusyScope {
        SceneManager& m;
        explicit BusyScope(SceneManager& sm) : m(sm) { ++m.busy_; }
        ~BusyScope() { --m.busy_; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;
    };
    struct RoutineEntry {
        Component* owner;
        std::unique_ptr<Routine> routine;
        std::int64_t startFrame;
        bool done = false;
    };
    struct DelayedCall {
        Component* owner;
        std::string name;
        double due;
        std::uint64_t sequence;
        std::function<void()> call;
        bool done = false;
    };

    // Logs an unknown scene name.
    bool CheckRegistered(const std::string& name) const;
    // Run order: by execution order, then by when the component was added.
    static bool RunsBefore(const Component* a, const Component* b);

    // Hooks from objects and components.
    void OnComponentAdded(Component& c);
    void OnHierarchyChanged(SceneObject& o);
    void RefreshLive(Component& c);
    void MarkDestroy(Component& c);
    void MarkDestroy(SceneObject& o);
    void Create(Component& c);
    void FlushCreation();
    void MergeIncoming();
    void RunStarts();
    void RunDelayedCalls();
    void RunRoutines();
    void EndOfFrame();
    void DestroyPending();
    void ForgetDead();
    void ApplySceneRequests();
    void ReplaceScene(const std::string& name, const Builder& builder);
    void DestroySceneObjects(Scene& scene);
    Ref<Routine> AddRoutine(Component& owner, std::unique_ptr<Routine> routine);
    void StopRoutine(Component& owner, const Routine* routine);
    void PurgeRoutines();
    void AddCall(Component& owner, const std::string& name, float delay, std::function<void()> call);
    void CancelCalls(const Component& owner, const std::string* name);
    bool HasCall(const Component& owner, const std::string& name) const;

    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> kept_;
    std::unique_ptr<Scene> active_;
    Clock clock_;
    bool inFrame_ = false;
    int busy_ = 0;  // depth of engine steps running game code; scene changes wait for 0
    bool runningRoutines_ = false;
    int batchDepth_ = 0;
    int backgroundFrames_ = 2;
    std::uint64_t nextSequence_ = 1;
    std::vector<Component*> components_;  // live list, in run order
    std::vector<Component*> incoming_;    // added since the last frame began
    std::vector<Component*> toCreate_;
    std::vector<Component*> toStart_;
    std::vector<Component*> doomedComponents_;
    std::vector<SceneObject*> doomedObjects_;
    std::vector<RoutineEntry> routines_;
    std::vector<DelayedCall> calls_;
    std::string pendingScene_;
    std::vector<std::shared_ptr<LoadOperation>> loads_;
};

template <class T>
std::vector<T*> SceneManager::FindObjectsOfType() const {
    std::vector<T*> found;
    for (const Scene* s : {kept_.get(), active_.get()}) {
        if (!s) continue;
        for (const auto& root : s->roots_)
            for (T* t : root->template GetComponentsInChildren<T>(false)) found.push_back(t);
    }
    return found;
}

template <class T>
T* SceneManager::FindObjectOfType() const {
    for (const Scene* s : {kept_.get(), active_.get()}) {
        if (!s) continue;
        for (const auto& root : s->roots_)
            if (T* t = root->template GetComponentInChildren<T>(false)) return t;
    }
    return nullptr;
}

// FindObjectOfType on the current scene manager (nullptr when none runs).
template <class T>
T* FindObjectOfType() {
    SceneManager* m = SceneManager::Current();
    return m ? m->FindObjectOfType<T>() : nullptr;
}

}  // namespace engine
