/*
 * Gathers matrices and packed colours into one array, copies it into a single GL buffer and draws
 * slices of it with instanced calls. A frame goes Clear, Add, Upload, Draw, and Draw may be called
 * several times over different runs. Runs index the shared array, so the order of the Add calls
 * fixes both the grouping and the drawing order. They hold plain pointers to the meshes, which
 * must stay alive and in place until the last Draw.
 */
#include "app/platform/instance_stream.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/material.h"

namespace cupslide {

engine::Color MaterialColor(const std::vector<std::shared_ptr<engine::Material>>& materials,
                            int subMesh) {
    if (materials.empty()) return engine::Color(1.0f, 0.0f, 1.0f);
    // With two materials, sub-mesh 5 uses slot 1. The list is known not to be empty here, so
    // size() - 1 cannot wrap around.
    const auto& m = materials[std::min(static_cast<std::size_t>(subMesh), materials.size() - 1)];
    return m ? m->color() : engine::Color(1.0f, 0.0f, 1.0f);
}

std::array<std::uint8_t, 4> PackedColor(engine::Color c) {
    const auto byte = [](float v) {
        // The clamp comes before the cast because converting an out-of-range float to a byte is
        // undefined. Adding 0.5 rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128.
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void SetIdentityModel() {
    glVertexAttrib4f(kModelAttribute + 0, 1, 0, 0, 0);
    glVertexAttrib4f(kModelAttribute + 1, 0, 1, 0, 0);
    glVertexAttrib4f(kModelAttribute + 2, 0, 0, 1, 0);
    glVertexAttrib4f(kModelAttribute + 3, 0, 0, 0, 1);
}

InstanceStream::InstanceStream() {
    glGenBuffers(1, &buffer_);
}

InstanceStream::~InstanceStream() {
    glDeleteBuffers(1, &buffer_);
}

void InstanceStream::Clear() {
    instances_.clear();
    runs_.clear();
}

void InstanceStream::Add(const GpuMesh& mesh, int subMesh, const glm::mat4& model,
                         engine::Color color) {
    // Only the last run is looked at, so adding A, A, B, A makes three runs, not two.
    if (runs_.empty() || runs_.back().mesh != &mesh || runs_.back().subMesh != subMesh)
        runs_.push_back({&mesh, subMesh, instances_.size(), 0});
    ++runs_.back().count;
    Instance& i = instances_.emplace_back();
    // glm stores a matrix column by column, which is the layout Draw's four attribute pointers
    // read.
    std::memcpy(i.model, glm::value_ptr(model), sizeof i.model);
    const auto c = PackedColor(color);
    std::copy(c.begin(), c.end(), i.color);
}

void InstanceStream::Upload() {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // A fresh store each frame, so the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                 instances_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

int InstanceStream::Draw(std::size_t first, std::size_t last, long long& triangles) const {
    int calls = 0;
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    for (std::size_t r = first; r < last && r < runs_.size(); ++r) {
        const Run& run = runs_[r];
        const GpuMesh::Range& range = run.mesh->subMeshes[static_cast<std::size_t>(run.subMesh)];
        glBindVertexArray(run.mesh->vao);
        // Culling is left as the last run set it, so a caller that needs a certain state must set
        // it again after Draw.
        if (run.mesh->closed)
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
        // glDrawElementsInstanced takes no first instance, so the run's start goes into the
        // attribute pointers instead: an Instance is 68 bytes, so a run starting at instance 10
        // has base 680. The pointers are recorded in the mesh's own vertex array and are therefore
        // set anew for each run.
        const std::size_t base = run.first * sizeof(Instance);
        for (GLuint c = 0; c < 4; ++c) {
            glEnableVertexAttribArray(kModelAttribute + c);
            glVertexAttribPointer(kModelAttribute + c, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  reinterpret_cast<const void*>(base + c * 4 * sizeof(float)));
            // A divisor of 1 moves the attribute on once per instance rather than once per vertex.
            glVertexAttribDivisor(kModelAttribute + c, 1);
        }
        glEnableVertexAttribArray(kColorAttribute);
        glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Instance),
                              reinterpret_cast<const void*>(base + offsetof(Instance, color)));
        glVertexAttribDivisor(kColorAttribute, 1);
        glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(range.offset),
                                static_cast<GLsizei>(run.count));
        ++calls;
        triangles += static_cast<long long>(range.count / 3) * static_cast<long long>(run.count);
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return calls;
}

}  // namespace cupslide
