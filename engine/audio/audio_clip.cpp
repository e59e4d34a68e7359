/*
 * Resolves a resource path to a sound file, measures its length if it is a .wav, and shares the
 * resulting clip through a map keyed by the resolved file.
 */
#include "engine/audio/audio_clip.h"

#include <array>
#include <map>

#include "engine/audio/wav_length.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    return cache;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path file, std::optional<float> length)
    : name_(std::move(name)), file_(std::move(file)), length_(length) {}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    static constexpr std::array<std::string_view, 4> kExtensions{".wav", ".ogg", ".mp3", ".flac"};
    const auto file = Resources::Resolve(resourcePath, kExtensions);
    if (!file) {
        Debug::LogError("AudioClip \"" + std::string(resourcePath) +
                        "\": no .wav, .ogg, .mp3 or "
                        ".flac file of that name in " +
                        Resources::Root().string());
        return nullptr;
    }
    const std::string key = file->string();
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    // Stays empty for .ogg, .mp3 and .flac, which is not an error; a .wav without a readable
    // length fails the load.
    std::optional<float> length;
    if (file->extension() == ".wav") {
        std::string error;
        length = WavLength(*file, error);
        if (!length) {
            Debug::LogError("AudioClip " + key + ": " + error);
            return nullptr;
        }
    }
    auto clip = std::make_shared<AudioClip>(file->stem().string(), *file, length);
    clip->path(std::string(resourcePath));
    // Failed loads return before this, so they are tried again on the next call.
    Cache().emplace(key, clip);
    return clip;
}

// Clips still held elsewhere stay valid, but a later Load gives a new object for the same file.
void AudioClip::ClearCache() {
    Cache().clear();
}

}  // namespace engine
