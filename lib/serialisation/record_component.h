#pragma once

#include <any>
#include <string_view>
#include <utility>

#include "engine/core/component.h"
#include "engine/serialize/fields.h"
#include "lib/serialisation/i_in_fo.h"
#include "lib/serialisation/ion_create_json.h"
#include "lib/serialisation/read_write_data_json.h"
#include "lib/serialisation/record_template_field.h"
#include "lib/serialisation/record_type_error.h"

namespace Wyx::Plugin {

// What every component that owns a level record shares, main components and modules alike:
// the record `info` (stored with the template under the field "info"), reading it from its
// JSON text, handing it out and taking it back untyped, and the flag that keeps the object out
// of a saved level.
template <class T>
class RecordComponent : public engine::Component, public IonCreateJson, public IInFo {
  public:
    std::any Info() const override { return info; }
    void Info(const std::any& value) override { AssignRecord(info, value); }
    void SetInfoFromJson(std::string_view tInfo) override {
        info = Json::ReadWriteDataJson::ReadJson<T>(tInfo);
    }

    T& ItemInfo() { return info; }
    const T& ItemInfo() const { return info; }
    void ItemInfo(T value) { info = std::move(value); }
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
