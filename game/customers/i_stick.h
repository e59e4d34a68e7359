#pragma once

// A customer figure as other objects see it.
class IStick {
  public:
    virtual ~IStick() = default;
    virtual bool isMoving() const = 0;
    virtual void Init(int idType) = 0;
    virtual void Init(int idType, bool UnactiveOutline, bool isInBoat) = 0;
    virtual void Check(bool isCanMove) = 0;
    virtual void ActiveOutLine(bool active) = 0;
    virtual void Idle() = 0;
    virtual void Click() = 0;
};
