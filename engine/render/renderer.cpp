/*
 * Draws primitive meshes, blob shadows, UI triangles and projected shadows through OpenGL.
 * Initialize needs a current GL context; it builds the programs and uploads the meshes, and only
 * on success makes this the current renderer. A frame starts with BeginFrame, then the view,
 * projection and light are stored for the draws that follow. BeginTarget and EndTarget bracket
 * drawing into a texture, which DrawProjected can then lay over receivers. GL state carries over
 * between calls, so each draw sets the depth and program state it depends on.
 */
#include "engine/render/renderer.h"

// Must come before the GL headers, which declare the newer entry points such as glCreateShader
// only when it is defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/logger.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

// Set by a successful Initialize and cleared by that renderer's destructor. Render textures look
// here to find out whether their GPU objects can still be freed.
Renderer* g_current = nullptr;

// Normals use the inverse transpose because a non-uniform scale would otherwise tilt them off the
// surface. The result is not unit length, so the fragment stage normalizes it.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vNormal = mat3(transpose(inverse(uModel))) * aNormal;
    vUv = aUv;
    gl_Position = uProjection * uView * uModel * vec4(aPosition, 1.0);
})";

// uLightDirection points from the surface to the light. Faces turned away get a diffuse term of 0
// and keep only the ambient part, and alpha passes through unlit.
const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, normalize(uLightDirection)), 0.0);
    vec4 base = uColor * texture(uTexture, vUv);
    vec3 lit = base.rgb * (uAmbient + uLightColor * diffuse);
    fragColor = vec4(lit, base.a);
})";

// There is no model matrix: positions arrive already placed in the space that uViewProjection
// starts from.
const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
})";

const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
})";

// A projector's pass over a receiver: where its texture is lit (red > 0) inside its box, the
// mesh is darkened.
const char* kProjectorVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat4 uProjector;
out vec4 vProjected;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vProjected = uProjector * world;
    gl_Position = uProjection * uView * world;
})";

// Dividing by w gives box coordinates from -1 to 1, and anything outside is dropped so the
// texture's wrap mode cannot repeat the shadow. The xy part is then mapped to 0..1 for sampling.
// The output is a dark tint whose alpha is lit * uStrength, so full red at strength 0.35 blends in
// 35 percent of it.
const char* kProjectorFragment = R"(#version 330 core
in vec4 vProjected;
uniform sampler2D uShadow;
uniform float uStrength;
out vec4 fragColor;
void main() {
    vec3 ndc = vProjected.xyz / vProjected.w;
    if (any(greaterThan(abs(ndc), vec3(1.0)))) discard;
    float lit = texture(uShadow, ndc.xy * 0.5 + 0.5).r;
    if (lit <= 0.0) discard;
    fragColor = vec4(0.05, 0.05, 0.1, lit * uStrength);
})";

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
};

// Returns 0 after logging the driver's message, so callers test for 0 instead of querying the
// shader.
GLuint CompileShader(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Logger::Error(std::string("renderer: shader compile failed: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint LinkProgram(const char* vertex, const char* fragment) {
    const GLuint vs = CompileShader(GL_VERTEX_SHADER, vertex);
    const GLuint fs = CompileShader(GL_FRAGMENT_SHADER, fragment);
    if (vs == 0 || fs == 0) return 0;
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // A shader still attached is only marked for deletion here, and GL frees it along with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Logger::Error(std::string("renderer: shader link failed: ") + log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Needs a current GL context. The mesh is copied into GL buffers, so the caller's copy may go away
// afterwards.
GpuMesh Upload(const PrimitiveMesh& mesh) {
    GpuMesh gpu;
    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(MeshVertex)),
                 mesh.Vertices().data(), GL_STATIC_DRAW);
    glGenBuffers(1, &gpu.ebo);
    // The vertex array records this binding, so it must be made while the array is bound. DrawMesh
    // and DrawProjected then bind only the vertex array and still find their indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    // The locations match the mesh vertex shader: position, normal, uv. The projector shader reads
    // only location 0, which lets it draw the same vertex arrays.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    gpu.count = static_cast<GLsizei>(mesh.Indices().size());
    // Unbound so that later buffer bindings do not alter this mesh's recorded state.
    glBindVertexArray(0);
    return gpu;
}

// Computes a * b with column-major storage, where element (row, c) sits at c * 4 + row. Applied to
// a point, b acts first, so the projection goes on the left and the view on the right.
RenderMatrix Multiply(const RenderMatrix& a, const RenderMatrix& b) {
    RenderMatrix r{};
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a[static_cast<std::size_t>(k * 4 + row)] *
                       b[static_cast<std::size_t>(c * 4 + k)];
            r[static_cast<std::size_t>(c * 4 + row)] = sum;
        }
    return r;
}

