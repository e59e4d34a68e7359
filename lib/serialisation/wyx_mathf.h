#pragma once

#include <string>
#include <string_view>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

// Vectors as short texts, "(1, 2.5, -3)": each number in the shortest form that reads back as
// the same float, so writing and reading again gives the vector unchanged.
class WyxMathf {
  public:
    static std::string Vector3ToString(engine::Vector3 v);
    static std::string Vector2ToString(engine::Vector2 v);
    // Three comma-separated floats, optionally in parentheses, blanks around each allowed;
    // anything else gives the zero vector.
    static engine::Vector3 StringToVector3(std::string_view text);
    // The same with exactly two floats.
    static engine::Vector2 StringToVector2(std::string_view text);
};
