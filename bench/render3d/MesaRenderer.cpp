#include "MesaRenderer.h"

#include "BoundsTree.h"
#include "Camera.h"
#include "Clump.h"
#include "Frustum.h"
#include "Light.h"
#include "Material.h"
#include "Scene.h"
#include "Texture.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <tuple>
#include <string>

using namespace r3d;

namespace {

const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec3 normal;
layout(location = 3) in vec2 lighting;
layout(location = 4) in vec3 surface;
uniform mat4 viewProjection;
uniform vec3 toLight;
uniform float brightness;
out vec2 texCoord;
out vec3 tint;
void main() {
    texCoord = uv;
    float shade = clamp(lighting.x + lighting.y * brightness * max(dot(normalize(normal), toLight), 0.0), 0.0, 1.0);
    tint = surface * shade;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

const char* FragmentShader = R"(#version 300 es
precision mediump float;
in vec2 texCoord;
in vec3 tint;
uniform sampler2D picture;
out vec4 colour;
void main() {
    vec4 t = texture(picture, texCoord);
    if (t.a < 0.5) discard;
    colour = vec4(t.rgb * tint, 1.0);
}
)";

const char* BackdropVertex = R"(#version 300 es
layout(location = 0) in vec2 corner;
uniform vec4 place;   // the backdrop's rectangle in clip space: x0, y0, x1, y1
uniform vec4 area;   // its texture rectangle
out vec2 texCoord;
void main() {
    texCoord = mix(area.xy, area.zw, corner);
    gl_Position = vec4(mix(place.xy, place.zw, corner), 0.0, 1.0);
}
)";

const char* BackdropFragment = R"(#version 300 es
precision mediump float;
in vec2 texCoord;
uniform sampler2D picture;
out vec4 colour;
void main() { colour = texture(picture, texCoord); }
)";

// A top clump's triangles within one batch, in indices.
struct Range
{
    int object;
    GLsizeiptr first;
    GLsizei count;
};

struct Batch
{
    GLuint texture;
    bool twoSided; // culling is off for the batch, so that panels are seen from behind too
    GLsizeiptr first; // in indices
    GLsizei count;
    std::vector<Range> ranges; // by object, the objects in the order of their places
};

constexpr int Floats = 13; // per vertex: position, uv, normal, ambient and diffuse terms, surface colour

GLuint Compile(GLenum kind, const char* source, std::string& error)
{
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = log;
    }
    return s;
}

GLuint Link(const char* vs, const char* fs, std::string& error)
{
    GLuint p = glCreateProgram();
    glAttachShader(p, Compile(GL_VERTEX_SHADER, vs, error));
    glAttachShader(p, Compile(GL_FRAGMENT_SHADER, fs, error));
    glLinkProgram(p);
    return p;
}

GLuint UploadTexture(int w, int h, const std::vector<std::uint32_t>& argb, TextureFiltering filtering)
{
    std::vector<unsigned char> rgba(std::size_t(w) * std::size_t(h) * 4);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        rgba[i * 4 + 0] = (argb[i] >> 16) & 255;
        rgba[i * 4 + 1] = (argb[i] >> 8) & 255;
        rgba[i * 4 + 2] = argb[i] & 255;
        rgba[i * 4 + 3] = argb[i] >> 24;
    }
    GLuint t;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (filtering == TextureFiltering::Nearest) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    } else {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        filtering == TextureFiltering::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return t;
}

} // namespace

struct MesaRenderer::State
{
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    GLuint framebuffer = 0, colour = 0, depth = 0;
    GLuint program = 0, backdropProgram = 0;
    GLuint vertices = 0, elements = 0, vao = 0, quad = 0, quadVao = 0, backdrop = 0;
    std::vector<Batch> batches;
    std::vector<Box3> objects;   // each top clump's bounds in the world
    std::vector<std::uint8_t> seen;
    Box3 world;                  // the whole scene's
    int width = 0, height = 0;
    TextureFiltering filtering = TextureFiltering::Trilinear;
    Vector3 light{0, -1, 0};
    float brightness = 0.0f;
};

