/*
 * Loads a saved level into a fresh editing scene and writes the resulting objects as plain text.
 * The default templates are resolved first and handed to the map, because the load falls back on
 * them when there is no readable saved level. Logged messages are collected throughout and go to
 * the error stream, apart from the object list.
 */
#include "tools/authoring/load_command.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/templates/object_template.h"
#include "lib/serialisation/read_write_data_json.h"
#include "tools/authoring/editing_scene.h"

namespace tools::authoring {

CLI::App* LoadCommand::Register(CLI::App& tool) {
    CLI::App* command = tool.add_subcommand(
        "load", "load level N onto the editing root and write its plain object list");
    command->add_option("--level", level_, "level number of the saved file")->required();
    command->add_option("--default", defaults_,
                        "template of ObjCreateLevel placed when the level has no saved file "
                        "(repeatable, in order)");
    files_.AddOutputOption(*command);
    return command;
}

int LoadCommand::Run(ToolStreams& io) {
    // Opened before the scene, so that messages from loading the catalogues are reported and
    // counted too.
    engine::LogCapture log;
    CreateMapCtl* map = OpenEditingScene();
    std::vector<std::shared_ptr<engine::ObjectTemplate>> defaults;
    for (const std::string& name : defaults_) {
        // A name containing a slash or backslash is never looked up, which keeps --default to
        // entries directly in ObjCreateLevel.
        std::shared_ptr<engine::ObjectTemplate> objTemplate =
            name.find_first_of("/\\") == std::string::npos
                ? engine::ObjectTemplate::Load("ObjCreateLevel/" + name)
                : nullptr;
        if (!objTemplate) {
            ReportLog(log, io.err);
            io.err << "cupslide-levels: no template " << name << " in ObjCreateLevel\n";
            return 1;
        }
        defaults.push_back(std::move(objTemplate));
    }
    map->SetDefaultObjects(std::move(defaults));
    map->LoadMapWithLevel(level_);

    std::vector<engine::GameObject*> objects;
    for (engine::Transform* child : map->transform()->children())
        objects.push_back(child->gameObject());
    const std::string text = Wyx::Json::ReadWriteDataJson::ICreateJsonConverToString(objects);
    // The list is written even when errors were logged, so the author gets whatever did load; the
    // status of 1 then tells that it may be incomplete.
    ReportLog(log, io.err);
    if (!files_.Write(io, text)) return 1;
    return log.Count(engine::LogLevel::Error) > 0 ? 1 : 0;
}

}  // namespace tools::authoring
