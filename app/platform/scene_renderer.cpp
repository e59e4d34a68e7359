#include "app/platform/scene_renderer.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"

namespace cupslide {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProjection * world;
}
)";

const char* kFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uEye;
uniform float uGlow;
uniform mat4 uWorldToShadow;
uniform sampler2DShadow uShadow;
out vec4 fragColor;
// How much of the light reaches this point: 1 in full light, 0 in shade, soft at the edges.
float Lit(vec3 n) {
    vec4 s = uWorldToShadow * vec4(vWorld + n * 0.02, 1.0);
    vec3 p = s.xyz / s.w;
    if (p.z >= 1.0) return 1.0;
    vec2 texel = 1.0 / vec2(textureSize(uShadow, 0));
    float sum = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            sum += texture(uShadow, vec3(p.xy + vec2(x, y) * texel * 1.5, p.z - 0.0015));
    return sum / 9.0;
}
void main() {
    vec3 n = normalize(vNormal);
    vec3 sky = vec3(0.62, 0.60, 0.58);
    vec3 ground = vec3(0.30, 0.26, 0.24);
    vec3 ambient = mix(ground, sky, n.y * 0.5 + 0.5);
    float light = Lit(n);
    float diffuse = max(dot(n, uToLight), 0.0) * mix(0.25, 1.0, light);
    vec3 h = normalize(uToLight + normalize(uEye - vWorld));
    float specular = pow(max(dot(n, h), 0.0), 48.0) * 0.18 * step(0.0, diffuse) * light;
    vec3 lit = uColor.rgb * (ambient + uLightColor * diffuse * 0.55) + uLightColor * specular;
    fragColor = vec4(mix(min(lit, vec3(1.0)), uColor.rgb, uGlow), uColor.a);
}
)";

bool Transparent(const engine::Renderer& r) {
    for (const auto& m : r.sharedMaterials())
        if (m && m->color().a < 0.999f) return true;
    return false;
}

}  // namespace

SceneRenderer::SceneRenderer() : program_(kVertex, kFragment) {}

