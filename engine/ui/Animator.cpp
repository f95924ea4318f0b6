// Animation controllers for the interface.
#include "engine/ui/Animator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

// Adding a name again replaces its clip. The first state also becomes current, so Step has
// something to play even before OnEnable has run.
Animator& Animator::AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip) {
    states_[name] = {std::move(clip)};
    if (default_.empty()) default_ = name;
    if (current_.empty()) current_ = name;
    return *this;
}

// The order of adding is the priority: Step takes the first transition that holds.
Animator& Animator::AddTransition(const std::string& from, const std::string& to,
                                  std::vector<Condition> conditions, bool atEnd) {
    transitions_.push_back({from, to, std::move(conditions), atEnd});
    return *this;
}

Animator& Animator::OnTrigger(const std::string& trigger, const std::string& to, const std::string& from) {
    return AddTransition(from, to, {{Condition::Kind::Trigger, trigger}});
}

Animator& Animator::OnBool(const std::string& parameter, bool value, const std::string& to, const std::string& from) {
    return AddTransition(from, to, {{value ? Condition::Kind::IfTrue : Condition::Kind::IfFalse, parameter}});
}

// An empty condition list works here only because atEnd is set; Holds turns down a transition that
// has neither.
Animator& Animator::AfterEnd(const std::string& from, const std::string& to) { return AddTransition(from, to, {}, true); }

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Play(const std::string& state) {
    if (!states_.count(state)) {
        Log::Warning("animator of " + Object().Path() + " has no state " + state);
        return;
    }
    // Playing the state that is already current restarts it.
    Enter(state);
}

bool Animator::StateFinished() const {
    auto it = states_.find(current_);
    // A state without a clip counts as finished, so an AfterEnd transition leaves it at the next
    // step.
    if (it == states_.end() || !it->second.clip) return true;
    // The tolerance absorbs float rounding: a length of 0.1f is slightly more than 6 / 60.0, and
    // without it the clip would finish one frame late.
    return StateTime() >= it->second.clip->Length() - 1e-6;
}

void Animator::OnEnable() {
    if (!default_.empty()) Enter(default_);
}

void Animator::Enter(const std::string& state) {
    current_ = state;
    frames_ = 0;
    // Tells the next Step that nothing of this state has played yet, so that events at time 0 are
    // still reported.
    entered_ = true;
}

// Only tests and changes nothing; Step clears the triggers once it really takes the transition.
bool Animator::Holds(const Transition& t) const {
    if (!t.from.empty() && t.from != current_) return false;
    if (t.atEnd && !StateFinished()) return false;
    if (t.conditions.empty() && !t.atEnd) return false;
    for (const auto& c : t.conditions) {
        switch (c.kind) {
            case Condition::Kind::Trigger:
                if (!IsTriggerSet(c.parameter)) return false;
                break;
            case Condition::Kind::IfTrue:
                if (!GetBool(c.parameter)) return false;
                break;
            case Condition::Kind::IfFalse:
                if (GetBool(c.parameter)) return false;
                break;
        }
    }
    // A bool-only transition into the state already playing would restart it every frame.
    if (t.to == current_ && !t.atEnd) {
        // With a trigger among the conditions the restart is wanted, and it happens once because
        // taking the transition uses the trigger up.
        bool usesTrigger = false;
        for (const auto& c : t.conditions) usesTrigger |= c.kind == Condition::Kind::Trigger;
        if (!usesTrigger) return false;
    }
    return true;
}

