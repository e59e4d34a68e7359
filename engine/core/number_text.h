#pragma once

#include <charconv>

namespace engine {

// Floating-point numbers to and from text, exactly as std::to_chars and std::from_chars do it
// (shortest text that reads back as the same value, fixed or scientific form whichever is
// shorter; correctly rounded reading, result_out_of_range for a value beyond the type with the
// target left alone). The desktop's standard library has both; the web build's does not, and
// takes the portable versions below, so both builds write and read the same texts.
std::to_chars_result FloatToChars(char* first, char* last, float value);
std::to_chars_result FloatToChars(char* first, char* last, double value);
std::from_chars_result NumberFromChars(const char* first, const char* last, float& value);
std::from_chars_result NumberFromChars(const char* first, const char* last, double& value);

// The portable versions: printf and strtof for the shortest digits, fast_float for reading.
namespace portable {
std::to_chars_result FloatToChars(char* first, char* last, float value);
std::to_chars_result FloatToChars(char* first, char* last, double value);
std::from_chars_result NumberFromChars(const char* first, const char* last, float& value);
std::from_chars_result NumberFromChars(const char* first, const char* last, double& value);
}  // namespace portable

}  // namespace engine
