/*
 * Gives the text subcommands one shared way to take input and deliver output. The options bind to
 * inPath and outPath, so the object must stay in place until parsing is done; Read and Write then
 * pick file or stream by whether the path is empty.
 */
#include "tools/authoring/text_io.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "lib/serialisation/replace_file.h"

namespace tools::authoring {

void TextIo::AddOptions(CLI::App& command) {
    AddInputOption(command);
    AddOutputOption(command);
}

void TextIo::AddInputOption(CLI::App& command) {
    // The name without dashes makes it positional too: "decrypt a.txt" and "decrypt --in a.txt"
    // read the same file.
    command.add_option("in,--in", inPath, "read this file instead of standard input");
}

void TextIo::AddOutputOption(CLI::App& command) {
    command.add_option("--out", outPath, "write this file instead of standard output");
}

std::optional<std::string> TextIo::Read(ToolStreams& io) const {
    if (inPath.empty()) {
        std::ostringstream all;
        all << io.in.rdbuf();
        return all.str();
    }
    // Binary mode prevents line-end translation, which would change the bytes on some platforms.
    std::ifstream file(inPath, std::ios::binary);
    if (!file) {
        io.err << "cupslide-levels: cannot open " << inPath << "\n";
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        io.err << "cupslide-levels: cannot read " << inPath << "\n";
        return std::nullopt;
    }
    return text;
}

bool TextIo::Write(ToolStreams& io, std::string_view text) const {
    if (outPath.empty()) {
        io.out << text;
        // Flushed before the state is tested, since a failure may show only when buffered text is
        // really written out.
        io.out.flush();
        if (io.out) return true;
        io.err << "cupslide-levels: cannot write the output\n";
        return false;
    }
    std::string error;
    if (Wyx::Json::ReplaceFile(outPath, text, error)) return true;
    io.err << "cupslide-levels: " << error << "\n";
    return false;
}

}  // namespace tools::authoring
