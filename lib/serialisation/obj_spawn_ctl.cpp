/*
 * Routes one record of an object entry to the component that should read it, either one already on
 * the object or one created on the spot. Index 0 uses the cached lookup of the main component,
 * while higher indexes take a library and type name from the record itself and create that
 * component through the registry. Both paths end in the same hand-over, which turns the JSON value
 * into text for the component.
 */
#include "lib/serialisation/obj_spawn_ctl.h"

#include <memory>
#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "lib/serialisation/compact_json.h"
#include "lib/serialisation/parsed_record_text.h"

namespace Wyx::Plugin {
namespace {

// A miss is not remembered: the cache stays empty, so the next call searches again and can find a
// component added since.
template <class I>
I* FindCached(engine::Ref<I>& cache, const engine::GameObject& object) {
    if (!cache) cache = engine::Ref<I>(object.GetComponent<I>());
    return cache.get();
}

// The result points into `node`, so it is valid only while `node` lives unchanged.
const std::string* TextAt(const nlohmann::ordered_json& node, const char* key) {
    if (!node.is_object()) return nullptr;
    auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

}  // namespace

Wyx::Plugin::IonCreateJson* ObjSpawnCtl::IonCreateJson() {
    return FindCached(_ionCreateJson, *gameObject());
}

Wyx::Plugin::IInFo* ObjSpawnCtl::IInFo() {
    return FindCached(_iInfo, *gameObject());
}

::IOnOtherModule* ObjSpawnCtl::IOnOtherModule() {
    return FindCached(_iOnOtherModule, *gameObject());
}

namespace {

// Gives `component` the record as text; readers of that text take the parsed value.
void HandOver(Wyx::Plugin::IonCreateJson& component, const nlohmann::ordered_json& node) {
    // Text that is not valid UTF-8 throws here, before the component is touched.
    const std::string text = Json::CompactJsonText(node);
    const Json::ParsedRecordText parsed(text, node);
    component.SetInfoFromJson(text);
}

}  // namespace

bool ObjSpawnCtl::SetObj(int index, const nlohmann::ordered_json& node) {
    // Error lines only; built when one is written.
    const auto where = [&] {
        return "record " + std::to_string(index) + " of " + gameObject()->name();
    };
    if (index < 0) {
        engine::Debug::LogError(where() + " has a negative index; not applied");
        return false;
    }
    if (index == 0) {
        // The type is written in full because inside this class the plain name means the method.
        Wyx::Plugin::IonCreateJson* main = IonCreateJson();
        if (!main) {
            engine::Debug::LogError(where() + ": the object has no component that reads records");
            return false;
        }
        // True means only that the record was handed over; SetInfoFromJson returns nothing, and
        // what it throws reaches the caller.
        HandOver(*main, node);
        return true;
    }

    const std::string* library = TextAt(node, "AssemblyInfo");
    const std::string* typeName = TextAt(node, "TypeAssembly");
    if (!library || !typeName) {
        engine::Debug::LogError(where() +
                                " names no module type (\"AssemblyInfo\" and \"TypeAssembly\" "
                                "must be texts); not applied");
        return false;
    }
    // Looked up before anything is added, so an unknown type leaves the object as it was.
    const engine::ComponentRegistry::Entry* entry =
        engine::ComponentRegistry::Find(*library, *typeName);
    if (!entry) {
        engine::Debug::LogError(where() + ": module type " + *typeName + " not found in library " +
                                *library + "; not applied");
        return false;
    }
    // The module joins the object before its record is read, so it stays there if reading throws.
    engine::Component* added = gameObject()->AddComponent(entry->create());
    auto* module = dynamic_cast<Wyx::Plugin::IonCreateJson*>(added);
    if (!module) {
        engine::Debug::LogError(where() + ": module type " + *typeName +
                                " does not read records; it was added without its record");
        return false;
    }
    HandOver(*module, node);
    return true;
}

}  // namespace Wyx::Plugin

ENGINE_REGISTER_COMPONENT(Wyx::Plugin::ObjSpawnCtl, "Wyx.Plugin.ObjSpawnCtl", "lib")
