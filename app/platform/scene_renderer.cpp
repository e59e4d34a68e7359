/*
 * Draws a frame of the 3D scene: it clears, gathers what is to be seen, brings the shadow map up
 * to date, then draws opaque things, see-through things and sparkles. Still renderers are merged
 * into a batch that is kept until the draw set reports a change; moving ones and particles pass
 * through the instance stream every frame. Run counts taken between the adding steps become the
 * limits of the later draw passes, so gathering and drawing must keep the same order. The still
 * part of the shadow map also lives on between frames.
 */
#include "app/platform/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"

namespace cupslide {
namespace {

// The normal goes through the inverse transpose of the model's turn-and-scale, which for a
// placement without shear is the matrix itself with each column divided by its squared length.
// The merged board (uMerged) is in world space already.
const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uWorldToShadow;
uniform bool uMerged;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uEye;
uniform float uGlow;
out vec3 vShade;   // the colour in shade
out vec3 vLight;   // what full light adds to it
out float vAlpha;
out vec3 vShadow;  // where the point lies in the shadow map
void main() {
    vec4 world = vec4(aPosition, 1.0);
    vec3 n = aNormal;
    if (!uMerged) {
        mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
        mat3 m = mat3(model);
        vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
        n = normalize(m * (aNormal / scale2));
        world = model * world;
    }
    // Soft sky-and-ground ambient, diffuse light of which a quarter reaches the shade, and a
    // little Blinn specular in full light only.
    vec3 ambient = mix(vec3(0.30, 0.26, 0.24), vec3(0.62, 0.60, 0.58), n.y * 0.5 + 0.5);
    float diffuse = max(dot(n, uToLight), 0.0) * 0.55;
    vec3 h = normalize(uToLight + normalize(uEye - world.xyz));
    float specular = pow(max(dot(n, h), 0.0), 48.0) * 0.18;
    vec3 shade = aColor.rgb * (ambient + uLightColor * diffuse * 0.25);
    vec3 full = aColor.rgb * (ambient + uLightColor * diffuse) + uLightColor * specular;
    // Sparkles glow in their own colour rather than taking the light.
    vShade = mix(shade, aColor.rgb, uGlow);
    vLight = mix(full, aColor.rgb, uGlow) - vShade;
    vAlpha = aColor.a;
    vShadow = (uWorldToShadow * vec4(world.xyz + n * 0.02, 1.0)).xyz;
    gl_Position = uViewProjection * world;
}
)";

// Lighting is worked out at the vertices (the faces drawn are flat or small); a pixel only
// looks up how much of the light reaches it.
const char* kFragment = R"(
in vec3 vShade;
in vec3 vLight;
in float vAlpha;
in vec3 vShadow;
uniform sampler2DShadow uShadow;
out vec4 fragColor;
// How much of the light reaches this point: 1 in full light, 0 in shade; the filtered lookup
// blends across a texel, which softens the shadow's edge.
float Lit() {
    if (any(lessThan(vShadow, vec3(0.0))) || any(greaterThan(vShadow, vec3(1.0)))) return 1.0;
    return texture(uShadow, vec3(vShadow.xy, vShadow.z - 0.002));
}
void main() {
    fragColor = vec4(min(vShade + vLight * Lit(), vec3(1.0)), vAlpha);
}
)";

// Fractions are cut off just as OnScreen cuts the view's edges, so both mean the same pixels.
void SetViewport(const engine::Rect& view) {
    glViewport(static_cast<GLint>(view.x), static_cast<GLint>(view.y),
               static_cast<GLsizei>(view.width), static_cast<GLsizei>(view.height));
}

// Whether a world box lies wholly outside the view of `viewProjection` (all its corners beyond
// one side of the view's box).
bool OutOfView(const glm::mat4& viewProjection, const engine::Bounds& b) {
    // One counter for each side of the view's box, in pairs of low and high for x, y and z.
    int outside[6] = {};
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 e = b.extents;
        // Bits 0, 1 and 2 of the corner number choose the sign on x, y and z: corner 5 is +x, -y,
        // +z.
        const glm::vec4 p = viewProjection * glm::vec4(b.center.x + ((corner & 1) ? e.x : -e.x),
                                                       b.center.y + ((corner & 2) ? e.y : -e.y),
                                                       b.center.z + ((corner & 4) ? e.z : -e.z), 1.0f);
        for (int axis = 0; axis < 3; ++axis) {
            // A point is inside when it lies between -w and w. Comparing without dividing by w
            // keeps the test right for corners behind the eye.
            outside[axis * 2] += p[axis] < -p.w;
            outside[axis * 2 + 1] += p[axis] > p.w;
        }
    }
    // All eight corners must be beyond the same side. A box that passes diagonally by a corner of
    // the view can be kept although it is not visible, which costs a draw but loses nothing from
    // the picture.
    for (int side : outside)
        if (side == 8) return true;
    return false;
}

