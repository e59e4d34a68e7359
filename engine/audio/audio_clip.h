#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/asset.h"

namespace engine {

// A sound file of the resource folder ("Audio/Tap" is Audio/Tap.wav, .ogg, .mp3 or .flac, tried
// in that order). The engine keeps only where the file is and how long it plays; the app's
// audio backend decodes and plays it.
class AudioClip final : public Asset {
  public:
    // A clip of `file` made in code; `length` in seconds when known.
    AudioClip(std::string name, std::filesystem::path file, std::optional<float> length);
    std::string_view AssetType() const override { return "AudioClip"; }

    // Loaded clips are shared by file. Null after one error line when there is no such file, or
    // when a .wav file has no readable RIFF/WAVE header.
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
    // Forgets loaded clips (tests that rewrite files).
    static void ClearCache();

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    // Seconds, read from the header of .wav files; other formats are not measured here.
    std::optional<float> length() const { return length_; }

  private:
    std::string name_;
    std::filesystem::path file_;
    std::optional<float> length_;
};

}  // namespace engine
