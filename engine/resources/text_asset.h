#pragma once

#include <string>

namespace engine {

// A file of the resource folder read as raw bytes (level texts, templates, tables).
struct TextAsset {
    std::string name;  // file name without its extension
    std::string text;  // the file's bytes, unchanged
};

}  // namespace engine
