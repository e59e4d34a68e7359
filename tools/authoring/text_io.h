#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/authoring/level_command.h"

namespace tools::authoring {

// Where a text subcommand reads and writes: standard input and output unless --in / --out
// name files.
struct TextIo {
    std::string inPath;
    std::string outPath;

    // --in and --out.
    void AddOptions(CLI::App& command);
    void AddInputOption(CLI::App& command);
    void AddOutputOption(CLI::App& command);
    // The whole input, byte for byte; none (reason on io.err) when the file cannot be read.
    std::optional<std::string> Read(ToolStreams& io) const;
    // Writes `text` exactly; an output file is replaced as a whole. False with the reason on
    // io.err when it cannot be written.
    bool Write(ToolStreams& io, std::string_view text) const;
};

}  // namespace tools::authoring
