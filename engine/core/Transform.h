// Position, rotation and scale of a scene object, local to its parent and in the world.
// The world is left-handed: +x right (east), +y up, +z forward (north). Euler angles are in
// degrees: yaw about y (90 turns +z towards +x), pitch about x (positive looks down), roll
// about z; they compose as yaw * pitch * roll.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    // Local to the parent (to the world for a root object).
    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p) { localPosition_ = p; }
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q);
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s) { localScale_ = s; }
    glm::vec3 LocalEulerAngles() const { return ToEuler(localRotation_); }
    void SetLocalEulerAngles(const glm::vec3& yawPitchRoll) { SetLocalRotation(FromEuler(yawPitchRoll)); }

    // In the world.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& q);
    // (yaw, pitch, roll) in degrees; yaw in [-180, 180].
    glm::vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(const glm::vec3& yawPitchRoll) { SetRotation(FromEuler(yawPitchRoll)); }
    float Yaw() const { return EulerAngles().x; }
    float Pitch() const { return EulerAngles().y; }
    float Roll() const { return EulerAngles().z; }

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;

    // Turns the object so that its forward axis points at a world point, keeping `up` up.
    void LookAt(const glm::vec3& target, const glm::vec3& up = glm::vec3(0, 1, 0));

    // Bounded steps towards a target, for movement one frame at a time.
    static glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxDistance);
    static glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
    static float AngleBetween(const glm::quat& a, const glm::quat& b);  // degrees, 0..180
    // An angle in degrees brought into [0, 360): -90 is 270, 360 is 0.
    static float WrapDegrees(float degrees);

    static glm::quat FromEuler(const glm::vec3& yawPitchRoll);
    static glm::vec3 ToEuler(const glm::quat& q);

private:
    SceneObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

}  // namespace engine