void Animator::Step() {
    for (const auto& t : transitions_) {
        // A transition to an unknown state is passed over before its triggers are cleared, so they
        // stay set for a later one.
        if (!Holds(t) || !states_.count(t.to)) continue;
        for (const auto& c : t.conditions)
            if (c.kind == Condition::Kind::Trigger) triggers_.erase(c.parameter);
        Enter(t.to);
        // At most one transition is taken per step, and Enter has just changed the state the
        // others would be tested against.
        break;
    }
    auto it = states_.find(current_);
    if (it == states_.end() || !it->second.clip) {
        entered_ = false;
        return;
    }
    // This copy keeps the clip alive through the callbacks below, even if one replaces the state
    // or destroys the animator.
    const std::shared_ptr<const AnimationClip> clip = it->second.clip;
    const float length = clip->Length();
    // The first step in a state starts from -1 so that an event at time 0 lies after it. From the
    // second step on, before is 1/60 or more and that event is not reported again.
    const double before = entered_ ? -1.0 : StateTime();
    entered_ = false;
    ++frames_;
    const double now = StateTime();

    float sampleTime = static_cast<float>(now);
    // A loop of 0.5 seconds at 0.7 samples 0.2. A clip that does not loop stays at its end, and
    // that last pose is applied again on every later step.
    if (clip->Loops() && length > 0.0f) sampleTime = std::fmod(sampleTime, length);
    else if (sampleTime > length) sampleTime = length;
    Apply(*clip, sampleTime);

    // Events and ends passed in this frame. A callback may destroy the animator, switch it
    // off or move it to another state; then nothing more of this clip is reported.
    const Ref<Component> self(this);
    // Copied, because a callback that changes state overwrites current_. The test below checks
    // self first, since the other two read members of an animator that may be gone.
    const std::string state = current_;
    auto still = [&] { return self && IsActiveAndEnabled() && current_ == state; };
    auto fire = [&](const std::string& event) {
        auto h = handlers_.find(event);
        if (h == handlers_.end() || !h->second) return;
        const auto handler = h->second;  // the handler may replace itself
        handler();
    };
    auto ended = [&] {
        // Iterates over a copy, as a handler may add further end handlers and move the vector's
        // storage.
        for (const auto& h : std::vector(endHandlers_))
            if (h && still()) h(clip->Name());
    };
    const double eps = 1e-6;
    if (clip->Loops() && length > 0.0f) {
        // Walks the rounds that overlap this step. With length 0.5, before 29/60 and now 30/60,
        // the round at 0 reports its end, then the round at 0.5 fires its event at time 0, all in
        // one step. The max keeps the -1 of a first step from starting a round too early.
        for (double base = std::floor(std::max(before, 0.0) / length) * length; base <= now + eps && still();
             base += length) {
            for (const auto& e : clip->Events()) {
                const double t = base + e.time;
                // The window excludes before and includes now, both shifted by the same tolerance,
                // so neighbouring steps neither miss an event nor fire it twice.
                if (t > before + eps && t <= now + eps && still()) fire(e.name);
            }
            const double end = base + length;
            if (end > before + eps && end <= now + eps && still()) ended();
        }
        return;
    }
    // Makes the end report come once per entry. A clip of length 0 still gets its report, because
    // before is -1 on the first step.
    if (before >= length - eps) return;  // already over
    for (const auto& e : clip->Events())
        if (e.time > before + eps && e.time <= now + eps && still()) fire(e.name);
    if (now >= length - eps && still()) ended();
}

void Animator::Apply(const AnimationClip& clip, float time) {
    for (const auto& track : clip.Tracks()) {
        SceneObject* target = track.path.empty() ? &Object() : Object().Find(track.path);
        // A path that finds nothing skips its track; the rest of the clip still plays.
        if (!target) continue;
        const float v = track.Sample(time);
        Transform& tr = target->GetTransform();
        // Read afresh for each track, so an X track and a Y track on the same object keep each
        // other's result.
        glm::vec3 p = tr.LocalPosition(), s = tr.LocalScale();
        switch (track.property) {
            case AnimProperty::PositionX: p.x = v; tr.SetLocalPosition(p); break;
            case AnimProperty::PositionY: p.y = v; tr.SetLocalPosition(p); break;
            case AnimProperty::ScaleX: s.x = v; tr.SetLocalScale(s); break;
            case AnimProperty::ScaleY: s.y = v; tr.SetLocalScale(s); break;
            default:
                if (auto* g = target->GetComponent<Graphic>()) {
                    if (track.property == AnimProperty::ColorR) g->color.r = v;
                    if (track.property == AnimProperty::ColorG) g->color.g = v;
                    if (track.property == AnimProperty::ColorB) g->color.b = v;
                    if (track.property == AnimProperty::Alpha) g->color.a = v;
                }
                break;
        }
    }
    for (const auto& track : clip.SpriteTracks()) {
        SceneObject* target = track.path.empty() ? &Object() : Object().Find(track.path);
        Image* image = target ? target->GetComponent<Image>() : nullptr;
        const std::shared_ptr<Sprite>* sprite = track.Sample(time);
        // A null pointer means a track without keys and leaves the image alone, while a key
        // holding a null sprite clears the picture.
        if (image && sprite && image->sprite != *sprite) image->sprite = *sprite;
    }
}

}  // namespace engine
