/*
 * Turns scene JSON into running objects in two stages: everything is parsed, built and linked in a
 * private dormant scene, and only then is the active scene cleared and the result copied into it.
 * Load finds and reads the file, and LoadText turns a TemplateError from Build into one log line
 * and a false result.
 */
#include "engine/templates/scene_loader.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/resources/resources.h"
#include "engine/serialize/fields.h"
#include "engine/templates/template_error.h"
#include "engine/templates/template_reader.h"
#include "engine/templates/tree_copy.h"

namespace engine {
namespace {

constexpr std::string_view kSceneExtensions[] = {".json"};

// Reads the whole file into a dormant scene first, so a broken file changes nothing.
void Build(std::string_view text, const std::string& source) {
    // The false argument turns parser exceptions off, so malformed text comes back as a discarded
    // value and is reported as a TemplateError like the other faults in the file.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) throw TemplateError(source + ": not valid JSON");
    if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array())
        throw TemplateError(source + ": a scene file is {\"objects\": [...]}");
    for (const auto& [key, value] : json.items())
        if (key != "objects") throw TemplateError(source + ": " + key + ": no such key");

    Scene store(false);
    TemplateReader reader(store, source);
    std::vector<GameObject*> roots;
    for (const Json& entry : json["objects"]) roots.push_back(reader.ReadObject(entry, nullptr));
    // Runs after the loop because a path in the first root may name the last one, and before Clear
    // because a path that leads nowhere throws while the active scene is still untouched.
    reader.ResolveReferences(roots, true);

    Scene& live = Scene::active();
    live.Clear(true);
    live.BeginBuild();
    try {
        // The null parent puts the copies at the top level of the live scene. EndBuild has to
        // match BeginBuild on both ways out, hence the catch that rethrows.
        TreeCopy::Copy({roots.begin(), roots.end()}, live, nullptr);
    } catch (...) {
        live.EndBuild();
        throw;
    }
    live.EndBuild();
}

}  // namespace

bool SceneLoader::LoadText(std::string_view text, const std::string& source) {
    try {
        Build(text, source);
        return true;
    } catch (const TemplateError& e) {
        Debug::LogError(std::string("Scene ") + e.what());
    }
    return false;
}

bool SceneLoader::Load(std::string_view resourcePath) {
    const std::string source = std::string(resourcePath) + ".json";
    const auto file = Resources::Resolve(resourcePath, kSceneExtensions);
    if (!file) {
        Debug::LogError("Scene " + source + ": no such scene");
        return false;
    }
    const auto text = Resources::ReadFile(*file);
    if (!text) return false;
    return LoadText(*text, source);
}

}  // namespace engine