MesaRenderer::MesaRenderer(int threads, int width, int height, TextureFiltering filtering) : s_(new State)
{
    s_->filtering = filtering;
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1);
    setenv("GALLIUM_DRIVER", "llvmpipe", 1);
    s_->width = width;
    s_->height = height;
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        error_ = "no eglGetPlatformDisplayEXT";
        return;
    }
    s_->display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (s_->display == EGL_NO_DISPLAY || !eglInitialize(s_->display, nullptr, nullptr)) {
        error_ = "no surfaceless EGL display";
        return;
    }
    eglBindAPI(EGL_OPENGL_ES_API);
    // Rendering goes to a framebuffer object, so no configuration is needed (EGL_KHR_no_config_context).
    const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    s_->context = eglCreateContext(s_->display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttribs);
    if (s_->context == EGL_NO_CONTEXT || !eglMakeCurrent(s_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, s_->context)) {
        error_ = "no OpenGL ES 3 context";
        return;
    }
    renderer_ = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    glGenFramebuffers(1, &s_->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, s_->framebuffer);
    glGenRenderbuffers(1, &s_->colour);
    glBindRenderbuffer(GL_RENDERBUFFER, s_->colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s_->colour);
    glGenRenderbuffers(1, &s_->depth);
    glBindRenderbuffer(GL_RENDERBUFFER, s_->depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, s_->depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error_ = "incomplete framebuffer";
        return;
    }
    s_->program = Link(VertexShader, FragmentShader, error_);
    s_->backdropProgram = Link(BackdropVertex, BackdropFragment, error_);
    glViewport(0, 0, width, height);
    ready_ = error_.empty();
}

MesaRenderer::~MesaRenderer()
{
    if (s_->display != EGL_NO_DISPLAY) {
        eglMakeCurrent(s_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (s_->context != EGL_NO_CONTEXT)
            eglDestroyContext(s_->display, s_->context);
        eglTerminate(s_->display);
    }
    delete s_;
}

void MesaRenderer::MakeCurrent()
{
    if (eglGetCurrentContext() != s_->context)
        eglMakeCurrent(s_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, s_->context);
}

void MesaRenderer::Upload(const Scene& scene, const Camera& camera)
{
    MakeCurrent();
    // Indexed triangles, Mesa's fast path: each clump vertex once per material (and per polygon where the
    // vertex has no normal of its own), one batch per texture and sidedness. Each top clump's triangles
    // lie together within a batch, the clumps in the order of their places on the ground, so that the
    // clumps a frame keeps by their bounds are drawn with few calls.
    struct Group
    {
        std::vector<float> vertices;
        std::vector<GLuint> indices;
        std::vector<Range> ranges;
    };
    std::map<std::pair<const Texture*, bool>, Group> groups;
    struct Walker
    {
        std::map<std::pair<const Texture*, bool>, Group>& out;
        float ambient;
        int object = 0; // the top clump being walked, whose triangles lie together in each group
        void Walk(const Clump* c, const AffineMatrix& parent)
        {
            AffineMatrix world = parent * c->Transform();
            AffineMatrix normals = world.NormalMatrix();
            const auto& polyNormals = c->PolygonNormals();
            std::map<std::tuple<const Material*, int, int>, GLuint> made;
            for (const Clump::Triangle& t : c->Triangles()) {
                const Clump::Polygon& p = c->GetPolygon(t.polygon);
                const Material* m = p.material.get();
                const bool twoSided = m && m->GetSides() == Sides::Two;
                const Texture* texture = m ? m->GetTexture() : nullptr;
                Group& g = out[{texture, twoSided}];
                // A textured surface shows its picture's colours, lit only where its material says so;
                // an untextured one its colour.
                const Rgb colour = texture || !m ? Rgb{1, 1, 1} : m->Colour();
                const bool lit = !m || m->IsLit();
                for (int index : {t.a, t.b, t.c}) {
                    const Clump::Vertex& vx = c->GetVertex(index);
                    auto key = std::make_tuple(m, index, vx.hasNormal ? -1 : t.polygon);
                    auto [it, fresh] = made.emplace(key, GLuint(g.vertices.size() / Floats));
                    if (fresh) {
                        Vector3 pos = world.Apply(vx.position);
                        Vector3 n = normals.ApplyDirection(vx.hasNormal ? vx.normal
                                                                         : polyNormals[std::size_t(t.polygon)]);
                        g.vertices.insert(g.vertices.end(),
                                          {pos.x, pos.y, pos.z, vx.u, vx.v, n.x, n.y, n.z,
                                           lit ? (m ? m->Ambient() : 0.5f) * ambient : 1.0f,
                                           lit ? (m ? m->Diffuse() : 0.5f) : 0.0f, colour.r, colour.g, colour.b});
                    }
                    g.indices.push_back(it->second);
                }
                if (g.ranges.empty() || g.ranges.back().object != object)
                    g.ranges.push_back({object, GLsizeiptr(g.indices.size() - 3), 0});
                g.ranges.back().count += 3;
            }
            for (const Clump* child : c->Children())
                Walk(child, world);
        }
    } walker{groups, scene.Ambient()};
    // The top clumps by their places: along a curve that visits the ground's cells near to near.
    const std::vector<Clump*>& clumps = scene.Clumps();
    s_->objects.clear();
    s_->world = Box3();
    for (const Clump* c : clumps) {
        s_->objects.push_back(BoundsTree::WorldBounds(*c));
        s_->world.Extend(s_->objects.back());
    }
    auto cell = [&](const Box3& b) {
        const Vector3 size = s_->world.Size(), at = b.Centre() - s_->world.min;
        const auto x = std::uint32_t(std::clamp(at.x / std::max(size.x, 1e-3f), 0.0f, 1.0f) * 65535.0f);
        const auto z = std::uint32_t(std::clamp(at.z / std::max(size.z, 1e-3f), 0.0f, 1.0f) * 65535.0f);
        std::uint64_t code = 0;
        for (int bit = 0; bit < 16; ++bit)
            code |= std::uint64_t((x >> bit) & 1u) << (2 * bit) | std::uint64_t((z >> bit) & 1u) << (2 * bit + 1);
        return code;
    };
    std::vector<int> order(clumps.size());
    std::vector<std::uint64_t> codes(clumps.size());
    for (std::size_t i = 0; i < clumps.size(); ++i) {
        order[i] = int(i);
        codes[i] = cell(s_->objects[i]);
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return codes[std::size_t(a)] < codes[std::size_t(b)]; });
    for (int object : order) {
        walker.object = object;
        walker.Walk(clumps[std::size_t(object)], AffineMatrix::Identity());
    }
    s_->seen.assign(clumps.size(), 0);

    if (!scene.Lights().empty()) {
        s_->light = scene.Lights().front()->GetVector();
        s_->brightness = scene.Lights().front()->Brightness();
    }
    std::vector<float> all;
    std::vector<GLuint> indices;
    for (auto& [key, g] : groups) {
        const Texture* texture = key.first;
        GLuint name = texture ? UploadTexture(texture->Width(), texture->Height(), texture->Texels(), s_->filtering)
                              : UploadTexture(1, 1, {0xFFFFFFFFu}, s_->filtering);
        const GLuint base = GLuint(all.size() / Floats);
        Batch batch{name, key.second, GLsizeiptr(indices.size()), GLsizei(g.indices.size()), {}};
        for (Range r : g.ranges) {
            r.first += batch.first;
            batch.ranges.push_back(r);
        }
        s_->batches.push_back(std::move(batch));
        all.insert(all.end(), g.vertices.begin(), g.vertices.end());
        for (GLuint i : g.indices)
            indices.push_back(base + i);
    }
    glGenVertexArrays(1, &s_->vao);
    glBindVertexArray(s_->vao);
    glGenBuffers(1, &s_->vertices);
    glBindBuffer(GL_ARRAY_BUFFER, s_->vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(all.size() * sizeof(float)), all.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &s_->elements);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s_->elements);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = Floats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(10 * sizeof(float)));

    const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glGenVertexArrays(1, &s_->quadVao);
    glBindVertexArray(s_->quadVao);
    glGenBuffers(1, &s_->quad);
    glBindBuffer(GL_ARRAY_BUFFER, s_->quad);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    if (const Raster* b = camera.Backdrop())
    {
        s_->backdrop = UploadTexture(b->Width(), b->Height(), b->Pixels(), TextureFiltering::Nearest);
        if (s_->filtering != TextureFiltering::Nearest) { // ours scales the backdrop linearly, without levels
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        }
    }
}

