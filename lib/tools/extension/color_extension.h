#pragma once

#include <string_view>

#include "engine/math/color.h"

namespace lib::tuvo::Extension {

class ColorExtension {
  public:
    // The colour of an HTML colour text: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour
    // name ("red", "teal", ...); transparent black when the text is none of these.
    static engine::Color GetColorFromHex(std::string_view colorCode);
};

}  // namespace lib::tuvo::Extension
