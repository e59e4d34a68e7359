/*
 * Works out a WAV file's duration from its headers without reading the samples. WavLength checks
 * the 12-byte RIFF header, then walks the chunks, keeping the byte rate from "fmt " until "data"
 * supplies the size to divide by it. On success the error string is left untouched.
 */
#include "engine/audio/wav_length.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace engine {
namespace {

// Assembles the value byte by byte, so the host's byte order does not matter: 44 AC 00 00 (hex)
// gives 44100.
std::uint32_t Le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

}  // namespace

std::optional<float> WavLength(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
        std::string_view(reinterpret_cast<const char*>(riff.data()), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<const char*>(riff.data()) + 8, 4) != "WAVE") {
        error = "is not a RIFF/WAVE file";
        return std::nullopt;
    }
    std::uint32_t byteRate = 0;
    // Walks the chunks; "fmt " comes before "data" in every well-formed file.
    for (std::array<unsigned char, 8> header{};
         in.read(reinterpret_cast<char*>(header.data()), header.size());) {
        const std::string_view id(reinterpret_cast<const char*>(header.data()), 4);
        const std::uint32_t size = Le32(header.data() + 4);
        if (id == "fmt ") {
            std::array<unsigned char, 16> fmt{};
            if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size()))
                break;
            byteRate = Le32(fmt.data() + 8);
            // Skips what is left of the chunk. Odd-sized chunks carry a pad byte that size leaves
            // out, so size 17 skips 1 + 1 bytes.
            in.seekg(size - fmt.size() + (size & 1), std::ios::cur);
        } else if (id == "data") {
            // No "fmt " seen yet, or a zero rate: either would mean dividing by zero.
            if (byteRate == 0) break;
            // For example, 176400 bytes at 88200 bytes per second give 2 s.
            return static_cast<float>(static_cast<double>(size) / byteRate);
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    error = "has no readable \"fmt \" and \"data\" chunks";
    return std::nullopt;
}

}  // namespace engine