// The screen rectangle around a world box seen through `viewProjection` in `view`, a pixel
// wider on every side; all of `view` when part of the box lies behind the eye.
PixelRect OnScreen(const glm::mat4& viewProjection, const engine::Rect& view, const engine::Bounds& b) {
    // Starts inside out at the view's limits, so that the corners open it up; whatever reaches
    // beyond the limits is clamped further down.
    float x0 = 1.0f, y0 = 1.0f, x1 = -1.0f, y1 = -1.0f;
    bool behind = false;
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 e = b.extents;
        const glm::vec4 p = viewProjection * glm::vec4(b.center.x + ((corner & 1) ? e.x : -e.x),
                                                       b.center.y + ((corner & 2) ? e.y : -e.y),
                                                       b.center.z + ((corner & 4) ? e.z : -e.z), 1.0f);
        // Dividing by a w near or below zero would throw the corner far off or mirror it, so no
        // tight rectangle can be had from this box.
        if (p.w <= 1e-4f) {
            behind = true;
            break;
        }
        x0 = std::min(x0, p.x / p.w), x1 = std::max(x1, p.x / p.w);
        y0 = std::min(y0, p.y / p.w), y1 = std::max(y1, p.y / p.w);
    }
    if (behind) x0 = y0 = -1.0f, x1 = y1 = 1.0f;
    // Maps -1 to 1 onto the view's pixels: 0 in a view 800 wide that starts at 100 gives 100 + 0.5
    // * 800 = 500.
    const auto px = [&](float ndc, float origin, float size) {
        return origin + (std::clamp(ndc, -1.0f, 1.0f) * 0.5f + 0.5f) * size;
    };
    const int left = static_cast<int>(std::floor(px(x0, view.x, view.width))) - 1;
    const int bottom = static_cast<int>(std::floor(px(y0, view.y, view.height))) - 1;
    const int right = static_cast<int>(std::ceil(px(x1, view.x, view.width))) + 1;
    const int top = static_cast<int>(std::ceil(px(y1, view.y, view.height))) + 1;
    const int vx = static_cast<int>(view.x), vy = static_cast<int>(view.y);
    const int vr = vx + static_cast<int>(view.width), vt = vy + static_cast<int>(view.height);
    PixelRect r;
    // The added pixel must not reach past the view, so the edges are cut back to it. Sizes stop at
    // 0 when nothing overlaps.
    r.x = std::max(left, vx);
    r.y = std::max(bottom, vy);
    r.width = std::max(0, std::min(right, vr) - r.x);
    r.height = std::max(0, std::min(top, vt) - r.y);
    return r;
}

// `any` tells whether `into` holds a box yet. Without it the first box would be joined with the
// default bounds, which describe nothing in the scene.
void Grow(engine::Bounds& into, bool& any, const engine::Bounds& b) {
    if (any) {
        into.Encapsulate(b);
    } else {
        into = b;
        any = true;
    }
}

}  // namespace

SceneRenderer::SceneRenderer() : program_(kVertex, kFragment) {}

