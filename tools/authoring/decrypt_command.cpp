/*
 * Turns an encrypted level text back into plain text: reads the whole input, decrypts it with the
 * key and IV set before Run, and writes the result. Output is touched only after decryption has
 * succeeded, so a failed run leaves an existing output file as it was.
 */
#include "tools/authoring/decrypt_command.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "lib/serialisation/aes_utility.h"

namespace tools::authoring {

CLI::App* DecryptCommand::Register(CLI::App& tool) {
    CLI::App* command =
        tool.add_subcommand("decrypt", "decrypt a level text into its plain object list text");
    files_.AddOptions(*command);
    return command;
}

int DecryptCommand::Run(ToolStreams& io) {
    std::optional<std::string> cipher = files_.Read(io);
    if (!cipher) return 1;
    std::optional<std::string> plain = Wyx::Json::AESUtility::Decrypt(*cipher);
    if (!plain) {
        io.err << "cupslide-levels: the input is not a level text that this key and IV can "
                  "read\n";
        return 1;
    }
    return files_.Write(io, *plain) ? 0 : 1;
}

}  // namespace tools::authoring
