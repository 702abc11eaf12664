#pragma once

#include <cstdint>
#include <vector>

namespace engine {

enum class PrimitiveType { Cube, Sphere, Cylinder, Capsule, Plane, Quad };

struct MeshVertex {
    float position[3];
    float normal[3];
    float uv[2];
};

// Vertex data of the built-in primitive shapes, sized like the phone engine's:
// unit cube, sphere of diameter 1, cylinder and capsule 2 high and 1 wide, a 10 x 10
// plane facing up and a unit quad facing -Z (towards a camera looking along +Z).
class PrimitiveMesh {
public:
    static PrimitiveMesh Build(PrimitiveType type);

    const std::vector<MeshVertex>& Vertices() const { return m_Vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_Indices; }

private:
    void AddCube();
    void AddSphere();
    void AddCylinder();
    void AddCapsule();
    void AddPlane();
    void AddQuad();
    // A ring-swept surface: rows of (radius, y) profile points turned around the Y axis.
    void AddLathe(const std::vector<float>& radii, const std::vector<float>& heights,
                  const std::vector<float>& normalY, int segments);
    void AddDisc(float y, float radius, bool facingUp, int segments);
    std::uint32_t AddVertex(float x, float y, float z, float nx, float ny, float nz, float u,
                            float v);

    std::vector<MeshVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
};

}  // namespace engine
