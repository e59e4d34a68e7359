#pragma once

#include "engine/core/component.h"

namespace lib::tuvo::Extension::ScaleOnTableDevice {

enum class ENUM_Device_Type { Tablet = 0, Phone = 1 };

class DeviceTypeChecker {
  public:
    // Phone when the long side over the short side (whole-number division) is above 1, or the
    // diagonal is 6.5 inches or less; Tablet otherwise. A screen whose dots per inch are not
    // known (0) counts as a phone, the device the game is made for.
    static ENUM_Device_Type GetDeviceType(int width, int height, float dpi);
    static ENUM_Device_Type GetDeviceType();
};

// Scales its object by `scaleRatio` on tablets, once, when created.
class ScaleOnIpadDevice : public engine::Component {
    ENGINE_COMPONENT(ScaleOnIpadDevice)
  public:
    float scaleRatio = 1.0f;

    void Serialize(engine::Fields& f) override;

  protected:
    void Awake() override;
};

}  // namespace lib::tuvo::Extension::ScaleOnTableDevice