// Adds the visible moving renderers to the stream, opaque ones first, and returns how many runs
// there were before the see-through ones followed. The stream must have been cleared.
// `opaqueBounds` and `anyOpaque` are only added to, so the caller sets their starting values.
std::size_t SceneRenderer::StreamMoving(const glm::mat4& viewProjection, engine::Vector3 eye,
                                        engine::Bounds& opaqueBounds, bool& anyOpaque) {
    struct Item {
        engine::Renderer* renderer;
        const GpuMesh* gpu;
        float distance;
    };
    std::vector<Item> opaque, clear;
    for (engine::Renderer* r : set_.moving()) {
        if (!r->mesh()) continue;
        const engine::Bounds bounds = r->bounds();
        if (OutOfView(viewProjection, bounds)) continue;
        // Map entries stay in place when others are added, so this address can be kept for the
        // frame; Draw has swept the buffers before coming here.
        const GpuMesh& gpu = meshes_.Get(r->mesh());
        bool seeThrough = false;
        // One material below full alpha makes the whole renderer see-through, with all its
        // sub-meshes. Missing materials count as opaque.
        for (const auto& m : r->sharedMaterials()) seeThrough |= m && m->color().a < 0.999f;
        if (seeThrough) {
            clear.push_back({r, &gpu, engine::Vector3::Distance(eye, r->transform()->position())});
        } else {
            opaque.push_back({r, &gpu, 0.0f});
            Grow(opaqueBounds, anyOpaque, bounds);
        }
    }
    // Opaque ones by mesh, so that each part of a mesh is one run of instances.
    std::sort(opaque.begin(), opaque.end(),
              [](const Item& a, const Item& b) { return a.gpu < b.gpu; });
    // Takes one group of equal meshes at a time, with sub-meshes in the outer loop and copies in
    // the inner: three copies of a two-part mesh need 2 runs of 3 rather than 6 runs of 1.
    for (std::size_t first = 0; first < opaque.size();) {
        std::size_t last = first;
        while (last < opaque.size() && opaque[last].gpu == opaque[first].gpu) ++last;
        const GpuMesh& gpu = *opaque[first].gpu;
        for (int s = 0; s < static_cast<int>(gpu.subMeshes.size()); ++s)
            for (std::size_t i = first; i < last; ++i)
                stream_.Add(gpu, s, opaque[i].renderer->transform()->localToWorldMatrix(),
                            MaterialColor(opaque[i].renderer->sharedMaterials(), s));
        first = last;
    }
    const std::size_t seeThroughRuns = stream_.runs();
    // Farthest first, since blending needs what lies behind to be drawn already. Being stable, the
    // sort leaves equally distant things in their incoming order, so they do not swap places by
    // chance.
    std::stable_sort(clear.begin(), clear.end(),
                     [](const Item& a, const Item& b) { return a.distance > b.distance; });
    // Here the item is the outer loop: grouping by sub-mesh as above would save draw calls but
    // destroy the order by distance.
    for (const Item& item : clear)
        for (int s = 0; s < static_cast<int>(item.gpu->subMeshes.size()); ++s)
            stream_.Add(*item.gpu, s, item.renderer->transform()->localToWorldMatrix(),
                        MaterialColor(item.renderer->sharedMaterials(), s));
    return seeThroughRuns;
}

void SceneRenderer::StreamParticles() {
    // The static pointer keeps the cube alive between frames, so Sweep does not discard its GPU
    // copy.
    static const std::shared_ptr<engine::Mesh> cube = engine::Mesh::Primitive("Cube");
    const GpuMesh& gpu = meshes_.Get(cube);
    for (const ParticleSprite& s : particles_.Sprites()) {
        // This puts the size on the whole diagonal, the last element included; replacing the last
        // column sets the position and brings that element back to 1.
        glm::mat4 model(s.size);
        model[3] = glm::vec4(s.position.x, s.position.y, s.position.z, 1.0f);
        stream_.Add(gpu, 0, model, s.color);
    }
}