void MesaRenderer::DrawFrame(const Camera& camera)
{
    MakeCurrent();
    const Rgb& sky = camera.BackgroundColour();
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const float w = float(s_->width), h = float(s_->height);

    if (s_->backdrop) {
        // The backdrop band across the image, its texture shifted by the offset and repeating.
        const Raster& b = *camera.Backdrop();
        // Its place is in viewport pixels; the image may hold finer ones.
        const Viewport& place = camera.BackdropViewport();
        const float ratio = camera.PixelRatio();
        const Viewport bv{int(std::lround(place.x * ratio)), int(std::lround(place.y * ratio)),
                          int(std::lround(place.width * ratio)), int(std::lround(place.height * ratio))};
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glUseProgram(s_->backdropProgram);
        glUniform4f(glGetUniformLocation(s_->backdropProgram, "place"), 2 * bv.x / w - 1, 1 - 2 * bv.y / h,
                    2 * (bv.x + bv.width) / w - 1, 1 - 2 * (bv.y + bv.height) / h);
        float u0 = -float(camera.BackdropOffsetX()) / float(b.Width());
        glUniform4f(glGetUniformLocation(s_->backdropProgram, "area"), u0, 0,
                    u0 + float(place.width) / float(b.Width()), float(place.height) / float(b.Height()));
        glBindTexture(GL_TEXTURE_2D, s_->backdrop);
        glBindVertexArray(s_->quadVao);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }

    // World to clip: camera axes (right, up, look), then the view window and the near and far planes.
    const Vector3 r = camera.LookRight(), u = camera.LookUp(), l = camera.LookAt(), p = camera.Position();
    // The far plane just beyond the scene's furthest corner, so that the depth keeps its precision.
    float reach = 0.0f;
    for (int k = 0; k < 8 && !s_->world.IsEmpty(); ++k) {
        const Vector3 c{k & 1 ? s_->world.max.x : s_->world.min.x, k & 2 ? s_->world.max.y : s_->world.min.y,
                        k & 4 ? s_->world.max.z : s_->world.min.z};
        reach = std::max(reach, (c - p).Length());
    }
    const float n = camera.NearClip(), f = std::max(reach * 1.01f + 1.0f, 2.0f * n);
    const float sx = 1.0f / camera.ViewWindowWidth(), sy = 1.0f / camera.ViewWindowHeight();
    const float a = (f + n) / (f - n), bz = -2 * f * n / (f - n);
    // Column-major 4 x 4: rows are (sx r, -sx r.p), (sy u, ...), (a l, a(-l.p) + bz), (l, -l.p).
    const float rows[4][4] = {{sx * r.x, sx * r.y, sx * r.z, -sx * r.Dot(p)},
                              {sy * u.x, sy * u.y, sy * u.z, -sy * u.Dot(p)},
                              {a * l.x, a * l.y, a * l.z, -a * l.Dot(p) + bz},
                              {l.x, l.y, l.z, -l.Dot(p)}};
    float m[16];
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 4; ++k)
            m[c * 4 + k] = rows[k][c];
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glUseProgram(s_->program);
    glUniformMatrix4fv(glGetUniformLocation(s_->program, "viewProjection"), 1, GL_FALSE, m);
    const Vector3 toward = -s_->light;
    glUniform3f(glGetUniformLocation(s_->program, "toLight"), toward.x, toward.y, toward.z);
    glUniform1f(glGetUniformLocation(s_->program, "brightness"), s_->brightness);
    glBindVertexArray(s_->vao);
    // Its own culling: the top clumps whose bounds meet the view, and for each batch one call for each
    // run of their ranges that lie end to end.
    const AffineMatrix view = camera.ViewMatrix();
    const double wx = camera.ViewWindowWidth() * (1.0 + Frustum::Margin), wy = camera.ViewWindowHeight() * (1.0 + Frustum::Margin);
    const Frustum frustum = Frustum::Of(view, n, f, -wx, wx, -wy, wy);
    for (std::size_t i = 0; i < s_->objects.size(); ++i)
        s_->seen[i] = !s_->objects[i].IsEmpty() && frustum.Classify(s_->objects[i]) != Frustum::All;
    for (const Batch& batch : s_->batches) {
        if (batch.twoSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        auto draw = [](GLsizeiptr first, GLsizeiptr count) {
            if (count > 0)
                glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                               reinterpret_cast<const void*>(first * GLsizeiptr(sizeof(GLuint))));
        };
        GLsizeiptr runFirst = 0, runCount = 0;
        for (const Range& range : batch.ranges) {
            if (!s_->seen[std::size_t(range.object)])
                continue;
            if (runCount > 0 && runFirst + runCount == range.first) {
                runCount += range.count;
                continue;
            }
            draw(runFirst, runCount);
            runFirst = range.first;
            runCount = range.count;
        }
        draw(runFirst, runCount);
    }
    glFinish();
}

