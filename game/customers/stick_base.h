#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/event_list.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/serialize/fields.h"
#include "engine/tween/ease.h"
#include "game/board/global_data.h"
#include "game/customers/animator_controller.h"
#include "game/customers/i_stick.h"
#include "game/customers/moving_controller.h"
#include "game/customers/stick.h"
#include "game/customers/stick_move_info.h"
#include "game/visual/color_material.h"
#include "lib/serialisation/base_obj_spawn.h"

// A customer figure: it wears the colours of a content id, stands idle, sits, and walks to a
// point or along a path with its run animation, going back to idle when the walk ends (or
// removing itself at the end of MoveToTrain).
//
// Every walk takes an event list `e` that is raised when it ends; the figure adds its own end
// step behind the caller's listeners (so those run first), or makes a fresh list when `e` is
// none. A list handed to several walks collects one end step per walk.
template <class T>
class StickBase : public Wyx::Plugin::BaseObjSpawn<T>, public IStick {
    static_assert(std::derived_from<T, StickMoveInfo>, "a figure's record is a StickMoveInfo");

  public:
    using AnimationState = AnimatorController::AnimationState;
    using Events = std::optional<engine::EventList>;

    bool isMoving() const override { return _moveCtl->isMove(); }

    // Wears the colours of `idType` and stands idle. A content id the catalogue lacks keeps
    // the colours, with one error line.
    void Init(int idType) override {
        this->info.IdType = idType;
        WearColours(idType);
        animatorController->PlayAnim(AnimationState::Idle, -1.0f);
    }

    // Wears the colours (without recording the id) and sits when `isInBoat`, else stands idle.
    void Init(int idType, bool /*UnactiveOutline*/, bool isInBoat) override {
        WearColours(idType);
        animatorController->PlayAnim(isInBoat ? AnimationState::Sit : AnimationState::Idle, -1.0f);
    }

    // Walks to `posTo` at walking speed after `delay` seconds; idle on arrival when
    // `isUseIdle`, else the run animation goes on.
    void Move(engine::Vector3 posTo, Events e, float delay, bool isUseIdle) {
        auto self = Self();
        auto list = WithEndStep(std::move(e), [self, isUseIdle] {
            if (self && isUseIdle) self->ChangeState(AnimationState::Idle, -1.0f);
        });
        Walk(posTo, list, delay);
    }

    void Move(int idType, engine::Vector3 posTo, Events e, float delay) {
        Init(idType);
        Walk(posTo, WithEndStep(std::move(e), IdleStep()), delay);
    }

    // Walks to `posTo` and removes the figure there.
    void MoveToTrain(int idType, engine::Vector3 posTo, Events e) {
        Init(idType);
        MoveToTrain(posTo, std::move(e));
    }

    void MoveToTrain(engine::Vector3 posTo, Events e) {
        auto self = Self();
        auto list = WithEndStep(std::move(e), [self] {
            if (self) engine::Object::Destroy(self->gameObject());
        });
        Walk(posTo, list, 0.0f);
    }

    // Walks to `posTo` in `duration` seconds.
    void MoveNormal(engine::Vector3 posTo, Events e, float duration) {
        auto list = WithEndStep(std::move(e), IdleStep());
        _moveCtl->MoveTo(posTo, duration, list, true, engine::Ease::Linear, false);
        animatorController->PlayAnim(AnimationState::Run, -1.0f);
    }

    void MoveAlongPath(const std::vector<engine::Vector3>& path, Events eComplete,
                       int indexActiveEvent, Events eActive) {
        auto list = WithEndStep(std::move(eComplete), IdleStep());
        animatorController->PlayAnim(AnimationState::Run, 1.0f);
        _moveCtl->MoveAlongPath(path, list, indexActiveEvent, std::move(eActive));
    }

    void ChangeState(AnimationState animationState, float changeSpeed) {
        animatorController->PlayAnim(animationState, changeSpeed);
    }

    // Stands idle facing the parent's forward direction.
    void Idle() override {
        animatorController->PlayAnim(AnimationState::Idle, -1.0f);
        this->transform()->localEulerAngles({0.0f, 0.0f, 0.0f});
    }

    void Check(bool isCanMove) override { this->info.isCanMove = isCanMove; }
    void ActiveOutLine(bool) override {}
    void Click() override {}

    // Fills the references from the figure's own object and children, when a figure template
    // is prepared.
    void FillTemplateValues() {
        engine::GameObject* go = this->gameObject();
        _stick = go->template GetComponentInChildren<Stick>(true);
        if (_stick) _stick->iStick(this);
        _moveCtl = go->template GetComponentInChildren<MovingController>(true);
        animatorController = go->template GetComponentInChildren<AnimatorController>(true);
        _colorMaterial = go->template GetComponentInChildren<ColorMaterial>(true);
        _audioSource = go->template GetComponentInChildren<engine::AudioSource>(true);
        _transRotate = this->transform()->Find("Roatate");
    }

    // The content definition of the last Init, or none.
    const ScriptableObjjInside* combinedObject() const { return _combinedObject; }

    void Serialize(engine::Fields& f) override {
        Wyx::Plugin::BaseObjSpawn<T>::Serialize(f);
        f("_stick", _stick);
        f("_moveCtl", _moveCtl);
        f("animatorController", animatorController);
        f("_colorMaterial", _colorMaterial);
        f("_transRotate", _transRotate);
        f("_audioSource", _audioSource);
        f("eMoveToCollect", eMoveToCollect);
        f("_isClickDone", _isClickDone);
        f("eMoveDone", eMoveDone);
    }

  protected:
    engine::Ref<Stick> _stick;
    engine::Ref<MovingController> _moveCtl;
    engine::Ref<AnimatorController> animatorController;
    engine::Ref<ColorMaterial> _colorMaterial;
    engine::Ref<engine::Transform> _transRotate;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::EventList eMoveToCollect;
    const ScriptableObjjInside* _combinedObject = nullptr;
    bool _isClickDone = false;
    engine::EventList eMoveDone;

  private:
    engine::Ref<StickBase> Self() { return engine::Ref<StickBase>(this); }

    std::function<void()> IdleStep() {
        return [self = Self()] {
            if (self) self->animatorController->PlayAnim(AnimationState::Idle, -1.0f);
        };
    }

    static engine::EventList WithEndStep(Events e, std::function<void()> endStep) {
        engine::EventList list = e ? *e : engine::EventList();
        list.AddListener(std::move(endStep));
        return list;
    }

    // A speed-based walk, facing the target, with the run animation paced by the distance.
    void Walk(engine::Vector3 posTo, const engine::EventList& list, float delay) {
        float distance = 0.0f;
        _moveCtl->MoveTo(posTo, distance, list, true, engine::Ease::Linear, true, delay);
        animatorController->PlayAnim(AnimationState::Run, distance);
    }

    void WearColours(int idType) {
        _combinedObject = GlobalData::GetScriptableObjjInside(idType);
        if (_combinedObject)
            _colorMaterial->ChangeColor(_combinedObject->MaterialStick);
        else
            engine::Debug::LogError("sai Id r kia dm");
    }
};
