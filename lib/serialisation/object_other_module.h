#pragma once

#include <any>
#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_registry.h"
#include "engine/serialize/fields.h"
#include "lib/serialisation/i_in_fo.h"
#include "lib/serialisation/i_on_other_module.h"
#include "lib/serialisation/ion_create_json.h"
#include "lib/serialisation/object_other_module_info.h"
#include "lib/serialisation/read_write_data_json.h"
#include "lib/serialisation/record_template_field.h"
#include "lib/serialisation/record_type_error.h"

namespace Wyx::Plugin {

// Base of the extra modules an object carries besides its main component. A module's record
// names the module's library and full type name, so that reading a level can add the module
// to the object by type. Derived modules must be registered with ENGINE_REGISTER_COMPONENT.
template <class T>
class ObjectOtherModule : public engine::Component,
                          public IonCreateJson,
                          public IInFo,
                          public ::IOnOtherModule {
    static_assert(std::derived_from<T, ObjectOtherModuleInfo>,
                  "a module's record is an ObjectOtherModuleInfo");

  public:
    std::any Info() const override { return info; }
    void Info(const std::any& value) override { AssignRecord(info, value); }
    // Modules list no fields for the editor.
    std::vector<Json::FieldInfo> ArrFieldInfo() const override { return {}; }
    void SetInfoFromJson(std::string_view tInfo) override {
        info = Json::ReadWriteDataJson::ReadJson<T>(tInfo);
    }
    void StopModule() override {}
    // Stamps the record with the library and full type name this module is registered under,
    // whatever the stored record said. Throws std::logic_error for a module type that was
    // never registered: its record could not be read back.
    std::string ToJson() override {
        const engine::ComponentRegistry::Entry* entry =
            engine::ComponentRegistry::Find(this->TypeName());
        if (!entry)
            throw std::logic_error("module type " + std::string(this->TypeName()) +
                                   " is not registered, so its record could not be read back");
        info.AssemblyInfo = entry->library;
        info.TypeAssembly = entry->fullName;
        return Json::ReadWriteDataJson::OutputJson(info);
    }

    T& ItemInfo() { return info; }
    const T& ItemInfo() const { return info; }
    void ItemInfo(T value) { info = std::move(value); }
    std::string NameId() const override { return {}; }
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
