/*
 * Stores placement relative to the parent and works out world values on demand. Local setters mark
 * the node and its subtree stale; the next world read rebuilds matrix and rotation together, going
 * up the parents as far as needed. World setters convert into the parent's space and then use the
 * local setters. Tree edits reorder the parent's child list, or the scene's root list for a node
 * without a parent, and then notify the scene.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/scene.h"
#include "engine/math/matrix.h"

namespace engine {

void Transform::localPosition(Vector3 p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::localRotation(Quaternion q) {
    localRotation_ = q.normalized();
    MarkDirty();
}
void Transform::localScale(Vector3 s) {
    localScale_ = s;
    MarkDirty();
}

// Watching components are told when a node turns from fresh to stale, so several moves with no
// world read between them give one call.
void Transform::MarkDirty() {
    if (dirty_) return;  // a stale node's whole subtree is already stale
    dirty_ = true;
    for (const auto& c : gameObject()->components())
        if (c->watchesTransform_) c->OnTransformChanged();
    for (Transform* child : children_) child->MarkDirty();
}

// Refreshing a node refreshes its parents first, so a fresh node never sits below a stale one.
// MarkDirty relies on this when it stops at a stale node.
const glm::mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        glm::mat4 local = TRS(localPosition_, localRotation_, localScale_);
        if (parent_) {
            localToWorld_ = parent_->localToWorldMatrix() * local;
            // Multiplied separately instead of being extracted from the matrix, which also
            // contains scale; normalizing keeps rounding errors from building up along the chain.
            worldRotation_ = (parent_->rotation() * localRotation_).normalized();
        } else {
            localToWorld_ = local;
            worldRotation_ = localRotation_;
        }
        dirty_ = false;
    }
    return localToWorld_;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const {
    const glm::mat4& m = localToWorldMatrix();
    // glm matrices are indexed by column first, and column 3 holds the translation.
    return Vector3(m[3][0], m[3][1], m[3][2]);
}

void Transform::position(Vector3 p) {
    localPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    // Called for its side effect of refreshing worldRotation_.
    localToWorldMatrix();
    return worldRotation_;
}

void Transform::rotation(Quaternion q) {
    localRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

// Reads the stored local scales directly, so it neither needs nor refreshes the cache.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_)
        s = Vector3(s.x * t->localScale_.x, s.y * t->localScale_.y, s.z * t->localScale_.z);
    return s;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    return MultiplyPoint3x4(localToWorldMatrix(), p);
}
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    return MultiplyPoint3x4(worldToLocalMatrix(), p);
}
// Undoes rotation only, so scale and position have no effect and the length is kept.
Vector3 Transform::InverseTransformDirection(Vector3 d) const {
    return Quaternion::Inverse(rotation()) * d;
}

void Transform::LookAt(Vector3 worldPoint, Vector3 up) {
    Vector3 dir = worldPoint - position();
    // The limit is on the squared length: a target within about 1e-6 units gives no usable
    // direction, and the rotation stays as it is.
    if (dir.sqrMagnitude() > 1e-12f) rotation(Quaternion::LookRotation(dir, up));
}

// The list that holds this node. The answer follows parent_, so SetParent calls it once before and
// once after changing the link.
std::vector<Transform*>& Transform::siblings() {
    return parent_ ? parent_->children_ : gameObject()->scene()->rootTransforms();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->IsChildOf(this)))
        throw std::invalid_argument("SetParent would make '" + name() + "' its own ancestor");
    if (newParent && newParent->gameObject()->scene() != gameObject()->scene())
        throw std::invalid_argument("SetParent across scenes");

    // Taken while the old parent is still linked; afterwards these calls would give different
    // results.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = gameObject()->activeInHierarchy();

    auto& from = siblings();
    from.erase(std::find(from.begin(), from.end(), this));
    parent_ = newParent;
    siblings().push_back(this);
    // Any actual change of parent drops this flag, also a move to the root.
    gameObject()->dontDestroyOnLoad_ = false;

    if (worldPositionStays) {
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 is stored as 3. On an axis where the
        // parent's scale is 0, the world value is stored undivided.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = Vector3(safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                              safeDiv(worldScale.z, parentScale.z));
        // The fields are written directly, not through the setters, so that watchers hear of the
        // move once, from the MarkDirty below.
        localRotation_ = newParent ? Quaternion::Inverse(newParent->rotation()) * worldRot : worldRot;
        localPosition_ = newParent ? newParent->InverseTransformPoint(worldPos) : worldPos;
    }
    // MarkDirty returns at once on a stale node, so the flag is cleared to make it run. The cached
    // matrix still belongs to the old parent.
    dirty_ = false;
    MarkDirty();
    Scene* scene = gameObject()->scene();
    scene->HierarchyChanged();
    // The new parent may be active or inactive, so the scene gets the earlier state to compare
    // with.
    scene->ActivityChanged(gameObject(), wasActive);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("GetChild(" + std::to_string(index) + ") on '" + name() + "' with " +
                                std::to_string(childCount()) + " children");
    return children_[index];
}

int Transform::GetSiblingIndex() const {
    auto& list = const_cast<Transform*>(this)->siblings();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = siblings();
    list.erase(std::find(list.begin(), list.end(), this));
    // The node is already out of the list, so the size is a valid index meaning last: with three
    // siblings, 9 becomes 2. SetAsLastSibling relies on this clamp.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    gameObject()->scene()->HierarchyChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblings().size())); }

// The walk starts at the node itself, so a node counts as its own child.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// An empty path gives this node, and empty steps are skipped, so "A//B" equals "A/B". Among
// children of the same name only the first one not being destroyed is followed, with no return to
// try the others.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->name() == part && !c->gameObject()->destroying_) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

}  // namespace engine
