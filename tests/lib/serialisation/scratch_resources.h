#pragma once

#include <filesystem>
#include <string>

#include "engine/core/settings.h"
#include "engine/resources/resources.h"
#include "engine/scratch_folder.h"
#include "lib/serialisation/aes_utility.h"

// A scratch folder that is the resource folder (or holds it, as `rootName`) for one test. The
// previous resource folder, the settings overrides and the default cipher come back when the
// test ends, so no test sees another's state.
class ScratchResources : public ScratchFolder {
public:
    explicit ScratchResources(const std::string& rootName = "")
        : saved_(engine::Resources::Root()), root_(rootName.empty() ? path() : path() / rootName) {
        std::filesystem::create_directories(root_);
        engine::Resources::SetRoot(root_);
        engine::Settings::ClearOverrides();
        UseDefaultCipher();
    }
    ~ScratchResources() {
        engine::Settings::ClearOverrides();
        engine::Resources::SetRoot(saved_);
        UseDefaultCipher();
    }

    const std::filesystem::path& root() const { return root_; }

    static void UseDefaultCipher() {
        Wyx::Json::AESUtility::SetKeyIV(Wyx::Json::AESUtility::DefaultKey,
                                        Wyx::Json::AESUtility::DefaultIV);
    }

private:
    std::filesystem::path saved_;
    std::filesystem::path root_;
};
