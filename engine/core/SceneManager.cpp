/*
 * Runs the life of scenes and their components: creation, start, per-frame updates, delayed calls,
 * routines and destruction. New components wait in queues (toCreate_, toStart_, incoming_) and
 * doomed ones are only marked, so hooks can add or destroy things while lists are being walked;
 * the queues are emptied at fixed points of RunFrame. Scene changes follow the same idea: a
 * request is stored in pendingScene_ and applied by ApplySceneRequests only when busy_ is 0. The
 * queues hold raw pointers, so ForgetDead must clear them before components are deleted.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Every live manager in the order they were made; the last is the current one.
std::vector<SceneManager*>& LiveManagers() {
    static std::vector<SceneManager*> live;
    return live;
}

// Calls due within this much of the frame's time run in that frame, so that delays written
// as floats land on the frame they name.
constexpr double kTimeSlack = 1e-6;

// Visits a parent before its children. The child count is read again on each turn, so children
// appended by f are visited too.
template <class F>
void ForEachInTree(SceneObject& o, const F& f) {
    f(o);
    for (std::size_t i = 0; i < o.ChildCount(); ++i) ForEachInTree(o.Child(i), f);
}

template <class F>
void ForEachComponentInTree(SceneObject& o, const F& f) {
    ForEachInTree(o, [&](SceneObject& x) {
        for (std::size_t i = 0; i < x.ComponentCount(); ++i) f(x.ComponentAt(i));
    });
}
}  // namespace

SceneManager::SceneManager() : kept_(std::make_unique<Scene>(*this, "KeptAcrossLoads")) {
    LiveManagers().push_back(this);
}

SceneManager::~SceneManager() {
    // Destroy steps run while both scenes and the manager still exist, so a hook can still look up
    // objects; the scenes are released only afterwards.
    if (active_) DestroySceneObjects(*active_);
    DestroySceneObjects(*kept_);
    active_.reset();
    kept_.reset();
    // Managers may end in any order; none that has ended stays current.
    std::erase(LiveManagers(), this);
}

SceneManager* SceneManager::Current() { return LiveManagers().empty() ? nullptr : LiveManagers().back(); }

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) const { return builders_.count(name) != 0; }

bool SceneManager::CheckRegistered(const std::string& name) const {
    if (IsRegistered(name)) return true;
    Log::Error("scene: no scene is registered as \"" + name + "\"");
    return false;
}

bool SceneManager::RunsBefore(const Component* a, const Component* b) {
    // The sequence breaks ties, which makes the order total: order 0 with sequence 9 runs before
    // order 5 with sequence 2, and equal orders run as they were added.
    return a->order_ != b->order_ ? a->order_ < b->order_ : a->sequence_ < b->sequence_;
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!CheckRegistered(name)) return false;
    // Only one request is held, so a later one made before it is applied replaces it.
    pendingScene_ = name;
    if (busy_ == 0) ApplySceneRequests();
    return true;
}

std::shared_ptr<LoadOperation> SceneManager::LoadSceneInBackground(const std::string& name) {
    if (!CheckRegistered(name)) return nullptr;
    auto op = std::make_shared<LoadOperation>(name, backgroundFrames_);
    loads_.push_back(op);
    return op;
}

bool SceneManager::OpenScene(const std::string& name, const Builder& builder) {
    if (busy_ > 0) {
        Log::Error("scene: " + name + " can only be opened between frames");
        return false;
    }
    // The builder is used directly and need not be registered. Creation steps of the new scene may
    // themselves have asked for another one, which the next call then applies.
    ReplaceScene(name, builder);
    ApplySceneRequests();
    return true;
}

SceneObject* SceneManager::FindObject(std::string_view path) const {
    // The active scene is searched first, so its object wins when a kept one has the same path.
    if (active_)
        if (SceneObject* o = active_->Find(path)) return o;
    return kept_->Find(path);
}

// ---- lifecycle hooks -------------------------------------------------------------------

void SceneManager::OnComponentAdded(Component& c) {
    c.order_ = c.ExecutionOrder();
    c.sequence_ = nextSequence_++;
    // The component joins components_ at the start of the next frame; inserting it now could
    // disturb the update loop that is walking that list.
    incoming_.push_back(&c);
    if (c.object_->ActiveInHierarchy() && !c.object_->IsDestroying()) {
        toCreate_.push_back(&c);
        // Outside a batch the creation steps run within this call. Inside one they wait, so that
        // components can be sorted by order first.
        if (batchDepth_ == 0) FlushCreation();
    }
}

void SceneManager::OnHierarchyChanged(SceneObject& o) {
    // The components are gathered before any hook runs, because hooks may change the tree being
    // walked.
    std::vector<Component*> tree;
    ForEachComponentInTree(o, [&](Component& c) { tree.push_back(&c); });
    for (Component* c : tree) {
        // A component may end up in toCreate_ twice; FlushCreation skips it once it has been
        // created.
        if (!c->created_ && c->object_->ActiveInHierarchy() && !c->destroying_ && !c->object_->IsDestroying())
            toCreate_.push_back(c);
    }
    {
        BusyScope busy(*this);  // the steps below cannot unload what `tree` points at
        for (Component* c : tree)
            if (c->created_ && !c->dead_) RefreshLive(*c);
    }
    if (batchDepth_ == 0) FlushCreation();
}

void SceneManager::RefreshLive(Component& c) {
    const bool live = c.created_ && c.IsActiveAndEnabled();
    if (live == c.live_) return;
    // Set before the hook, because the hook may come back here. If OnEnable calls
    // SetEnabled(false), the nested call sees live_ true and runs OnDisable; with the old value it
    // would do nothing and leave a disabled component marked live.
    c.live_ = live;
    BusyScope busy(*this);
    if (live) {
        // pendingStart_ keeps a component that is switched off and on before its first start from
        // being queued twice.
        if (!c.started_ && !c.pendingStart_) {
            c.pendingStart_ = true;
            toStart_.push_back(&c);
        }
        c.OnEnable();
    } else {
        c.OnDisable();
    }
}

void SceneManager::Create(Component& c) {
    // Set first, so that a nested flush during OnCreate cannot create it again, and enabling or
    // activating it in that hook already takes effect.
    c.created_ = true;
    c.OnCreate();
    RefreshLive(c);
}

void SceneManager::FlushCreation() {
    if (toCreate_.empty()) return;
    {
        BusyScope busy(*this);
        // Creation steps may queue further components. Swapping the queue out keeps the walk
        // valid, and each round is sorted on its own, so a late arrival of a low order still runs
        // after the current batch.
        while (!toCreate_.empty()) {
            std::vector<Component*> batch;
            batch.swap(toCreate_);
            std::stable_sort(batch.begin(), batch.end(),
                             [](const Component* a, const Component* b) { return a->order_ < b->order_; });
            for (Component* c : batch) {
                if (c->created_ || c->destroying_ || c->dead_) continue;
                // An earlier creation step may have deactivated the object. The component is
                // dropped here and queued again by OnHierarchyChanged when the object becomes
                // active.
                if (!c->object_->ActiveInHierarchy() || c->object_->IsDestroying()) continue;
                Create(*c);
            }
        }
    }
}

void SceneManager::MarkDestroy(Component& c) {
    if (c.destroying_) return;
    c.destroying_ = true;
    doomedComponents_.push_back(&c);
}

void SceneManager::MarkDestroy(SceneObject& o) {
    if (o.destroying_) return;
    // The whole tree is flagged at once, so its components get no further updates this frame, but
    // only the top is queued for deletion.
    ForEachInTree(o, [](SceneObject& x) { x.destroying_ = true; });
    doomedObjects_.push_back(&o);
}

// ---- the frame -------------------------------------------------------------------------

void SceneManager::MergeIncoming() {
    if (incoming_.empty()) return;
    for (Component* c : incoming_)
        if (!c->dead_) components_.push_back(c);
    incoming_.clear();
    std::stable_sort(components_.begin(), components_.end(), RunsBefore);
}

// The clock moves first so that all steps of the frame read the same time. Starts come before
// updates, and destruction comes last so that pointers held by the earlier steps stay valid.
void SceneManager::RunFrame() {
    struct FrameFlag {
        bool& flag;
        // Cleared by a destructor so that the flag also falls when a hook throws.
        explicit FrameFlag(bool& f) : flag(f) { flag = true; }
        ~FrameFlag() { flag = false; }
    };
    {
        FrameFlag frameFlag(inFrame_);
        BusyScope busy(*this);
        clock_.Advance();
        MergeIncoming();
        RunStarts();
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i];
            // Tested just before each call, since an earlier update in this frame may have
            // disabled or doomed the component.
            if (c->started_ && c->live_ && !c->destroying_ && !c->object_->destroying_) c->OnUpdate();
        }
        RunDelayedCalls();
        RunRoutines();
        EndOfFrame();
    }
    // Must stay outside the block above, because nothing is applied while busy_ is above 0.
    ApplySceneRequests();
}

void SceneManager::RunStarts() {
    // A start step may make components that are due to start; they start next frame.
    if (toStart_.empty()) return;
    std::vector<Component*> batch;
    batch.swap(toStart_);
    std::stable_sort(batch.begin(), batch.end(), RunsBefore);
    for (Component* c : batch) {
        // Cleared even if the start is skipped, so a component disabled before its start can be
        // queued again when it next goes live.
        c->pendingStart_ = false;
        if (c->started_ || !c->live_ || c->destroying_ || c->object_->destroying_) continue;
        c->started_ = true;
        c->OnStart();
    }
}

void SceneManager::AddCall(Component& owner, const std::string& name, float delay, std::function<void()> call) {
    // A negative delay counts as 0. A zero delay asked for in OnUpdate runs in the same frame, as
    // delayed calls come after the updates.
    const double due = clock_.Time() + std::max(0.0f, delay);
    calls_.push_back(DelayedCall{&owner, name, due, nextSequence_++, std::move(call)});
}

void SceneManager::CancelCalls(const Component& owner, const std::string* name) {
    // Entries are only marked, because RunDelayedCalls may be holding indices into this list.
    for (auto& call : calls_)
        if (call.owner == &owner && (!name || call.name == *name)) call.done = true;
}

bool SceneManager::HasCall(const Component& owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const DelayedCall& c) { return !c.done && c.owner == &owner && c.name == name; });
}

void SceneManager::RunDelayedCalls() {
    if (calls_.empty()) return;
    // For example, 0.1f is slightly above 0.1; asked for at time 0, it still runs in frame 6,
    // where the time is 6 / 60.
    const double now = clock_.Time() + kTimeSlack;
    std::vector<std::size_t> due;
    // The due calls are picked before any runs, so a call that queues itself again with no delay
    // waits for the next frame instead of looping here.
    for (std::size_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].done && calls_[i].due <= now) due.push_back(i);
    std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due : calls_[a].sequence < calls_[b].sequence;
    });
    for (std::size_t i : due) {
        // Calls added meanwhile are appended, so the index stays valid; the entry may have
        // been cancelled by an earlier call.
        if (calls_[i].done) continue;
        // Marked before it runs, so inside the call IsInvoking no longer counts it and the same
        // name can be queued afresh.
        calls_[i].done = true;
        Component* owner = calls_[i].owner;
        if (owner->destroying_ || owner->dead_) continue;
        // Copied out, because the call may add others and make the vector move its entries while
        // this function is still running.
        auto call = calls_[i].call;
        if (call) call();
    }
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const DelayedCall& c) { return c.done; }),
                 calls_.end());
}

Ref<Routine> SceneManager::AddRoutine(Component& owner, std::unique_ptr<Routine> routine) {
    Ref<Routine> ref(routine.get());
    // The current frame is recorded so that RunRoutines passes over the routine until the next
    // frame.
    routines_.push_back(RoutineEntry{&owner, std::move(routine), clock_.FrameCount()});
    const std::size_t index = routines_.size() - 1;
    // The step may start other routines and move the entries; the routine itself stays at its
    // address, and the index holds because nothing is purged meanwhile.
    Routine* r = routines_[index].routine.get();
    const bool wasRunning = runningRoutines_;
    runningRoutines_ = true;  // a stop inside the first step only marks the entry
    bool more = false;
    {
        BusyScope busy(*this);
        more = r->Step();
    }
    runningRoutines_ = wasRunning;
    if (!more) routines_[index].done = true;
    // When started from inside another routine's step, the purge is left to the outer run.
    // Otherwise a routine that finished in its first step is deleted here and the returned Ref
    // reads as none.
    if (!runningRoutines_) PurgeRoutines();
    return ref;
}

void SceneManager::StopRoutine(Component& owner, const Routine* routine) {
    for (auto& e : routines_)
        if (e.owner == &owner && (!routine || e.routine.get() == routine)) e.done = true;
    // Purging during a step could delete the very routine that is running and shift the indices in
    // use.
    if (!runningRoutines_) PurgeRoutines();
}

void SceneManager::PurgeRoutines() {
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const RoutineEntry& e) { return e.done; }),
                    routines_.end());
}

void SceneManager::RunRoutines() {
    if (routines_.empty()) return;
    runningRoutines_ = true;
    const std::int64_t frame = clock_.FrameCount();
    // Fixed before the loop: routines started by these steps are appended and have already run
    // their first step.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (routines_[i].done || routines_[i].startFrame >= frame) continue;
        Component* owner = routines_[i].owner;
        // Disabling the component alone does not end its routines; an inactive object does.
        if (owner->destroying_ || owner->dead_ || !owner->object_->ActiveInHierarchy() ||
            owner->object_->IsDestroying()) {
            routines_[i].done = true;
            continue;
        }
        Routine* r = routines_[i].routine.get();
        if (!r->Step()) routines_[i].done = true;
    }
    runningRoutines_ = false;
    PurgeRoutines();
}

void SceneManager::EndOfFrame() {
    DestroyPending();
    for (auto& op : loads_) op->AdvanceFrame();
    // A scene asked for through LoadScene goes first; a background load that is ready keeps
    // waiting for a later frame.
    if (pendingScene_.empty()) {
        for (auto& op : loads_) {
            if (!op->IsDone() && op->IsLoaded() && op->ActivationAllowed()) {
                pendingScene_ = op->SceneName();
                op->MarkDone();
                // One scene change per frame: the remaining loads stay in the list.
                break;
            }
        }
    }
    loads_.erase(std::remove_if(loads_.begin(), loads_.end(), [](const auto& op) { return op->IsDone(); }),
                 loads_.end());
}

void SceneManager::DestroyPending() {
    BusyScope busy(*this);
    // Hooks run below may doom more objects or components, which are taken in another pass.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        std::vector<SceneObject*> objects;
        objects.swap(doomedObjects_);
        std::vector<Component*> loose;
        loose.swap(doomedComponents_);

        // An object below another doomed one goes with its ancestor.
        std::vector<SceneObject*> tops;
        for (SceneObject* o : objects) {
            bool underDoomed = false;
            // With Menu and its child Button both queued, only Menu is kept as a top. Handling
            // Button as well would run its steps twice and touch it after Menu had deleted it.
            for (SceneObject* p = o->parent_; p; p = p->parent_)
                if (p->destroying_ && std::find(objects.begin(), objects.end(), p) != objects.end()) underDoomed = true;
            if (!underDoomed) tops.push_back(o);
        }
        std::vector<Component*> dying;
        for (SceneObject* o : tops) ForEachComponentInTree(*o, [&](Component& c) { dying.push_back(&c); });
        // Components on a doomed object are already gathered from its tree; adding them again
        // would repeat their destroy steps.
        for (Component* c : loose)
            if (!c->object_->destroying_) dying.push_back(c);

        // The steps of the whole list run before anything is deleted, so dying components can
        // still reach each other.
        for (Component* c : dying) {
            c->destroying_ = true;
            if (c->live_) {
                c->live_ = false;
                c->OnDisable();
            }
            if (c->created_) c->OnDestroy();
            c->dead_ = true;
        }
        // Components added to a dying object by those steps go with it, never created.
        for (SceneObject* o : tops) ForEachComponentInTree(*o, [](Component& c) { c.dead_ = true; });
        // Has to come before the deletions below, since it reads dead_ through the pointers held
        // in the queues.
        ForgetDead();

        for (Component* c : loose) {
            if (c->object_->destroying_) continue;
            auto& list = c->object_->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; }), list.end());
        }
        for (SceneObject* o : tops) {
            if (o->parent_) {
                auto& list = o->parent_->children_;
                list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == o; }),
                           list.end());
            } else {
                o->scene_->Detach(*o);  // the returned owner deletes the tree here
            }
        }
    }
}

void SceneManager::ForgetDead() {
    auto isDead = [](const Component* c) { return c->dead_; };
    components_.erase(std::remove_if(components_.begin(), components_.end(), isDead), components_.end());
    incoming_.erase(std::remove_if(incoming_.begin(), incoming_.end(), isDead), incoming_.end());
    toCreate_.erase(std::remove_if(toCreate_.begin(), toCreate_.end(), isDead), toCreate_.end());
    toStart_.erase(std::remove_if(toStart_.begin(), toStart_.end(), isDead), toStart_.end());
    // Marked rather than erased, so that the entries stay in place if a routine is being stepped.
    for (auto& e : routines_)
        if (e.owner->dead_) e.done = true;
    if (!runningRoutines_) PurgeRoutines();
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const DelayedCall& c) { return c.owner->dead_; }),
                 calls_.end());
}

void SceneManager::DestroySceneObjects(Scene& scene) {
    // Destroy steps may make new objects in the dying scene; they go too, for a few rounds
    // with their destroy steps, then without.
    for (int round = 0; round < 4 && !scene.roots_.empty(); ++round) {
        // MarkDestroy only flags and queues, so roots_ does not change during this walk;
        // DestroyPending does the removal.
        for (auto& root : scene.roots_) MarkDestroy(*root);
        DestroyPending();
    }
    if (scene.roots_.empty()) return;
    Log::Warning("scene: destroy steps in " + scene.Name() + " keep making objects; dropping them");
    for (auto& root : scene.roots_) ForEachComponentInTree(*root, [](Component& c) { c.dead_ = true; });
    ForgetDead();
    scene.roots_.clear();
}

void SceneManager::ApplySceneRequests() {
    // A scene whose creation steps ask for another scene is followed by it; a chain that
    // never settles is cut off.
    if (busy_ > 0) return;
    for (int hops = 0; !pendingScene_.empty(); ++hops) {
        // Hops 0 to 15 may each replace the scene; a request still pending after those sixteen is
        // dropped.
        if (hops == 16) {
            Log::Error("scene: scenes keep replacing each other; staying in " + active_->Name());
            pendingScene_.clear();
            break;
        }
        std::string name;
        // Swapping empties the request before the scene is built, so whatever is in pendingScene_
        // afterwards was asked for by the replacement itself.
        name.swap(pendingScene_);
        auto it = builders_.find(name);
        if (it == builders_.end()) continue;
        Builder builder = it->second;  // a builder may register scenes; keep our own copy
        ReplaceScene(name, builder);
    }
}

void SceneManager::ReplaceScene(const std::string& name, const Builder& builder) {
    // Hooks and the builder may call LoadScene; while busy it only stores the name instead of
    // replacing the scene from within its own replacement.
    BusyScope busy(*this);
    Log::Info(active_ ? "scene: " + active_->Name() + " -> " + name : "scene: " + name);
    if (active_) DestroySceneObjects(*active_);
    active_ = std::make_unique<Scene>(*this, name);
    // While the batch is open, components added by the builder collect in toCreate_, so their
    // creation steps can follow execution order across the whole scene.
    Batch batch(*this);
    builder(*active_);
}

}  // namespace engine
