/*
 * Pads a number with leading zeros by comparing its value with 10 and 100, so longer numbers are
 * not cut.
 */
#pragma once

#include <string>

namespace lib::tuvo::Extension {

class IntExtension {
  public:
    // At least three digits: 7 → "007", 42 → "042", 1234 → "1234".
    static std::string To000Number(int input) {
        const std::string digits = std::to_string(input);
        if (input < 10) return "00" + digits;
        if (input < 100) return "0" + digits;
        return digits;
    }
};

}  // namespace lib::tuvo::Extension
