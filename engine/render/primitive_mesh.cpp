/*
 * Builds the vertex and index lists of a few fixed shapes in memory, without touching the graphics
 * API. Build starts from an empty mesh and runs one shape method, which appends corners through
 * AddVertex and then index triples that refer to them. The round shapes share one surface of
 * revolution, and the cylinder closes its open ends with two discs. Since the pieces append to the
 * same two lists, their indices must be offset by the vertices already there.
 */
#include "engine/render/primitive_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

namespace {
// Steps around the Y axis, 15 degrees each. The sphere uses half as many from pole to pole and the
// capsule a quarter per cap, so a multiple of 4 keeps the same angular step in both directions.
constexpr int kSegments = 24;
}  // namespace

PrimitiveMesh PrimitiveMesh::Build(PrimitiveType type) {
    PrimitiveMesh mesh;
    switch (type) {
        case PrimitiveType::Cube:
            mesh.AddCube();
            break;
        case PrimitiveType::Sphere:
            mesh.AddSphere();
            break;
        case PrimitiveType::Cylinder:
            mesh.AddCylinder();
            break;
        case PrimitiveType::Capsule:
            mesh.AddCapsule();
            break;
        case PrimitiveType::Plane:
            mesh.AddPlane();
            break;
        case PrimitiveType::Quad:
            mesh.AddQuad();
            break;
    }
    return mesh;
}

// Returns the new vertex's position in the list, which is the value the index triples must use.
std::uint32_t PrimitiveMesh::AddVertex(float x, float y, float z, float nx, float ny, float nz,
                                       float u, float v) {
    m_Vertices.push_back(MeshVertex{{x, y, z}, {nx, ny, nz}, {u, v}});
    return static_cast<std::uint32_t>(m_Vertices.size() - 1);
}

