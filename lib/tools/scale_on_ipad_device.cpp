/*
 * Rescales an object once, at creation, if the screen counts as a tablet's. Awake asks the
 * checker, which judges by the ratio of the sides first and by the physical diagonal second.
 */
#include "lib/tools/scale_on_ipad_device.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/screen.h"
#include "engine/core/component_registry.h"
#include "engine/core/transform.h"
#include "engine/serialize/fields.h"

namespace lib::tuvo::Extension::ScaleOnTableDevice {

ENUM_Device_Type DeviceTypeChecker::GetDeviceType(int width, int height, float dpi) {
    const int longSide = std::max(width, height);
    // At least 1, so a zero-sized screen cannot cause a division by zero below.
    const int shortSide = std::max(1, std::min(width, height));
    // Whole-number division: 2400 × 1080 gives 2 and is a phone, while 1920 × 1080 gives 1 and
    // goes on to the diagonal.
    if (longSide / shortSide > 1) return ENUM_Device_Type::Phone;
    if (dpi <= 0.0f) return ENUM_Device_Type::Phone;
    // Pixels over dots per inch are inches: 2048 × 1536 at 264 dpi has a diagonal of about 9.7, so
    // Tablet.
    const float diagonal = std::sqrt(std::pow(width / dpi, 2.0f) + std::pow(height / dpi, 2.0f));
    return diagonal <= 6.5f ? ENUM_Device_Type::Phone : ENUM_Device_Type::Tablet;
}

ENUM_Device_Type DeviceTypeChecker::GetDeviceType() {
    return GetDeviceType(engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi());
}

void ScaleOnIpadDevice::Awake() {
    if (DeviceTypeChecker::GetDeviceType() == ENUM_Device_Type::Tablet)
        transform()->localScale(transform()->localScale() * scaleRatio);
}

void ScaleOnIpadDevice::Serialize(engine::Fields& f) {
    f("scaleRatio", scaleRatio);
}

}  // namespace lib::tuvo::Extension::ScaleOnTableDevice

ENGINE_REGISTER_COMPONENT(lib::tuvo::Extension::ScaleOnTableDevice::ScaleOnIpadDevice,
                          "lib.tuvo.Extension.ScaleOnTableDevice.ScaleOnIpadDevice", "lib")