std::vector<unsigned> MesaRenderer::ReadPixels()
{
    MakeCurrent();
    std::vector<unsigned char> rgba(std::size_t(s_->width) * std::size_t(s_->height) * 4);
    glReadPixels(0, 0, s_->width, s_->height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<unsigned> out(std::size_t(s_->width) * std::size_t(s_->height));
    for (int y = 0; y < s_->height; ++y)
        for (int x = 0; x < s_->width; ++x) {
            const unsigned char* q = &rgba[(std::size_t(s_->height - 1 - y) * std::size_t(s_->width) + std::size_t(x)) * 4];
            out[std::size_t(y) * std::size_t(s_->width) + std::size_t(x)] = 0xFF000000u | unsigned(q[0]) << 16 | unsigned(q[1]) << 8 | q[2];
        }
    return out;
}

double MesaRenderer::DifferingPercent(Camera& camera)
{
    const std::vector<unsigned> theirs = ReadPixels();
    const Raster& ours = camera.Image();
    const int w = std::min(camera.ImageWidth(), s_->width), h = std::min(camera.ImageHeight(), s_->height);
    long differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t a = ours.Pixel(x, y), b = theirs[std::size_t(y) * std::size_t(s_->width) + std::size_t(x)];
            for (int shift : {0, 8, 16})
                if (std::abs(int((a >> shift) & 255u) - int((b >> shift) & 255u)) > PixelTolerance) {
                    ++differing;
                    break;
                }
        }
    return 100.0 * double(differing) / double(std::max(1, w * h));
}
