#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "lib/serialisation/obj_spawn_info.h"
#include "lib/serialisation/read_write_data_json.h"
#include "lib/serialisation/record_component.h"

namespace Wyx::Plugin {

// Base of the main component of every spawnable object: it owns the object's record `info`
// (stored with the template under the field "info") and writes it to, and reads it from, the
// object list of a level. Derived components copy their live state into `info` in
// SetInfoSave() and list their own template fields after calling ObjSpawn<T>::Serialize.
template <class T>
class ObjSpawn : public RecordComponent<T> {
    static_assert(std::derived_from<T, ObjSpawnInfo>,
                  "a main component's record is an ObjSpawnInfo");

  public:
    // Copies the component's live state into `info`; nothing to copy at this level.
    virtual void SetInfoSave() {}
    std::string ToJson() override {
        SetInfoSave();
        return Json::ReadWriteDataJson::OutputJson(this->info);
    }
    std::vector<Json::FieldInfo> ArrFieldInfo() const override {
        return Json::RecordFieldInfos<T>();
    }
    std::string NameId() const override { return this->info.nameId; }
};

}  // namespace Wyx::Plugin