void SceneRenderer::Draw(int screenWidth, int screenHeight) {
    // Reset ahead of the early return, so a frame without a camera reports no draws and an empty
    // covered area.
    counts_ = {};
    covered_ = {};
    glViewport(0, 0, screenWidth, screenHeight);
    engine::Camera* camera = engine::Camera::main();
    const engine::Color bg = camera ? camera->backgroundColor() : engine::Color::black();
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    // glClear leaves the depth buffer alone while depth writes are off, so they are switched on
    // first.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Must come before this frame's first Get, as it frees copies that GpuMesh pointers could
    // refer to.
    meshes_.Sweep();
    const DrawSet::Frame change = set_.Follow();
    if (!camera) return;

    // The scene's first directional light; a soft light from above when it has none.
    engine::Vector3 toLight = engine::Vector3(0.3f, 1.0f, -0.4f).normalized();
    engine::Color lightColor = engine::Color::white() * 0.8f;
    for (const engine::Light* light : engine::Light::enabledLights())
        if (light->type == engine::LightType::Directional) {
            // A light shines along its forward axis, while the shading needs the direction from
            // the surface to the light, hence the minus.
            toLight = (-light->transform()->forward()).normalized();
            lightColor = light->color * light->intensity;
            break;
        }
    const engine::Vector3 eye = camera->transform()->position();
    // `batchBuilt_` forces the first build even if no change is reported.
    if (change.stillChanged || !batchBuilt_) {
        batch_.Build(set_.still());
        batchBuilt_ = true;
    }

    std::vector<engine::ParticleSystem*> effects;
    for (engine::ParticleSystem* p : engine::ParticleSystem::playingEffects())
        if (p->isActiveAndEnabled()) effects.push_back(p);
    // Every Draw with a camera moves the particles on, so drawing twice in one frame would move
    // them twice.
    particles_.Advance(effects, engine::Time::deltaTime());

    stream_.Clear();
    engine::Bounds moving;
    bool movingOpaque = false;
    const glm::mat4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
    const std::size_t seeThrough = StreamMoving(viewProjection, eye, moving, movingOpaque);
    const std::size_t particles = stream_.runs();
    StreamParticles();
    // Everything has to be added by now: the shadow pass and the colour passes below all read from
    // this one upload.
    stream_.Upload();
    {
        // Joins the batch with the opaque movers. `covered_` stays empty when there are neither.
        engine::Bounds drawn = batch_.bounds();
        bool any = !batch_.empty();
        if (movingOpaque) Grow(drawn, any, moving);
        // See-through things and sparkles are soft already: the smoothing need not reach them.
        if (any) covered_ = OnScreen(viewProjection, camera->pixelRect(), drawn);
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glCullFace(GL_BACK);
    // The light's view (glm's right-handed look-at) mirrors ours: fronts wind the other way.
    glFrontFace(GL_CCW);
    glEnable(GL_CULL_FACE);
    // Only the light's direction is compared, because its colour and strength do not change where
    // shadows fall.
    const bool redrawStill = change.stillChanged || !shadowValid_ || toLight != shadowLight_;
    if (redrawStill && (movingOpaque || !batch_.empty())) {
        // An empty batch has no bounds to fit the light's view around, so the movers' bounds are
        // used; the condition above makes sure that one of the two exists.
        shadow_.BeginStill(batch_.empty() ? moving : batch_.bounds(), toLight);
        batch_.Draw();
        counts_.drawCalls += batch_.empty() ? 0 : 1;
        counts_.triangles += batch_.triangles();
        shadow_.End();
        shadowValid_ = true;
        shadowLight_ = toLight;
    }
    if (!movingOpaque) {
        shadow_.UseStill();
    } else if (change.anyChange || redrawStill) {
        shadow_.BeginMoving();
        counts_.drawCalls += stream_.Draw(0, seeThrough, counts_.triangles);
        shadow_.End();
    }

    // Set after the shadow passes, so that the colour passes fill the camera's rectangle and not
    // the whole screen set for the clear.
    SetViewport(camera->pixelRect());
    glFrontFace(GL_CW);  // our triangles wind clockwise seen from the front
    program_.Use();
    glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniform3f(program_.Uniform("uToLight"), toLight.x, toLight.y, toLight.z);
    glUniform3f(program_.Uniform("uLightColor"), lightColor.r, lightColor.g, lightColor.b);
    glUniform3f(program_.Uniform("uEye"), eye.x, eye.y, eye.z);
    glUniformMatrix4fv(program_.Uniform("uWorldToShadow"), 1, GL_FALSE,
                       glm::value_ptr(shadow_.worldToShadow()));
    // A sampler uniform takes the number of a texture unit, not a texture's name; 1 stands for
    // GL_TEXTURE1, bound just below.
    glUniform1i(program_.Uniform("uShadow"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadow_.texture());
    // Back to unit 0, so that a later texture bind does not replace the shadow map on unit 1.
    glActiveTexture(GL_TEXTURE0);
    glUniform1f(program_.Uniform("uGlow"), 0.0f);

    // Drawing the movers' shadows may have ended on an open mesh, which leaves culling off.
    glEnable(GL_CULL_FACE);
    const GLint mergedAt = program_.Uniform("uMerged");
    glUniform1i(mergedAt, 1);
    batch_.Draw();
    // Has to be 0 again before the stream is drawn, or the shader would ignore the instances'
    // matrices and pile them up around the origin.
    glUniform1i(mergedAt, 0);
    counts_.drawCalls += batch_.empty() ? 0 : 1;
    counts_.triangles += batch_.triangles();
    counts_.drawCalls += stream_.Draw(0, seeThrough, counts_.triangles);

    glEnable(GL_BLEND);
    // The new colour is weighted by its alpha: at 0.25 a quarter comes from the new surface and
    // three quarters from what is already there, so opaque things must be drawn before this.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested, so opaque things hide what is behind them, but no longer written, so
    // one see-through surface does not block another drawn later.
    glDepthMask(GL_FALSE);
    counts_.drawCalls += stream_.Draw(seeThrough, particles, counts_.triangles);
    // Sparkles glow in their own colour rather than taking the light.
    glUniform1f(program_.Uniform("uGlow"), 1.0f);
    counts_.drawCalls += stream_.Draw(particles, stream_.runs(), counts_.triangles);
    glUniform1f(program_.Uniform("uGlow"), 0.0f);

    // Leaves blending, culling and depth testing off and depth writes on, whichever passes ran
    // last, so that the next drawing code starts from a known state.
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace cupslide
