/*
 * Computes an object's world pose from its stored local one by recursing up the owner's parents on
 * each call. Nothing is cached, so a change in a parent shows at once in its children, at a cost
 * that grows with depth. World setters convert into the parent's frame and store only local
 * values, with rotations passing through SetLocalRotation. The static helpers hold no state.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"

namespace engine {
void Transform::SetLocalRotation(const glm::quat& q) {
    const float len = glm::length(q);
    // Stored rotations have unit length. A zero quaternion has no direction to normalise and
    // becomes the identity, written w first.
    localRotation_ = len > 0.0f ? q / len : glm::quat(1, 0, 0, 0);
}

glm::mat4 Transform::LocalMatrix() const {
    // A point is scaled first, then rotated, then translated: with scale 2 and position (1, 0, 0),
    // local (1, 0, 0) lands at (3, 0, 0).
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::LocalToWorld() const {
    const SceneObject* parent = owner_.Parent();
    return parent ? parent->GetTransform().LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::Position() const {
    const SceneObject* parent = owner_.Parent();
    if (!parent) return localPosition_;
    return glm::vec3(parent->GetTransform().LocalToWorld() * glm::vec4(localPosition_, 1.0f));
}

void Transform::SetPosition(const glm::vec3& p) {
    const SceneObject* parent = owner_.Parent();
    if (!parent) {
        localPosition_ = p;
        return;
    }
    // The inverse undoes the whole parent chain, so it needs a nonzero scale on each axis of the
    // ancestors.
    localPosition_ = glm::vec3(glm::inverse(parent->GetTransform().LocalToWorld()) * glm::vec4(p, 1.0f));
}

glm::quat Transform::Rotation() const {
    const SceneObject* parent = owner_.Parent();
    // Multiplies rotations alone, outermost parent first; scale takes no part.
    return parent ? parent->GetTransform().Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
    const SceneObject* parent = owner_.Parent();
    SetLocalRotation(parent ? glm::inverse(parent->GetTransform().Rotation()) * q : q);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    const glm::vec3 d = target - Position();
    if (glm::length(d) < 1e-6f) return;
    const glm::vec3 f = glm::normalize(d);
    glm::vec3 u = up;
    // When up is parallel to f the cross product vanishes and normalising it would give NaN. With
    // the default up this means looking straight up or down, where +z is perpendicular to f.
    if (glm::length(glm::cross(u, f)) < 1e-6f) u = glm::vec3(0, 0, 1);
    const glm::vec3 r = glm::normalize(glm::cross(u, f));
    const glm::vec3 realUp = glm::cross(f, r);
    // The columns are the images of +x, +y and +z, so the forward axis lands on f.
    SetRotation(glm::quat_cast(glm::mat3(r, realUp, f)));
}

glm::vec3 Transform::MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxDistance) {
    const glm::vec3 d = to - from;
    const float dist = glm::length(d);
    // The zero test matters when maxDistance is negative: it prevents a division by zero.
    if (dist <= maxDistance || dist == 0.0f) return to;
    return from + d / dist * maxDistance;
}

float Transform::AngleBetween(const glm::quat& a, const glm::quat& b) {
    // q and -q are the same rotation, hence the absolute value. Rounding can push the dot product
    // past 1, where acos gives NaN.
    const float dot = std::min(1.0f, std::fabs(glm::dot(a, b)));
    return glm::degrees(2.0f * std::acos(dot));
}

float Transform::WrapDegrees(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // A tiny negative angle rounds up to 360 itself in float.
    return a >= 360.0f ? 0.0f : a;
}

glm::quat Transform::RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    if (angle <= maxDegrees || angle == 0.0f) return to;
    // With 90 degrees to go and 30 allowed, the fraction is 1/3. slerp takes the shorter arc, the
    // one AngleBetween measures.
    return glm::slerp(from, to, maxDegrees / angle);
}

glm::quat Transform::FromEuler(const glm::vec3& ypr) {
    const glm::quat yaw = glm::angleAxis(glm::radians(ypr.x), glm::vec3(0, 1, 0));
    const glm::quat pitch = glm::angleAxis(glm::radians(ypr.y), glm::vec3(1, 0, 0));
    const glm::quat roll = glm::angleAxis(glm::radians(ypr.z), glm::vec3(0, 0, 1));
    return yaw * pitch * roll;
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    // The matrix of yaw * pitch * roll, read as m[column][row].
    const glm::mat3 m = glm::mat3_cast(q);
    const float sinPitch = -m[2][1];
    // Column 2 is (sin yaw * cos pitch, -sin pitch, cos yaw * cos pitch), so its x and z give the
    // cosine's size. As that is never negative, pitch stays within -90 to 90.
    const float cosPitch = std::sqrt(m[2][0] * m[2][0] + m[2][2] * m[2][2]);
    const float pitch = std::atan2(sinPitch, cosPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    if (cosPitch > 1e-5f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis; all goes to yaw.
        yaw = std::atan2(-m[0][2], m[0][0]);
    }
    return glm::degrees(glm::vec3(yaw, pitch, roll));
}

}  // namespace engine
