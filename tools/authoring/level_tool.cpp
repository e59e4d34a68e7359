/*
 * Parses the command line, applies the global options and runs the one chosen subcommand. Every
 * subcommand registers its own parser first; after parsing, the resource folder, the data folder
 * and the cipher are set up in that order, and only then is the command run. Parse errors, a
 * refused key or IV and exceptions from the command all end as exit status 1.
 */
#include "tools/authoring/level_tool.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <exception>
#include <memory>
#include <ostream>

#include "engine/core/settings.h"
#include "engine/resources/resources.h"
#include "lib/serialisation/aes_utility.h"
#include "lib/serialisation/read_write_data_json.h"
#include "tools/authoring/decrypt_command.h"
#include "tools/authoring/encrypt_command.h"
#include "tools/authoring/load_command.h"
#include "tools/authoring/save_command.h"
#include "tools/levels/build_command.h"
#include "tools/levels/check_command.h"
#include "tools/levels/generate_command.h"
#include "tools/levels/solve_command.h"
#include "tools/levels/source_command.h"

namespace tools::authoring {
namespace {

// Filled by the parser during parse, so the object has to stay alive and in place from add_option
// until the options have been applied.
struct GlobalOptions {
    std::string resources;
    std::string data;
    std::string key;
    std::string iv;
    // Kept so that SetUpCipher can ask whether the option was given at all, instead of judging by
    // its text.
    CLI::Option* keyOption = nullptr;
    CLI::Option* ivOption = nullptr;
};

// Key and IV from the command line where given, else from the settings of the resource folder.
bool SetUpCipher(const GlobalOptions& options, ToolStreams& io) {
    using Wyx::Json::AESUtility;
    // Key and IV are chosen independently: with only --key given, the IV still comes from the
    // settings, or from the default if they have none.
    const std::string key =
        options.keyOption->count()
            ? options.key
            : engine::Settings::GetString(AESUtility::KeySetting, AESUtility::DefaultKey);
    const std::string iv =
        options.ivOption->count()
            ? options.iv
            : engine::Settings::GetString(AESUtility::IVSetting, AESUtility::DefaultIV);
    if (AESUtility::SetKeyIV(key, iv)) return true;
    io.err << "cupslide-levels: the key must be 16, 24 or 32 bytes and the IV 16 bytes\n";
    return false;
}

}  // namespace

int RunLevelTool(const std::vector<std::string>& args, ToolStreams io) {
    CLI::App tool("Cupslide level tool: builds, checks, solves and generates levels; encrypts, decrypts, saves and loads level texts",
                  "cupslide-levels");
    // Set before any Register call, because a CLI11 subcommand takes this setting over from its
    // parent at the moment it is created.
    tool.fallthrough();  // global options may also follow the subcommand
    tool.require_subcommand(1);
    GlobalOptions options;
    tool.add_option("--resources", options.resources, "the game's resource folder")
        ->check(CLI::ExistingDirectory);
    tool.add_option("--data", options.data,
                    "application data folder that saved levels go under (default: the setting "
                    "paths.data, else $XDG_DATA_HOME/cupslide)");
    options.keyOption =
        tool.add_option("--key", options.key, "cipher key text (16, 24 or 32 bytes)");
    options.ivOption = tool.add_option("--iv", options.iv, "cipher IV text (16 bytes)");

    // The parsers store addresses of the commands' fields, so the commands must outlive parsing;
    // the values they hold afterwards are what Run reads.
    std::vector<std::unique_ptr<LevelCommand>> commands;
    commands.push_back(std::make_unique<EncryptCommand>());
    commands.push_back(std::make_unique<DecryptCommand>());
    commands.push_back(std::make_unique<SaveCommand>());
    commands.push_back(std::make_unique<LoadCommand>());
    commands.push_back(std::make_unique<levels::BuildCommand>());
    commands.push_back(std::make_unique<levels::CheckCommand>());
    commands.push_back(std::make_unique<levels::SolveCommand>());
    commands.push_back(std::make_unique<levels::GenerateCommand>());
    commands.push_back(std::make_unique<levels::SourceCommand>());
    // Index i here belongs to commands[i]; the dispatch below depends on both lists keeping the
    // same order.
    std::vector<CLI::App*> parsers;
    for (auto& command : commands) parsers.push_back(command->Register(tool));

    try {
        // CLI11 takes arguments from the back of the vector, so the words go in reversed: "save
        // --level 3" is passed as "3", "--level", "save".
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        tool.parse(reversed);
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives as a ParseError, but with status 0. The library's
        // various error codes are all folded into 1.
        const int status = tool.exit(e, io.out, io.err);
        return status == 0 ? 0 : 1;
    }

    try {
        // The root must be set before SetUpCipher, which may read the key and IV from the settings
        // of that folder.
        if (!options.resources.empty()) engine::Resources::SetRoot(options.resources);
        if (!options.data.empty())
            engine::Settings::Override(Wyx::Json::ReadWriteDataJson::DataFolderSetting,
                                       options.data);
        if (!SetUpCipher(options, io)) return 1;
        for (std::size_t i = 0; i < commands.size(); ++i)
            if (parsers[i]->parsed()) return commands[i]->Run(io);
    } catch (const std::exception& e) {
        io.err << "cupslide-levels: " << e.what() << "\n";
    }
    // Reached after an exception has been reported.
    return 1;
}

}  // namespace tools::authoring
