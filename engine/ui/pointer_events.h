#pragma once

#include "engine/math/vector2.h"

namespace engine {

class GameObject;

// What the UI event system tells the components of the object under the pointer.
struct PointerEventData {
    Vector2 position;       // pixels, origin bottom left
    Vector2 pressPosition;  // where the press began
    int button = 0;
    // The object whose handler took the press (for up and click events).
    GameObject* pointerPress = nullptr;
};

// Components implement these to take part in pointer events. The event system hands an event
// to the topmost raycast target under the pointer, or to the nearest of its ancestors with a
// component of the handler's kind, and calls every such enabled component of that object.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    // Sent to the object that took the press, wherever the pointer is released.
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    // A press and a release over the same object.
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

}  // namespace engine
