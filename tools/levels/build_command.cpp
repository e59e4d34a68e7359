/*
 * Turns level sources into the encrypted texts that the game reads. Run gathers the sources, and
 * passes each one through reading, checking and encrypting in BuildLevel before the result is
 * written. A source that fails any step is reported and skipped while the rest go on, so one run
 * can show the problems of them all. Problem lines go to the output stream and the closing summary
 * to the error stream.
 */
#include "tools/levels/build_command.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

#include "engine/resources/resources.h"
#include "game/board/global_data.h"
#include "lib/serialisation/aes_utility.h"
#include "lib/serialisation/replace_file.h"
#include "lib/serialisation/safe_json.h"
#include "tools/levels/level_check.h"
#include "tools/levels/level_file.h"

namespace tools::levels {

// Stops at the first stage that reports problems, so text is filled only when problems is empty.
// CheckLevel looks up content definitions, so GlobalData::LoadData must have run before this is
// called.
BuiltLevel BuildLevel(const std::string& sourceText) {
    LevelFile level = ReadLevelText(sourceText, true);
    if (!level.objectList) return {{}, std::move(level.problems)};
    auto problems = CheckLevel(*level.objectList);
    if (!problems.empty()) return {{}, std::move(problems)};
    return {Wyx::Json::AESUtility::Encrypt(level.objectList->dump()), {}};
}

CLI::App* BuildCommand::Register(CLI::App& tool) {
    CLI::App* command = tool.add_subcommand(
        "build", "turn level sources (<n>.level) into the level texts the game reads");
    command->add_option("sources", sources_, "the sources (default: every .level in --levels)");
    command->add_option("--levels", levels_, "the folder of level sources (default levels)");
    command->add_option("--out", out_,
                        "where the level texts go (default: the resource folder's Data)");
    return command;
}

int BuildCommand::Run(authoring::ToolStreams& io) {
    namespace fs = std::filesystem;
    GlobalData::LoadData();
    std::vector<fs::path> sources(sources_.begin(), sources_.end());
    if (sources.empty()) {
        // With an error code, a folder that cannot be opened gives an empty range instead of an
        // exception; the failure is therefore tested after the loop.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(levels_, ec))
            if (entry.path().extension() == ".level") sources.push_back(entry.path());
        if (ec) {
            io.err << "cupslide-levels: cannot list " << levels_ << " (" << ec.message() << ")\n";
            return 1;
        }
        // Directory order is unspecified, so sorting keeps the report stable. It compares text,
        // not numbers: 10.level comes before 2.level.
        std::sort(sources.begin(), sources.end());
    }
    const fs::path out = out_.empty() ? engine::Resources::Root() / "Data" : fs::path(out_);
    int bad = 0, built = 0;
    for (const fs::path& source : sources) {
        // Matters for sources named on the command line; the folder listing has already filtered
        // by extension.
        if (source.extension() != ".level") {
            io.out << source.string() << ": not a level source (<n>.level)\n";
            ++bad;
            continue;
        }
        std::error_code ec;
        // On failure file_size returns the largest possible value, so the comparison is true as
        // well; ec is what tells an unreadable file from one that is too large. Testing the size
        // first avoids reading a huge file into memory.
        if (fs::file_size(source, ec) > Wyx::Json::SafeJson::MaxTextBytes || ec) {
            io.out << source.string() << ": " << (ec ? "cannot be read" : "too large for a level")
                   << "\n";
            ++bad;
            continue;
        }
        std::ifstream file(source, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
        BuiltLevel level =
            file || file.eof() ? BuildLevel(text) : BuiltLevel{{}, {"cannot be read"}};
        for (const std::string& p : level.problems) io.out << source.string() << ": " << p << "\n";
        if (!level.problems.empty()) {
            ++bad;
            continue;
        }
        // Only the base name is kept: levels/12.level becomes 12.txt in the output folder,
        // whatever folder the source came from.
        const fs::path target = out / (source.stem().string() + ".txt");
        std::string error;
        if (!Wyx::Json::ReplaceFile(target, level.text, error)) {
            io.out << target.string() << ": cannot be written (" << error << ")\n";
            ++bad;
            continue;
        }
        ++built;
    }
    io.err << "cupslide-levels: built " << built << " level texts into " << out.string();
    if (bad) io.err << "; " << bad << " sources have problems";
    io.err << "\n";
    return bad ? 1 : 0;
}

}  // namespace tools::levels