// Makes a soft round spot as RGBA: white everywhere, with the shape held in alpha so that the
// vertex colour decides the tint.
std::vector<std::uint8_t> BlobPixels(int size) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size * 4), 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Takes the pixel's centre into -1..1, which keeps the spot symmetric for even sizes
            // too.
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float t = std::clamp(1.0f - d, 0.0f, 1.0f);
            const auto i = static_cast<std::size_t>((y * size + x) * 4);
            pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
            // Squaring softens the rim, while the factor 2.2 saturates the middle. Halfway out t
            // is 0.5, giving 0.25 * 2.2 = 0.55 and an alpha of 140; from t of about 0.67 inwards
            // it is fully 255.
            pixels[i + 3] = static_cast<std::uint8_t>(255.0f * std::min(1.0f, t * t * 2.2f));
        }
    return pixels;
}

}  // namespace

struct Renderer::Impl {
    GLuint meshProgram = 0;
    GLuint uiProgram = 0;
    GLuint projectorProgram = 0;
    // Indexed by the numeric value of PrimitiveType, so a new shape needs a larger array and an
    // entry in Initialize's list.
    GpuMesh meshes[6];
    GLuint uiVao = 0, uiVbo = 0;
    // Stands in when a draw has no texture: multiplying by white leaves the colour unchanged, so
    // the shaders need no untextured variant.
    Texture white{1, 1, {255, 255, 255, 255}};
    Texture blob{64, 64, BlobPixels(64)};
    RenderMatrix view{}, projection{}, viewProjection{};
    int width = 0, height = 0;
    long long drawCalls = 0;
    std::array<float, 3> lightDirection{0.3f, 0.8f, -0.5f};
    RenderColor lightColor{0.55f, 0.55f, 0.52f, 1};
    RenderColor ambient{0.55f, 0.56f, 0.6f, 1};

    // A name the program does not use gives -1, which the glUniform calls silently ignore.
    GLint Uniform(GLuint program, const char* name) const {
        return glGetUniformLocation(program, name);
    }

    // Binds to unit 0, the unit the samplers are set to. The GL texture is created on first use,
    // and pixels are sent again only when the version last uploaded differs from the texture's
    // own.
    void Bind(const Texture* texture) {
        const Texture& t = texture != nullptr ? *texture : white;
        glActiveTexture(GL_TEXTURE0);
        if (t.GpuHandle() == 0) {
            GLuint handle = 0;
            glGenTextures(1, &handle);
            t.GpuHandle(handle, 0);
        }
        glBindTexture(GL_TEXTURE_2D, t.GpuHandle());
        if (t.GpuVersion() != t.Version()) {
            const GLint filter = t.Smooth() ? GL_LINEAR : GL_NEAREST;
            // The filters have to be set because only level 0 is supplied: GL's default minifying
            // filter expects mipmaps and would treat the texture as incomplete. They change only
            // together with an upload.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            // Clamping stops linear filtering from mixing in colour from the opposite edge.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.Width(), t.Height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, t.Pixels().data());
            // Remembers what was uploaded, so the next bind of unchanged pixels skips the
            // transfer.
            t.GpuHandle(t.GpuHandle(), t.Version());
        }
    }
};

Renderer::Renderer() : m_Impl(std::make_unique<Impl>()) {}

// The GL context must still be current here. A renderer that never finished Initialize, or is no
// longer the current one, makes no GL calls.
Renderer::~Renderer() {
    if (g_current == this) {
        for (GpuMesh& m : m_Impl->meshes) {
            glDeleteVertexArrays(1, &m.vao);
            glDeleteBuffers(1, &m.vbo);
            glDeleteBuffers(1, &m.ebo);
        }
        glDeleteVertexArrays(1, &m_Impl->uiVao);
        glDeleteBuffers(1, &m_Impl->uiVbo);
        glDeleteProgram(m_Impl->meshProgram);
        glDeleteProgram(m_Impl->uiProgram);
        glDeleteProgram(m_Impl->projectorProgram);
        for (const Texture* t : {&m_Impl->white, &m_Impl->blob}) {
            const GLuint handle = t->GpuHandle();
            if (handle != 0) glDeleteTextures(1, &handle);
            // Clears the handles so that the two textures, destroyed later with Impl, no longer
            // refer to deleted GL objects.
            t->GpuHandle(0, 0);
        }
        // Render textures that outlive the renderer now find none and skip their release.
        g_current = nullptr;
    }
}

