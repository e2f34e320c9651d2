#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

class SceneObject;

/// Where a scene object stands, in space (x right, y up, z away) and in the tree. Every transform is a `SceneObject`.
class Transform : public Tracked {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object();
    const SceneObject& Object() const;

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position) { _localPosition = position, MarkMoved(StaleMatrix); }
    void SetLocalRotation(Quat rotation) { _localRotation = rotation, MarkMoved(StaleTurned); }
    /// The world turn follows the sign of the scale, so a rescale clears it too.
    void SetLocalScale(Vec3 scale) { _localScale = scale, MarkMoved(StaleAll); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    /// Under a mirrored parent this is the turn that is seen.
    Quat Rotation() const {
        if (_stale & StaleRotation)
            UpdateRotation();
        return _rotation;
    }
    /// The product of the scales down to here; exact unless a stretched parent has a turned child.
    Vec3 WorldScale() const {
        if (_stale & StaleScale)
            UpdateWorldScale();
        return _worldScale;
    }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Turns about the object's own axes.
    void Rotate(Quat turn) { SetLocalRotation(glm::normalize(_localRotation * turn)); }
    void LookAt(Vec3 point, Vec3 up = Up) { SetRotation(LookRotation(point - Position(), up)); }

    const Mat4& WorldMatrix() const {
        if (_stale & StaleMatrix)
            UpdateWorldMatrix();
        return _worldMatrix;
    }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * glm::vec4(local, 1.f)); }
    /// An axis scaled to 0 gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Null at the top of a scene.
    SceneObject* Parent() const;
    /// Null moves the object to the top of the current scene.
    void SetParent(Ref<Transform> parent, bool keepWorldPlacement = true);
    bool IsDescendantOf(const Transform& ancestor) const;
    /// Copy the list before moving children while walking it.
    const std::vector<SceneObject*>& Children() const { return _children; }
    int ChildCount() const { return int(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(std::size_t(index)); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

protected:
    Transform() = default;
    ~Transform() override = default;

    /// The parent, which at the top of a scene is the scene's root.
    SceneObject* Holder() const { return _holder; }
    void AttachTo(SceneObject& holder);
    /// Deletes the children and leaves the parent.
    void LeaveTree();
    virtual void OnHolderChanged(bool keptWorldPlacement) = 0;

private:
    void Detach();
    /// What must be worked out again from the local placement and the parent's, since a move here or above.
    enum Stale : std::uint8_t { StaleMatrix = 1, StaleRotation = 2, StaleScale = 4, StaleTurned = 3, StaleAll = 7 };

    /// How many children that hold a placement a move must clear are kept by name; past them a move visits all.
    static constexpr std::uint8_t KeptCleanChildren = 3;

    void MarkMoved(Stale parts) const {
        if ((_stale & parts) != parts)
            MarkSubtreeMoved(parts);
    }
    void MarkSubtreeMoved(Stale parts) const;
    void MarkCleanChildren(Stale parts) const;
    void MarkEveryChild(Stale parts) const;
    void UpdateWorldMatrix() const;
    void UpdateRotation() const;
    void UpdateWorldScale() const;
    /// The parent learns that a move must clear what this worked out.
    void MarkClean(Stale part) const;
    void KeepClean(const Transform& child) const;
    void ForgetClean(const Transform& child) const;

    // The world position and its stale mark first and side by side, so that a read of a position that holds touches
    // one line of memory.
    mutable Mat4 _worldMatrix{1.f};
    /// A part stale here is stale on every descendant too, since a descendant works its parts out from this one's.
    mutable std::uint8_t _stale = StaleAll;
    /// The parts that a child may hold and a move must clear. Without them, a move of a crowd's units marks only the
    /// units, not each of their parts again and again.
    mutable std::uint8_t _cleanInChildren = 0;
    /// How many of `_cleanChildren` are set; past its size, any child may hold what a move must clear.
    mutable std::uint8_t _cleanChildCount = 0;
    /// Whether the parent counts this among the children that a move must visit.
    mutable bool _isKeptClean = false;
    Vec3 _localPosition{0.f};
    Quat _localRotation = NoRotation;
    Vec3 _localScale{1.f};
    mutable Vec3 _worldScale{1.f};
    mutable Quat _rotation = NoRotation;
    SceneObject* _holder = nullptr;
    /// The children that a move must visit, so that it need not touch the others.
    mutable std::array<const Transform*, KeptCleanChildren> _cleanChildren{};
    /// Owned.
    std::vector<SceneObject*> _children;
};

} // namespace Engine
