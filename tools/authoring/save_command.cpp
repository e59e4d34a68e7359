/*
 * Builds objects from a plain list in a fresh editing scene and saves that scene as an encrypted
 * level. The input is parsed before the scene is opened, and the log is checked between building
 * and saving, so an unreadable list never replaces an existing level file. On success the path of
 * the saved file goes to the output stream.
 */
#include "tools/authoring/save_command.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "engine/core/log.h"
#include "lib/serialisation/obj_spawn_from_json.h"
#include "lib/serialisation/read_write_data_json.h"
#include "lib/serialisation/safe_json.h"
#include "tools/authoring/editing_scene.h"

namespace tools::authoring {

CLI::App* SaveCommand::Register(CLI::App& tool) {
    CLI::App* command = tool.add_subcommand(
        "save", "build a plain object list under the editing root and save it as level N");
    command->add_option("--level", level_, "level number of the saved file")->required();
    files_.AddInputOption(*command);
    return command;
}

int SaveCommand::Run(ToolStreams& io) {
    std::optional<std::string> text = files_.Read(io);
    if (!text) return 1;
    Wyx::Json::JsonParseResult parsed = Wyx::Json::SafeJson::Parse(*text);
    // Valid JSON that is not an array, such as a single object, is refused as well; the parser
    // then may have no error text to append.
    if (!parsed.value || !parsed.value->is_array()) {
        io.err << "cupslide-levels: the input is not an object list (a JSON array)"
               << (parsed.error.empty() ? "" : ": " + parsed.error) << "\n";
        return 1;
    }

    engine::LogCapture log;
    CreateMapCtl* map = OpenEditingScene();
    // The objects go directly under the map's own transform because SaveMap writes exactly the
    // root's children.
    Wyx::Plugin::ObjSpawnFromJson::ReadObjectList(*parsed.value, map->transform());
    if (log.Count(engine::LogLevel::Error) > 0) {
        ReportLog(log, io.err);
        io.err << "cupslide-levels: not saved, the object list did not read cleanly\n";
        return 1;
    }
    const bool saved = map->SaveMap(level_);
    ReportLog(log, io.err);
    if (!saved) return 1;
    // Built from the same name and folder parts as SaveMap uses; level 12 gives the name
    // "Level12".
    io.out << Wyx::Json::ReadWriteDataJson::OutputPath("Level" + std::to_string(level_),
                                                       "/Resources/Data/")
                  ->string()
           << "\n";
    return 0;
}

}  // namespace tools::authoring
