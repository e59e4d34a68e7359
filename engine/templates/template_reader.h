#pragma once

#include <string>
#include <vector>

#include "engine/serialize/fields.h"
#include "engine/templates/json_fields_reader.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

// Builds the objects a template or scene file describes into a (dormant) scene. Object entries:
//   { "name": "Block", "layer": 0 | "LayerName", "active": true,
//     "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//     "components": [ { "type": "TypeName", "enabled": true, "fields": { ... } } ],
//     "children": [ entry, ... ] }
// An entry with "template": "ObjCreateLevel/Cup" is a copy of that template; its other keys
// override the copy's name, layer, activity and placement, its components set fields of the
// copy's component of that type (or add one), and its children are added. Every error throws
// TemplateError naming the object and the field.
class TemplateReader {
  public:
    TemplateReader(Scene& store, std::string source);

    GameObject* ReadObject(const Json& entry, Transform* parent);
    // Sets the references and event targets written as paths, now that all of `roots` exists.
    void ResolveReferences(const std::vector<GameObject*>& roots, bool rootsByName);

  private:
    GameObject* MakeObject(const Json& entry, Transform* parent, const std::string& path);
    void ReadPlacement(const Json& entry, GameObject& go, const std::string& where);
    void ReadComponents(const Json& list, GameObject& go, const std::string& where,
                        bool fromTemplate);

    Scene& store_;
    std::string source_;
    std::vector<PendingReference> pending_;
};

}  // namespace engine
