/*
 * Turns a plain text into an encrypted level text in one pass from input to output, using the key
 * and IV set before Run; the text is encrypted as it stands, without being parsed.
 */
#include "tools/authoring/encrypt_command.h"

#include <CLI/CLI.hpp>

#include "lib/serialisation/aes_utility.h"

namespace tools::authoring {

CLI::App* EncryptCommand::Register(CLI::App& tool) {
    CLI::App* command =
        tool.add_subcommand("encrypt", "encrypt a plain object list text into a level text");
    files_.AddOptions(*command);
    return command;
}

int EncryptCommand::Run(ToolStreams& io) {
    std::optional<std::string> plain = files_.Read(io);
    if (!plain) return 1;
    return files_.Write(io, Wyx::Json::AESUtility::Encrypt(*plain)) ? 0 : 1;
}

}  // namespace tools::authoring
