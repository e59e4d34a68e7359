#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "lib/serialisation/i_in_fo.h"
#include "lib/serialisation/i_on_other_module.h"
#include "lib/serialisation/ion_create_json.h"

namespace Wyx::Plugin {

// Sits at the root of every spawnable object template. It finds the object's main component
// and modules, and applies the records of an object entry to the object.
class ObjSpawnCtl : public engine::Component {
    ENGINE_COMPONENT(ObjSpawnCtl)
  public:
    // The first component on this object that writes and reads records (the main component),
    // none when there is none. Looked up on first use and kept while it lives.
    Wyx::Plugin::IonCreateJson* IonCreateJson();
    // The first component on this object with a record.
    Wyx::Plugin::IInFo* IInFo();
    // The first module on this object.
    ::IOnOtherModule* IOnOtherModule();

    // Applies record `index` of an object entry to this object. Record 0 goes to the main
    // component. Records 1 and up are modules: the component type named by "AssemblyInfo"
    // (library) and "TypeAssembly" (full type name) is added and reads the record. False, with
    // one error line, when nothing could be applied: no main component, a module record that
    // names no registered type (nothing is added), or a module type that does not read records
    // (it stays added, without its record).
    bool SetObj(int index, const nlohmann::ordered_json& node);

  private:
    engine::Ref<Wyx::Plugin::IonCreateJson> _ionCreateJson;
    engine::Ref<Wyx::Plugin::IInFo> _iInfo;
    engine::Ref<::IOnOtherModule> _iOnOtherModule;
};

}  // namespace Wyx::Plugin
