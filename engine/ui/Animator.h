// An animation controller: named states that each play a clip, moved between by named
// triggers and boolean parameters (and by the end of a clip), stepping once per frame of
// game time, so it runs the same with or without a window. A trigger stays set until a
// transition uses it. Events of a clip and the end of a clip call back into the game.
// Switching the object on again starts over from the default state (parameters stay).
// Animators step after the ordinary per-frame steps, so a trigger set in a frame's step
// acts in that same frame.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/AnimationClip.h"

namespace engine {

class Animator : public Component {
public:
    struct Condition {
        enum class Kind { Trigger, IfTrue, IfFalse } kind = Kind::Trigger;
        std::string parameter;
    };

    // A state; the first one added is the default state.
    Animator& AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip = nullptr);
    // From "" means from any state (the state itself included, which restarts it). All
    // conditions must hold; with atEnd the clip of the state left must have ended too.
    Animator& AddTransition(const std::string& from, const std::string& to,
                            std::vector<Condition> conditions, bool atEnd = false);
    Animator& OnTrigger(const std::string& trigger, const std::string& to, const std::string& from = "");
    Animator& OnBool(const std::string& parameter, bool value, const std::string& to, const std::string& from = "");
    Animator& AfterEnd(const std::string& from, const std::string& to);

    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;

    // Jumps to a state at its start (unknown names are logged and ignored).
    void Play(const std::string& state);
    const std::string& CurrentState() const { return current_; }
    // Seconds played in the current state, and whether its clip has reached its end.
    double StateTime() const { return static_cast<double>(frames_) / 60.0; }
    bool StateFinished() const;

    // Called when a clip's event of that name passes.
    void SetEventHandler(const std::string& event, std::function<void()> handler) { handlers_[event] = std::move(handler); }
    // Called with the clip's name whenever a clip reaches its end (each round of a loop).
    void OnClipEnd(std::function<void(const std::string& clip)> handler) { endHandlers_.push_back(std::move(handler)); }

    // One frame: transitions, then the clip moves on one fixed step and is applied.
    void Step();

protected:
    void OnEnable() override;
    void OnUpdate() override { Step(); }
    int ExecutionOrder() const override { return kExecutionOrder; }

public:
    static constexpr int kExecutionOrder = 10000;

private:
    struct State {
        std::shared_ptr<const AnimationClip> clip;
    };
    struct Transition {
        std::string from, to;
        std::vector<Condition> conditions;
        bool atEnd;
    };
    void Enter(const std::string& state);
    bool Holds(const Transition& t) const;
    void Apply(const AnimationClip& clip, float time);

    std::map<std::string, State> states_;
    std::vector<Transition> transitions_;
    std::string default_;
    std::string current_;
    std::set<std::string> triggers_;
    std::map<std::string, bool> bools_;
    std::map<std::string, std::function<void()>> handlers_;
    std::vector<std::function<void(const std::string&)>> endHandlers_;
    long frames_ = 0;
    bool entered_ = true;  // no frame played in the current state yet
};

}  // namespace engine
