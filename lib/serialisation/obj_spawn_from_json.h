#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/templates/object_template.h"
#include "lib/serialisation/obj_spawn_ctl.h"

namespace engine {
class Transform;
}

namespace Wyx::Plugin {

// The catalogue of spawnable object templates ("ObjCreateLevel"), and the reading loop that
// turns an object list into copies of them.
class ObjSpawnFromJson {
  public:
    // Object lists inside records (a container's cells) may nest lists of their own; reading
    // stops at this depth so that a crafted level cannot recurse without end.
    static constexpr int MaxListNesting = 8;

    // Loads every template of the resource folder "ObjCreateLevel" that carries an ObjSpawnCtl
    // (once, at start-up; calling it again reloads the catalogue).
    static void Init();
    static const std::vector<std::shared_ptr<engine::ObjectTemplate>>& LObjSpawnCtls();

    // A copy under `parent` of the template whose main record has the name id `nameId`;
    // without a parent, the template itself (read it, do not change it). A name id missing
    // from the catalogue logs `nameId + " not found in LObjSpawnCtls list."` and falls back to
    // the template file "ObjCreateLevel/" + nameId; when that fails too (or the name id is not
    // a plain file name, so it cannot leave that folder) it logs
    // `nameId + " prefab not found in ObjCreateLevel folder."` and gives none.
    static engine::Ref<ObjSpawnCtl> GetOrCreateObjSpawn(std::string_view nameId,
                                                        engine::Transform* parent);

    // The reading loop: one copy under `parent` per entry of `objectList`, in order, each
    // given every record of its entry before the next entry starts. An entry of the wrong
    // shape, or whose template is not found, is skipped with an error line; a module record
    // that cannot be applied is skipped and the rest of its entry is still read. Gives handles
    // to the objects made, in list order (one that a record, or anyone since, destroyed reads
    // as none); nothing when `objectList` is not an array or `parent` is none.
    static std::vector<engine::Ref<ObjSpawnCtl>> ReadObjectList(
        const nlohmann::ordered_json& objectList, engine::Transform* parent);
    // The same for a plain (not encrypted) object list text, as containers keep their cells.
    // Text that is not a JSON array gives an error line and no objects.
    static std::vector<engine::Ref<ObjSpawnCtl>> ReadObjectListText(
        std::string_view objectListText, engine::Transform* parent);
};

}  // namespace Wyx::Plugin