void PrimitiveMesh::AddCube() {
    // Each face: normal n, and two in-plane axes a, b with a x b = n so the winding faces out.
    struct Face {
        float n[3], a[3], b[3];
    };
    // The faces share no vertices, because a cube corner needs a different normal on each face it
    // touches: 6 faces of 4 give 24 vertices.
    const Face faces[] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const Face& f : faces) {
        std::uint32_t first = 0;
        for (int corner = 0; corner < 4; ++corner) {
            // The corners go around the face as (-,-), (+,-), (+,+), (-,+), so splitting along 0-2
            // gives two triangles that cover it. On the +X face corner 0 lands at (0.5, -0.5,
            // -0.5).
            const float su = (corner == 1 || corner == 2) ? 0.5f : -0.5f;
            const float sv = (corner >= 2) ? 0.5f : -0.5f;
            float p[3];
            for (int i = 0; i < 3; ++i) p[i] = f.n[i] * 0.5f + f.a[i] * su + f.b[i] * sv;
            const std::uint32_t index =
                AddVertex(p[0], p[1], p[2], f.n[0], f.n[1], f.n[2], su + 0.5f, sv + 0.5f);
            if (corner == 0) first = index;
        }
        m_Indices.insert(m_Indices.end(),
                         {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

// The three lists run in parallel, one entry per row, and need at least two rows because v is
// divided by rows - 1.
void PrimitiveMesh::AddLathe(const std::vector<float>& radii, const std::vector<float>& heights,
                             const std::vector<float>& normalY, int segments) {
    const auto base = static_cast<std::uint32_t>(m_Vertices.size());
    const int rows = static_cast<int>(radii.size());
    for (int r = 0; r < rows; ++r) {
        const float ny = normalY[static_cast<std::size_t>(r)];
        // The horizontal part that makes the normal unit length, so ny 0.6 gives 0.8. The max
        // keeps rounding just past 1 from turning the root into NaN.
        const float nr = std::sqrt(std::max(0.0f, 1.0f - ny * ny));
        // Runs one step past the last segment: the seam is stored twice, with u 0 and u 1, or the
        // texture would run backwards across the final strip.
        for (int s = 0; s <= segments; ++s) {
            const float angle =
                2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            const float c = std::cos(angle), si = std::sin(angle);
            const float radius = radii[static_cast<std::size_t>(r)];
            AddVertex(radius * c, heights[static_cast<std::size_t>(r)], radius * si, nr * c, ny,
                      nr * si, static_cast<float>(s) / static_cast<float>(segments),
                      static_cast<float>(r) / static_cast<float>(rows - 1));
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r + 1 < rows; ++r) {
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t a =
                base + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(s);
            const std::uint32_t b = a + stride;
            // Outward winding for a left-handed, Y-up frame seen from outside.
            m_Indices.insert(m_Indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
}

// The disc has its own rim vertices with vertical normals, so the edge against a cylinder's side
// stays sharp.
void PrimitiveMesh::AddDisc(float y, float radius, bool facingUp, int segments) {
    const float ny = facingUp ? 1.0f : -1.0f;
    const std::uint32_t centre = AddVertex(0, y, 0, 0, ny, 0, 0.5f, 0.5f);
    for (int s = 0; s <= segments; ++s) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
        AddVertex(radius * std::cos(angle), y, radius * std::sin(angle), 0, ny, 0,
                  0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle));
    }
    for (int s = 0; s < segments; ++s) {
        const std::uint32_t a = centre + 1 + static_cast<std::uint32_t>(s);
        if (facingUp)
            m_Indices.insert(m_Indices.end(), {centre, a + 1, a});
        else
            m_Indices.insert(m_Indices.end(), {centre, a, a + 1});
    }
}

void PrimitiveMesh::AddSphere() {
    std::vector<float> radii, heights, normalY;
    const int rings = kSegments / 2;
    for (int r = 0; r <= rings; ++r) {
        const float phi = Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
        radii.push_back(0.5f * std::sin(phi));
        // Starts at the bottom pole and climbs. The pole rows have a radius of about zero, so one
        // triangle of each pair there collapses to nothing visible.
        heights.push_back(-0.5f * std::cos(phi));
        normalY.push_back(-std::cos(phi));
    }
    AddLathe(radii, heights, normalY, kSegments);
}

void PrimitiveMesh::AddCylinder() {
    AddLathe({0.5f, 0.5f}, {-1.0f, 1.0f}, {0.0f, 0.0f}, kSegments);
    AddDisc(1.0f, 0.5f, true, kSegments);
    AddDisc(-1.0f, 0.5f, false, kSegments);
}

void PrimitiveMesh::AddCapsule() {
    std::vector<float> radii, heights, normalY;
    const int capRings = kSegments / 4;
    for (int r = 0; r <= capRings; ++r) {
        const float phi = 0.5f * Mathf::PI * static_cast<float>(r) / static_cast<float>(capRings);
        radii.push_back(0.5f * std::sin(phi));
        heights.push_back(-0.5f - 0.5f * std::cos(phi));
        normalY.push_back(-std::cos(phi));
    }
    // The equator radius appears twice, at y -0.5 ending the lower cap and at 0.5 starting the
    // upper one. The lathe joins those two rows into the straight body, so no separate side is
    // needed. As v follows the row number and not the height, the body gets only 6/13 to 7/13 of
    // the texture.
    for (int r = 0; r <= capRings; ++r) {
        const float phi = 0.5f * Mathf::PI +
                          0.5f * Mathf::PI * static_cast<float>(r) / static_cast<float>(capRings);
        radii.push_back(0.5f * std::sin(phi));
        heights.push_back(0.5f - 0.5f * std::cos(phi));
        normalY.push_back(-std::cos(phi));
    }
    AddLathe(radii, heights, normalY, kSegments);
}

void PrimitiveMesh::AddPlane() {
    const std::uint32_t a = AddVertex(-5, 0, -5, 0, 1, 0, 0, 0);
    AddVertex(5, 0, -5, 0, 1, 0, 1, 0);
    AddVertex(5, 0, 5, 0, 1, 0, 1, 1);
    AddVertex(-5, 0, 5, 0, 1, 0, 0, 1);
    m_Indices.insert(m_Indices.end(), {a, a + 2, a + 1, a, a + 3, a + 2});
}

void PrimitiveMesh::AddQuad() {
    const std::uint32_t a = AddVertex(-0.5f, -0.5f, 0, 0, 0, -1, 0, 0);
    AddVertex(0.5f, -0.5f, 0, 0, 0, -1, 1, 0);
    AddVertex(0.5f, 0.5f, 0, 0, 0, -1, 1, 1);
    AddVertex(-0.5f, 0.5f, 0, 0, 0, -1, 0, 1);
    m_Indices.insert(m_Indices.end(), {a, a + 2, a + 1, a, a + 3, a + 2});
}

}  // namespace engine
