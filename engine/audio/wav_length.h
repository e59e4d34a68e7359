#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Play length in seconds of a RIFF/WAVE file, from its "fmt " and "data" chunks; nothing (with
// `error` set) when the file cannot be read or has no such header.
std::optional<float> WavLength(const std::filesystem::path& file, std::string& error);

}  // namespace engine