Renderer* Renderer::Current() { return g_current; }

// Returns false if any program fails to build, leaving the current renderer as it was.
bool Renderer::Initialize() {
    m_Impl->meshProgram = LinkProgram(kMeshVertex, kMeshFragment);
    m_Impl->uiProgram = LinkProgram(kUiVertex, kUiFragment);
    m_Impl->projectorProgram = LinkProgram(kProjectorVertex, kProjectorFragment);
    if (m_Impl->meshProgram == 0 || m_Impl->uiProgram == 0 || m_Impl->projectorProgram == 0)
        return false;
    const PrimitiveType types[] = {PrimitiveType::Cube,     PrimitiveType::Sphere,
                                   PrimitiveType::Cylinder, PrimitiveType::Capsule,
                                   PrimitiveType::Plane,    PrimitiveType::Quad};
    for (PrimitiveType type : types)
        m_Impl->meshes[static_cast<int>(type)] = Upload(PrimitiveMesh::Build(type));

    // One vertex array and buffer serve both the UI and the blob shadows. Only the layout is fixed
    // here; each draw refills the buffer.
    glGenVertexArrays(1, &m_Impl->uiVao);
    glBindVertexArray(m_Impl->uiVao);
    glGenBuffers(1, &m_Impl->uiVbo);
    glBindBuffer(GL_ARRAY_BUFFER, m_Impl->uiVbo);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    // Location 1 is the uv and 2 the colour, unlike the meshes, where they are normal and uv. This
    // array therefore fits only the UI program.
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    g_current = this;
    return true;
}

long long Renderer::DrawCalls() const { return m_Impl->drawCalls; }

std::string Renderer::DeviceName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString gives null when no context is current.
    return name != nullptr ? name : "unknown";
}

// Call this before drawing a frame: it stores the size that EndTarget and ReadPixels use and sets
// the blending the draws rely on.
void Renderer::BeginFrame(int framebufferWidth, int framebufferHeight) {
    m_Impl->width = framebufferWidth;
    m_Impl->height = framebufferHeight;
    // With culling off, the flat plane and quad are visible from both sides.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so translucent draws do not eat into the target's opacity.
    // Alpha 0.5 over 1 gives 0.5 + 0.5 = 1, whereas the colour factors would give 0.25 + 0.5 =
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SetViewport(0, 0, framebufferWidth, framebufferHeight);
}

int Renderer::FramebufferWidth() const { return m_Impl->width; }
int Renderer::FramebufferHeight() const { return m_Impl->height; }

void Renderer::SetViewport(int x, int y, int width, int height) {
    glViewport(x, y, width, height);
    // The scissor box follows the viewport because glClear ignores the viewport. The clear methods
    // switch the test on just for their own call, so they wipe this rectangle and nothing outside
    // it.
    glScissor(x, y, width, height);
}

