#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/component_registry.h"
#include "lib/serialisation/i_on_other_module.h"
#include "lib/serialisation/object_other_module_info.h"
#include "lib/serialisation/read_write_data_json.h"
#include "lib/serialisation/record_component.h"

namespace Wyx::Plugin {

// Base of the extra modules an object carries besides its main component. A module's record
// names the module's library and full type name, so that reading a level can add the module
// to the object by type. Derived modules must be registered with ENGINE_REGISTER_COMPONENT.
template <class T>
class ObjectOtherModule : public RecordComponent<T>, public ::IOnOtherModule {
    static_assert(std::derived_from<T, ObjectOtherModuleInfo>,
                  "a module's record is an ObjectOtherModuleInfo");

  public:
    // Modules list no fields for the editor.
    std::vector<Json::FieldInfo> ArrFieldInfo() const override { return {}; }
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
        this->info.AssemblyInfo = entry->library;
        this->info.TypeAssembly = entry->fullName;
        return Json::ReadWriteDataJson::OutputJson(this->info);
    }
    std::string NameId() const override { return {}; }
};

}  // namespace Wyx::Plugin
