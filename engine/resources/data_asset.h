#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// A typed JSON record of the resource folder: {"type": "...", ...fields}.
struct DataAsset {
    std::string name;             // file name without its extension
    std::string type;             // the record's "type"
    nlohmann::ordered_json data;  // every other field, in written order
};

}  // namespace engine