void SceneRenderer::Draw(int screenWidth, int screenHeight) {
    glViewport(0, 0, screenWidth, screenHeight);
    engine::Camera* camera = engine::Camera::main();
    const engine::Color bg = camera ? camera->backgroundColor() : engine::Color::black();
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    meshes_.Sweep();
    if (!camera) return;

    const engine::Rect view = camera->pixelRect();
    glViewport(static_cast<GLint>(view.x), static_cast<GLint>(view.y),
               static_cast<GLsizei>(view.width), static_cast<GLsizei>(view.height));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    glEnable(GL_MULTISAMPLE);

    // The scene's first directional light; a soft light from above when it has none.
    engine::Vector3 toLight = engine::Vector3(0.3f, 1.0f, -0.4f).normalized();
    engine::Color lightColor = engine::Color::white() * 0.8f;
    const engine::Vector3 eye = camera->transform()->position();
    std::vector<DrawItem> items;
    std::vector<engine::ParticleSystem*> effects;
    bool lightFound = false;
    for (engine::GameObject* root : engine::Engine::scene().GetRootGameObjects()) {
        if (!lightFound)
            for (const engine::Light* light : root->GetComponentsInChildren<engine::Light>())
                if (light->enabled() && light->type == engine::LightType::Directional) {
                    toLight = (-light->transform()->forward()).normalized();
                    lightColor = light->color * light->intensity;
                    lightFound = true;
                    break;
                }
        for (engine::Renderer* r : root->GetComponentsInChildren<engine::Renderer>()) {
            if (!r->enabled() || !r->mesh()) continue;
            const float d = engine::Vector3::Distance(eye, r->transform()->position());
            items.push_back({r, d, Transparent(*r)});
        }
        for (engine::ParticleSystem* p : root->GetComponentsInChildren<engine::ParticleSystem>())
            if (p->enabled() && p->isPlaying()) effects.push_back(p);
    }
    particles_.Advance(effects, engine::Time::deltaTime());
    // Opaque first, then the see-through ones from far to near.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.transparent != b.transparent) return !a.transparent;
        return a.transparent && a.distance > b.distance;
    });

    DrawShadows(*camera, toLight, items);
    glViewport(static_cast<GLint>(view.x), static_cast<GLint>(view.y),
               static_cast<GLsizei>(view.width), static_cast<GLsizei>(view.height));

    program_.Use();
    const glm::mat4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
    glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniform3f(program_.Uniform("uToLight"), toLight.x, toLight.y, toLight.z);
    glUniform3f(program_.Uniform("uLightColor"), lightColor.r, lightColor.g, lightColor.b);
    glUniform3f(program_.Uniform("uEye"), eye.x, eye.y, eye.z);
    glUniformMatrix4fv(program_.Uniform("uWorldToShadow"), 1, GL_FALSE,
                       glm::value_ptr(shadow_.worldToShadow()));
    glUniform1i(program_.Uniform("uShadow"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadow_.texture());
    glActiveTexture(GL_TEXTURE0);
    glUniform1f(program_.Uniform("uGlow"), 0.0f);
    const GLint modelAt = program_.Uniform("uModel");
    const GLint normalAt = program_.Uniform("uNormalMatrix");
    const GLint colorAt = program_.Uniform("uColor");

    for (const DrawItem& item : items) {
        if (item.transparent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        const glm::mat4& model = item.renderer->transform()->localToWorldMatrix();
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix4fv(modelAt, 1, GL_FALSE, glm::value_ptr(model));
        glUniformMatrix3fv(normalAt, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        const GpuMesh& gpu = meshes_.Get(item.renderer->mesh());
        const auto& materials = item.renderer->sharedMaterials();
        glBindVertexArray(gpu.vao);
        for (std::size_t s = 0; s < gpu.subMeshes.size(); ++s) {
            // A sub-mesh past the material list takes the last material.
            const auto& m =
                materials.empty() ? nullptr : materials[std::min(s, materials.size() - 1)];
            const engine::Color c = m ? m->color() : engine::Color(1.0f, 0.0f, 1.0f);
            glUniform4f(colorAt, c.r, c.g, c.b, c.a);
            glDrawElements(GL_TRIANGLES, gpu.subMeshes[s].count, GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(gpu.subMeshes[s].offset));
        }
    }
    DrawParticles();
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::DrawShadows(const engine::Camera& camera, engine::Vector3 toLight,
                                const std::vector<DrawItem>& items) {
    shadow_.Begin(camera, toLight);
    for (const DrawItem& item : items) {
        if (item.transparent) continue;
        shadow_.SetModel(item.renderer->transform()->localToWorldMatrix());
        const GpuMesh& gpu = meshes_.Get(item.renderer->mesh());
        glBindVertexArray(gpu.vao);
        for (const GpuMesh::Range& range : gpu.subMeshes)
            glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(range.offset));
    }
    glBindVertexArray(0);
    shadow_.End();
}

void SceneRenderer::DrawParticles() {
    const auto sprites = particles_.Sprites();
    if (sprites.empty()) return;
    static const std::shared_ptr<engine::Mesh> cube = engine::Mesh::Primitive("Cube");
    if (!cube) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    const GpuMesh& gpu = meshes_.Get(cube);
    glBindVertexArray(gpu.vao);
    const glm::mat3 identity(1.0f);
    glUniformMatrix3fv(program_.Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(identity));
    // Sparkles glow in their own colour rather than taking the light.
    glUniform1f(program_.Uniform("uGlow"), 1.0f);
    const GLint modelAt = program_.Uniform("uModel");
    const GLint colorAt = program_.Uniform("uColor");
    for (const ParticleSprite& s : sprites) {
        glm::mat4 model(s.size);
        model[3] = glm::vec4(s.position.x, s.position.y, s.position.z, 1.0f);
        glUniformMatrix4fv(modelAt, 1, GL_FALSE, glm::value_ptr(model));
        glUniform4f(colorAt, s.color.r, s.color.g, s.color.b, s.color.a);
        for (const GpuMesh::Range& range : gpu.subMeshes)
            glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(range.offset));
    }
    glUniform1f(program_.Uniform("uGlow"), 0.0f);
}

}  // namespace cupslide
