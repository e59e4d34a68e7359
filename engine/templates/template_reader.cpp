/*
 * Builds objects from JSON entries in two phases. ReadObject recurses through an entry and its
 * children, creating or copying the object, then applying placement, components and children in
 * that order; references written as paths are only queued in pending_. ResolveReferences must be
 * called once the roots have been read, to turn the queue into real pointers. Faults in the data
 * are thrown as TemplateError, with a location text that grows along the recursion.
 */
#include "engine/templates/template_reader.h"

#include "engine/core/component.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/layer_mask.h"
#include "engine/templates/object_template.h"
#include "engine/templates/reference_path.h"
#include "engine/templates/template_error.h"
#include "engine/templates/tree_copy.h"

namespace engine {
namespace {

constexpr std::string_view kEntryKeys[] = {"name",       "layer",    "active",
                                           "position",   "rotation", "scale",
                                           "components", "children", "template"};

bool KnownKey(std::string_view key) {
    for (auto k : kEntryKeys)
        if (k == key) return true;
    return false;
}

// The shape is checked before any conversion, so the get calls cannot meet a wrong type. Integers
// pass as well as fractions: [1, 2.5, 0] is valid, [1, 2] is not.
Vector3 ReadVector(const Json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
        !value[2].is_number())
        throw TemplateError(where + ": expected an array of 3 numbers");
    return Vector3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
}

}  // namespace

// The scene is held by reference and must outlive the reader.
TemplateReader::TemplateReader(Scene& store, std::string source)
    : store_(store), source_(std::move(source)) {}

GameObject* TemplateReader::ReadObject(const Json& entry, Transform* parent) {
    return MakeObject(entry, parent, "");
}

// Creates one object and then calls itself for the children, passing its own path down as their
// parentPath. Nothing is rolled back on a throw: objects made so far stay in store_, so the caller
// is expected to discard that scene.
GameObject* TemplateReader::MakeObject(const Json& entry, Transform* parent,
                                       const std::string& parentPath) {
    // The location used until the object's own name is known. With source "Scenes/Game.json" and
    // parentPath "Canvas" it reads "Scenes/Game.json: Canvas/", and the messages add "<entry>" to
    // it.
    const std::string here = source_ + ": " + (parentPath.empty() ? "" : parentPath + "/");
    if (!entry.is_object())
        throw TemplateError(here + "<entry>: an object entry must be a JSON object");
    for (const auto& [key, value] : entry.items())
        if (!KnownKey(key)) throw TemplateError(here + "<entry>." + key + ": no such key");

    std::string name = "GameObject";
    if (auto n = entry.find("name"); n != entry.end()) {
        if (!n->is_string()) throw TemplateError(here + "<entry>.name: expected a text");
        name = n->get<std::string>();
    }

    GameObject* go = nullptr;
    const bool fromTemplate = entry.contains("template");
    if (fromTemplate) {
        const Json& path = entry["template"];
        if (!path.is_string())
            throw TemplateError(here + name + ".template: expected a resource path");
        // `nested` keeps the loaded template alive while its tree is being copied. One root goes
        // in, so the returned list has exactly one element and front() is valid.
        auto nested = ObjectTemplate::LoadOrThrow(path.get<std::string>());
        go = TreeCopy::Copy({&nested->root()}, store_, parent).front();
        // An entry without a name keeps the template's own. That name is also taken over into
        // `name`, because the error locations and the children's paths are built from it.
        if (entry.contains("name"))
            go->name(name);
        else
            name = go->name();
    } else {
        go = store_.CreateObject(name, parent);
    }
    const std::string objectPath = (parentPath.empty() ? "" : parentPath + "/") + name;
    const std::string where = source_ + ": " + objectPath;

    // For a template copy these steps override what the copy already has: a key that is absent
    // leaves the copied value alone. Components come before children, so a field that refers to a
    // child can only be linked later, through pending_.
    ReadPlacement(entry, *go, where);
    if (auto c = entry.find("components"); c != entry.end())
        ReadComponents(*c, *go, where, fromTemplate);
    if (auto children = entry.find("children"); children != entry.end()) {
        if (!children->is_array())
            throw TemplateError(where + ".children: expected a list of objects");
        for (const Json& child : *children) MakeObject(child, go->transform(), objectPath);
    }
    return go;
}

