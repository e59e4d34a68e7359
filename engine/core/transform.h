#pragma once

#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

// Placement of a GameObject and its place in the tree. Local values are stored; world values
// are derived through the parent chain and cached until something above changes.
class Transform final : public Component {
    ENGINE_COMPONENT(Transform)
public:
    Vector3 localPosition() const { return localPosition_; }
    void localPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void localRotation(Quaternion q);
    Vector3 localScale() const { return localScale_; }
    void localScale(Vector3 s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void localEulerAngles(Vector3 degrees) { localRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const;
    void position(Vector3 p);
    Quaternion rotation() const;
    void rotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void eulerAngles(Vector3 degrees) { rotation(Quaternion::Euler(degrees)); }
    // World scale, as the product of the scales up the chain (exact without skew).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const;
    void Translate(Vector3 delta) { position(position() + delta); }
    void Rotate(Vector3 eulerDegrees) { localRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }
    void LookAt(Vector3 worldPoint, Vector3 up = Vector3::up());

    // --- tree ---
    Transform* parent() const { return parent_; }
    // With worldPositionStays the object keeps its world placement; otherwise its local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    // Throws std::out_of_range for an index outside [0, childCount).
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // Descendant by slash path of names ("Border/L"), or null.
    Transform* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class Scene;
    void MarkDirty();
    std::vector<Transform*>& siblings();

    Vector3 localPosition_{};
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable glm::mat4 localToWorld_{1.0f};
    mutable Quaternion worldRotation_ = Quaternion::identity();
    mutable bool dirty_ = true;
};

}  // namespace engine
