#pragma once

#include <string>

#include "engine/serialize/fields.h"
#include "lib/serialisation/record_json.h"

namespace Wyx::Json {

namespace record_detail {

template <class T>
engine::Json TemplateRecordToJson(const T& record) {
    return RecordToJson(record);
}

// Template files hold a record as its own JSON object; keys that are missing keep the
// record's defaults, and a value of the wrong type keeps its default with one warning.
template <class T>
bool TemplateRecordFromJson(const engine::Json& json, T& record, std::string& error) {
    if (RecordFromJson(json, record)) return true;
    error = "a record must be a JSON object";
    return false;
}

}  // namespace record_detail

// Lists a record among a component's template fields, stored as the record's own JSON object:
//   void Serialize(engine::Fields& f) override { RecordTemplateField(f, "info", info); }
template <class T>
void RecordTemplateField(engine::Fields& f, const char* name, T& record) {
    f.Record(name, record, &record_detail::TemplateRecordToJson<T>,
             &record_detail::TemplateRecordFromJson<T>);
}

}  // namespace Wyx::Json