void TemplateReader::ReadPlacement(const Json& entry, GameObject& go, const std::string& where) {
    if (auto layer = entry.find("layer"); layer != entry.end()) {
        // -1 stands for "no valid layer". A negative number, one at or above kLayerCount, a
        // fraction such as 2.5 or a value of another type leaves it in place and ends in the
        // shared error below; an unknown name has its own message.
        int number = -1;
        if (layer->is_number_integer()) {
            // The range is tested on the wide integer before narrowing, so a huge number cannot
            // wrap round into a valid layer.
            const auto n = layer->get<long long>();
            if (n >= 0 && n < LayerMask::kLayerCount) number = static_cast<int>(n);
        } else if (layer->is_string()) {
            number = LayerMask::NameToLayer(layer->get<std::string>());
            if (number < 0)
                throw TemplateError(where + ".layer: no layer is named \"" + layer->get<std::string>() + "\"");
        }
        if (number < 0) throw TemplateError(where + ".layer: expected a layer number 0-31 or a layer name");
        go.layer(number);
    }
    if (auto active = entry.find("active"); active != entry.end()) {
        if (!active->is_boolean()) throw TemplateError(where + ".active: expected true or false");
        go.SetActive(active->get<bool>());
    }
    Transform& t = *go.transform();
    if (auto p = entry.find("position"); p != entry.end())
        t.localPosition(ReadVector(*p, where + ".position"));
    if (auto r = entry.find("rotation"); r != entry.end())
        t.localRotation(Quaternion::Euler(ReadVector(*r, where + ".rotation")));
    if (auto s = entry.find("scale"); s != entry.end())
        t.localScale(ReadVector(*s, where + ".scale"));
}

// Handles the list in file order. An entry passes its shape and key checks before a component is
// looked up or created, then gets its enabled flag and last its fields.
void TemplateReader::ReadComponents(const Json& list, GameObject& go, const std::string& where,
                                    bool fromTemplate) {
    if (!list.is_array()) throw TemplateError(where + ".components: expected a list");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        // Locates the entry by index, since its type may be missing or wrong: the second one on
        // Canvas is reported as "Canvas.components[1]".
        const std::string at = where + ".components[" + std::to_string(i) + "]";
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            throw TemplateError(at + ": expected {\"type\": \"TypeName\", \"fields\": {...}}");
        for (const auto& [key, value] : entry.items())
            if (key != "type" && key != "fields" && key != "enabled")
                throw TemplateError(at + "." + key + ": no such key");
        const std::string type = entry["type"].get<std::string>();
        // Rejected by name because placement has its own keys on the object entry, handled in
        // ReadPlacement.
        if (type == "Transform")
            throw TemplateError(
                at + ": the Transform is set by \"position\", \"rotation\" and \"scale\"");

        // On a template copy an entry edits the component of that type if there is one. Otherwise,
        // and for a plain object in every case, a new one is made from the registry, so a plain
        // object does not merge two entries of the same type.
        Component* component = fromTemplate ? go.GetComponentByTypeName(type) : nullptr;
        if (!component) {
            const ComponentRegistry::Entry* registered = ComponentRegistry::Find(type);
            if (!registered)
                throw TemplateError(at + ".type: unknown component type '" + type + "'");
            component = go.AddComponent(registered->create());
        }
        if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
            if (!enabled->is_boolean())
                throw TemplateError(at + ".enabled: expected true or false");
            component->enabled(enabled->get<bool>());
        }
        if (auto fields = entry.find("fields"); fields != entry.end()) {
            // The reader receives pending_ so that path references met in the fields can wait
            // there, with `go` as the object they are read from. Finish has to follow Serialize,
            // which is what asks the reader for the fields.
            JsonFieldsReader reader(*fields, &go, where + " " + type, pending_);
            component->Serialize(reader);
            reader.Finish();
        }
    }
}

// Handles the queue in the order it was filled. An entry targets either a reference field or one
// call of an event list, told apart by whether p.field is set. The queued pointers lead into the
// built objects, so those must still exist when this runs.
void TemplateReader::ResolveReferences(const std::vector<GameObject*>& roots, bool rootsByName) {
    for (const PendingReference& p : pending_) {
        Object* target = ResolveReferencePath(p.path, *p.from, roots, rootsByName);
        if (!target) throw TemplateError(p.where + ": reference \"@" + p.path + "\" leads nowhere");
        if (p.field) {
            // set refuses a target of the wrong type, such as a path that ends on an object where
            // the field wants a component; the message then names the type expected.
            if (!p.field->set(target))
                throw TemplateError(p.where + ": \"@" + p.path + "\" is no " + p.field->typeName());
            continue;
        }
        // An event call stores an object, not a component. A path with a type suffix therefore
        // still checks that the component exists, but what is stored is the object that owns it.
        auto* go = dynamic_cast<GameObject*>(target);
        if (auto* c = dynamic_cast<Component*>(target)) go = c->gameObject();
        p.events->persistentCalls().at(p.callIndex).target = Ref<GameObject>(go);
    }
    // Emptied so that a later call does not set the same references again.
    pending_.clear();
}

}  // namespace engine