void Renderer::ClearColorAndDepth(RenderColor color) {
    glEnable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    // glClear obeys the depth mask, and a translucent DrawMesh leaves it off; without this line
    // the old depths would survive.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// Keeps the colours already drawn, so what follows in this viewport lands on top whatever its
// distance.
void Renderer::ClearDepth() {
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::SetViewProjection(const RenderMatrix& view, const RenderMatrix& projection) {
    m_Impl->view = view;
    m_Impl->projection = projection;
    // The mesh programs take the two matrices separately, while the UI and blob draws use this
    // product.
    m_Impl->viewProjection = Multiply(projection, view);
}

// The direction need not be unit length, as the shader normalizes it, but it must not be zero. The
// alpha of both colours is ignored.
void Renderer::SetLight(const std::array<float, 3>& directionToLight, RenderColor light,
                        RenderColor ambient) {
    m_Impl->lightDirection = directionToLight;
    m_Impl->lightColor = light;
    m_Impl->ambient = ambient;
}

void Renderer::DrawMesh(PrimitiveType type, const RenderMatrix& model, RenderColor color,
                        const Texture* texture) {
    const GLuint p = m_Impl->meshProgram;
    glUseProgram(p);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Translucent meshes are hidden by nearer ones but write no depth, so they do not block what
    // is drawn behind them later. Draw them after the opaque ones. Only the colour's alpha decides
    // this, not the texture's.
    glDepthMask(color.a >= 1.0f ? GL_TRUE : GL_FALSE);
    glUniformMatrix4fv(m_Impl->Uniform(p, "uModel"), 1, GL_FALSE, model.data());
    glUniformMatrix4fv(m_Impl->Uniform(p, "uView"), 1, GL_FALSE, m_Impl->view.data());
    glUniformMatrix4fv(m_Impl->Uniform(p, "uProjection"), 1, GL_FALSE, m_Impl->projection.data());
    glUniform4f(m_Impl->Uniform(p, "uColor"), color.r, color.g, color.b, color.a);
    glUniform3f(m_Impl->Uniform(p, "uLightDirection"), m_Impl->lightDirection[0],
                m_Impl->lightDirection[1], m_Impl->lightDirection[2]);
    glUniform3f(m_Impl->Uniform(p, "uLightColor"), m_Impl->lightColor.r, m_Impl->lightColor.g,
                m_Impl->lightColor.b);
    glUniform3f(m_Impl->Uniform(p, "uAmbient"), m_Impl->ambient.r, m_Impl->ambient.g,
                m_Impl->ambient.b);
    glUniform1i(m_Impl->Uniform(p, "uTexture"), 0);
    m_Impl->Bind(texture);
    const GpuMesh& mesh = m_Impl->meshes[static_cast<int>(type)];
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
    ++m_Impl->drawCalls;
    glBindVertexArray(0);
}

// The quad's corners are placed on the CPU, since the UI program it borrows has no model matrix.
void Renderer::DrawBlobShadow(const RenderMatrix& model, float opacity) {
    std::array<UiVertex, 6> quad{};
    std::size_t n = 0;
    const float corners[6][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f},
                                 {-0.5f, -0.5f}, {0.5f, 0.5f},  {-0.5f, 0.5f}};
    for (const auto& c : corners) {
        UiVertex v{};
        // Corners have z 0, so just the model's X column (0 to 2), Y column (4 to 6) and
        // translation (12 to 14) matter. With an identity rotation and scale and a translation of
        // (3, 0, 2), corner (0.5, 0.5) goes to (3.5, 0.5, 2).
        for (int row = 0; row < 3; ++row)
            v.position[row] = model[static_cast<std::size_t>(row)] * c[0] +
                              model[static_cast<std::size_t>(4 + row)] * c[1] +
                              model[static_cast<std::size_t>(12 + row)];
        v.uv[0] = c[0] + 0.5f;
        v.uv[1] = c[1] + 0.5f;
        v.color[0] = v.color[1] = 0.05f;
        v.color[2] = 0.1f;
        v.color[3] = opacity;
        quad[n++] = v;
    }
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the quad slightly towards the viewer in depth, or it would flicker against the surface
    // it lies on.
    glPolygonOffset(-1.0f, -1.0f);
    glDepthMask(GL_FALSE);
    glUseProgram(m_Impl->uiProgram);
    glUniformMatrix4fv(m_Impl->Uniform(m_Impl->uiProgram, "uViewProjection"), 1, GL_FALSE,
                       m_Impl->viewProjection.data());
    glUniform1i(m_Impl->Uniform(m_Impl->uiProgram, "uTexture"), 0);
    m_Impl->Bind(&m_Impl->blob);
    glBindVertexArray(m_Impl->uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_Impl->uiVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quad.size() * sizeof(UiVertex)),
                 quad.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quad.size()));
    ++m_Impl->drawCalls;
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
}

