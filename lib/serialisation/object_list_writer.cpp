/*
 * Assembles the list text by hand, brackets and commas around record texts that are each parsed
 * and dumped again, so the whole list never exists as one JSON value.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "lib/serialisation/ion_create_json.h"
#include "lib/serialisation/read_write_data_json.h"

namespace Wyx::Json {

std::string ReadWriteDataJson::ICreateJsonConverToString(
    const std::vector<engine::GameObject*>& objects) {
    std::string text = "[";
    for (std::size_t o = 0; o < objects.size(); ++o) {
        if (!objects[o]) throw std::invalid_argument("cannot write an object list entry for none");
        text += "[";
        const std::vector<Plugin::IonCreateJson*> records =
            objects[o]->GetComponents<Plugin::IonCreateJson>();
        for (std::size_t i = 0; i < records.size(); ++i) {
            // Numbering restarts for each object: one with two records, then one with none, gives
            // [[{"Info0":...},{"Info1":...}],[]]. A record that does not parse throws here, so no
            // partial list is returned.
            ordered_json element = ordered_json::object();
            // Our own record text; parsing it checks that every component wrote valid JSON.
            element["Info" + std::to_string(i)] = ordered_json::parse(records[i]->ToJson());
            if (i > 0) text += ",";
            text += element.dump();
        }
        text += "]";
        if (o + 1 < objects.size()) text += ",";
    }
    text += "]";
    return text;
}

}  // namespace Wyx::Json
