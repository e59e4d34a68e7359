#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Wyx::Json {

// Standard Base64 with "=" padding, as level files store their cipher bytes.
class Base64 {
  public:
    // One line of Base64, no line breaks.
    static std::string Encode(std::string_view bytes);
    // The bytes, or none when the text is not Base64. Blanks, tabs and line breaks anywhere in
    // the text are ignored (files often end with a line break); everything else must be the
    // standard alphabet in groups of four, with "=" padding only at the very end.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace Wyx::Json