// The vertices are plain triples in drawing order, without indices. An empty list returns before
// any GL state changes.
void Renderer::DrawUi(const std::vector<UiVertex>& triangles, const Texture* texture,
                      bool depthTest) {
    if (triangles.empty()) return;
    if (depthTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    // Without depth writes, overlapping triangles stack in list order, later ones on top, even
    // when they are tested against the scene.
    glDepthMask(GL_FALSE);
    glUseProgram(m_Impl->uiProgram);
    glUniformMatrix4fv(m_Impl->Uniform(m_Impl->uiProgram, "uViewProjection"), 1, GL_FALSE,
                       m_Impl->viewProjection.data());
    glUniform1i(m_Impl->Uniform(m_Impl->uiProgram, "uTexture"), 0);
    m_Impl->Bind(texture);
    glBindVertexArray(m_Impl->uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_Impl->uiVbo);
    // Respecifying the whole buffer lets the driver hand out fresh storage instead of waiting for
    // an earlier draw that still reads the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(UiVertex)),
                 triangles.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
    ++m_Impl->drawCalls;
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

// Creates the framebuffer and its texture on first use, then directs drawing there until
// EndTarget. The filter and wrap modes are read only at creation, so set them before the first
// call.
void Renderer::BeginTarget(const RenderTexture& target) {
    if (target.FramebufferHandle() == 0) {
        GLuint framebuffer = 0, texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // One channel is enough for a shadow mask, since the projector shader reads only red.
        const bool single = target.Format() == RenderTextureFormat::R8;
        glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, target.Width(), target.Height(),
                     0, single ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        const GLint filter = target.Filter() == FilterMode::Bilinear ? GL_LINEAR : GL_NEAREST;
        const GLint wrap = target.Wrap() == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        // Stored on the target, so later calls skip creation and DrawProjected can find the
        // texture.
        target.GpuHandles(framebuffer, texture);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.FramebufferHandle());
    // No depth buffer: every caster draws the same flat value, so order does not matter.
    glDisable(GL_DEPTH_TEST);
    glViewport(0, 0, target.Width(), target.Height());
    // Needed for the clear methods, which would otherwise be limited to the rectangle of the
    // previous viewport.
    glScissor(0, 0, target.Width(), target.Height());
}

void Renderer::EndTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Goes back to the full frame size from BeginFrame. A smaller viewport in use before
    // BeginTarget has to be set again by the caller.
    SetViewport(0, 0, m_Impl->width, m_Impl->height);
}

// Draws the receiver a second time over itself, blending the shadow in. Pass the same model matrix
// as for DrawMesh and keep the view unchanged, or the two surfaces will not line up in depth.
void Renderer::DrawProjected(PrimitiveType type, const RenderMatrix& model,
                             const RenderMatrix& projectorViewProjection,
                             const RenderTexture& shadow, float strength) {
    // The target has never been drawn into, so there is no shadow to lay down.
    if (shadow.TextureHandle() == 0) return;
    const GLuint p = m_Impl->projectorProgram;
    glUseProgram(p);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The receiver's depth is already in place, and further projectors can still blend over the
    // same surface.
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -1.0f);
    glUniformMatrix4fv(m_Impl->Uniform(p, "uModel"), 1, GL_FALSE, model.data());
    glUniformMatrix4fv(m_Impl->Uniform(p, "uView"), 1, GL_FALSE, m_Impl->view.data());
    glUniformMatrix4fv(m_Impl->Uniform(p, "uProjection"), 1, GL_FALSE, m_Impl->projection.data());
    glUniformMatrix4fv(m_Impl->Uniform(p, "uProjector"), 1, GL_FALSE,
                       projectorViewProjection.data());
    glUniform1f(m_Impl->Uniform(p, "uStrength"), strength);
    glUniform1i(m_Impl->Uniform(p, "uShadow"), 0);
    glActiveTexture(GL_TEXTURE0);
    // Bound directly because Bind takes a Texture and manages its uploads, while this image
    // already lives on the GPU.
    glBindTexture(GL_TEXTURE_2D, shadow.TextureHandle());
    const GpuMesh& mesh = m_Impl->meshes[static_cast<int>(type)];
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
    ++m_Impl->drawCalls;
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
}

void Renderer::ReleaseRenderTexture(const RenderTexture& texture) {
    const GLuint framebuffer = texture.FramebufferHandle(), handle = texture.TextureHandle();
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &handle);
    // Zero handles make a later BeginTarget build new objects instead of using deleted ones.
    texture.GpuHandles(0, 0);
}

// Frees the GL object only; a Texture that still stores this handle is not updated.
void Renderer::ReleaseTexture(unsigned handle) {
    const GLuint h = handle;
    glDeleteTextures(1, &h);
}

// Returns the frame as RGBA rows from top to bottom, sized by the last BeginFrame. Call it with
// the screen as the target and before the buffers are swapped, as the back buffer's contents are
// undefined after a swap.
std::vector<std::uint8_t> Renderer::ReadPixels(int& width, int& height) const {
    width = m_Impl->width;
    height = m_Impl->height;
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // GL delivers the bottom row first, so the rows are copied in reverse. In an image 2 wide and
    // 3 high a row is 8 bytes, and output row 0 comes from offset 16.
    for (int y = 0; y < height; ++y)
        std::copy_n(
            bottomUp.begin() +
                static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - y) * rowBytes),
            rowBytes,
            topDown.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * rowBytes));
    // Forces full opacity, so alpha left over from blending does not make the picture see-through.
    for (std::size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
    return topDown;
}

}  // namespace engine
