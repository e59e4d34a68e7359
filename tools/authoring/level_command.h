#pragma once

#include <iosfwd>

namespace CLI {
class App;
}

namespace tools::authoring {

// The streams a run of the level tool reads and writes: stdin, stdout and stderr in the
// program, string streams in tests.
struct ToolStreams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// One subcommand of cupslide-levels. It declares its name and options on the parser, and runs
// after the tool has applied the global options (resource folder, cipher key and IV).
class LevelCommand {
  public:
    virtual ~LevelCommand() = default;
    // Adds the subcommand to `tool`; the returned parser tells whether it was chosen.
    virtual CLI::App* Register(CLI::App& tool) = 0;
    // The exit status: 0 on success, 1 after writing the reason to `io.err`.
    virtual int Run(ToolStreams& io) = 0;
};

}  // namespace tools::authoring
