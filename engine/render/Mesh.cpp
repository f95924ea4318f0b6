// Meshes built from code.
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

namespace {

void AddFace(Mesh& m, glm::vec3 c, glm::vec3 n, glm::vec3 u, glm::vec3 v) {
    // c = face centre, u = half extent to the right, v = half extent upwards, as seen from
    // outside; counter-clockwise from outside.
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    m.vertices.push_back({c - u - v, n, {0, 1}});
    m.vertices.push_back({c + u - v, n, {1, 1}});
    m.vertices.push_back({c + u + v, n, {1, 0}});
    m.vertices.push_back({c - u + v, n, {0, 0}});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Box(glm::vec3 size, glm::vec3 center) {
    auto m = std::make_shared<Mesh>();
    m->name = "box";
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 X{h.x, 0, 0}, Y{0, h.y, 0}, Z{0, 0, h.z};
    AddFace(*m, center + Z, {0, 0, 1}, X, Y);    // front (+Z)
    AddFace(*m, center - Z, {0, 0, -1}, -X, Y);  // back
    AddFace(*m, center + X, {1, 0, 0}, -Z, Y);   // right
    AddFace(*m, center - X, {-1, 0, 0}, Z, Y);   // left
    AddFace(*m, center + Y, {0, 1, 0}, X, -Z);   // top
    AddFace(*m, center - Y, {0, -1, 0}, X, Z);   // bottom
    return m;
}

std::shared_ptr<Mesh> Mesh::Quad() {
    auto m = std::make_shared<Mesh>();
    m->name = "quad";
    AddFace(*m, {0, 0, 0}, {0, 0, 1}, {0.5f, 0, 0}, {0, 0.5f, 0});
    return m;
}

void Mesh::Append(const Mesh& other) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (auto i : other.indices) indices.push_back(base + i);
    gpu.reset();
    radius_ = -1.0f;
}

float Mesh::Radius() const {
    if (radius_ < 0.0f) {
        float r2 = 0.0f;
        for (const auto& v : vertices) r2 = std::max(r2, glm::dot(v.position, v.position));
        radius_ = std::sqrt(r2);
    }
    return radius_;
}

}  // namespace engine
