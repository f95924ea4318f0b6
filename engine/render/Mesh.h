// A triangle mesh built from code: positions, normals and texture coordinates per vertex,
// counter-clockwise front faces. Boxes and quads serve templates built of boxes, and sprites.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/res/GpuResource.h"

namespace engine {

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

class Mesh {
public:
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    mutable std::shared_ptr<GpuResource> gpu;

    // A box of the given size centred on `center`; each face maps the whole texture.
    static std::shared_ptr<Mesh> Box(glm::vec3 size, glm::vec3 center = {0, 0, 0});
    // A unit quad in the XY plane, centred, facing +Z (towards a camera looking down -Z
    // from in front of it), with v = 0 at the top.
    static std::shared_ptr<Mesh> Quad();
    // Appends another mesh's triangles (for building one template out of several boxes).
    void Append(const Mesh& other);
    // Radius of a sphere about the mesh's origin holding every vertex (for culling).
    float Radius() const;

private:
    mutable float radius_ = -1.0f;
};

}  // namespace engine
