#pragma once

#include <any>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/serialize/fields.h"
#include "lib/serialisation/i_in_fo.h"
#include "lib/serialisation/ion_create_json.h"
#include "lib/serialisation/obj_spawn_info.h"
#include "lib/serialisation/read_write_data_json.h"
#include "lib/serialisation/record_template_field.h"
#include "lib/serialisation/record_type_error.h"

namespace Wyx::Plugin {

// Base of the main component of every spawnable object: it owns the object's record `info`
// (stored with the template under the field "info") and writes it to, and reads it from, the
// object list of a level. Derived components copy their live state into `info` in
// SetInfoSave() and list their own template fields after calling ObjSpawn<T>::Serialize.
template <class T>
class ObjSpawn : public engine::Component, public IonCreateJson, public IInFo {
    static_assert(std::derived_from<T, ObjSpawnInfo>,
                  "a main component's record is an ObjSpawnInfo");

  public:
    std::any Info() const override { return info; }
    void Info(const std::any& value) override { AssignRecord(info, value); }
    void SetInfoFromJson(std::string_view tInfo) override {
        info = Json::ReadWriteDataJson::ReadJson<T>(tInfo);
    }
    // Copies the component's live state into `info`; nothing to copy at this level.
    virtual void SetInfoSave() {}
    std::string ToJson() override {
        SetInfoSave();
        return Json::ReadWriteDataJson::OutputJson(info);
    }
    std::vector<Json::FieldInfo> ArrFieldInfo() const override {
        return Json::RecordFieldInfos<T>();
    }

    T& ItemInfo() { return info; }
    const T& ItemInfo() const { return info; }
    void ItemInfo(T value) { info = std::move(value); }
    std::string NameId() const override { return info.nameId; }
    bool IsDontSaveInMain() const override { return _isDontSaveInMain; }
    void IsDontSaveInMain(bool value) override { _isDontSaveInMain = value; }

    void Serialize(engine::Fields& f) override {
        Json::RecordTemplateField(f, "info", info);
        f("_isDontSaveInMain", _isDontSaveInMain);
    }

  protected:
    T info{};

  private:
    bool _isDontSaveInMain = false;
};

}  // namespace Wyx::Plugin
