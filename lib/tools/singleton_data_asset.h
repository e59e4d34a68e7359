#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/serialize/fields.h"

namespace lib::tuvo::Tool {

// Base of a data asset type of which the resource folder holds exactly one, at its root, in a
// file named after the type ("GameConfig.json" for GameConfig). T provides
//   static std::shared_ptr<T> FromData(const engine::DataAsset&);
// returning null for an asset it cannot read.
template <class T>
class SingletonDataAsset {
  public:
    virtual ~SingletonDataAsset() = default;

    // The instance, loaded on first use; null while no such asset exists (the next use tries
    // again).
    static std::shared_ptr<T> gInstance() {
        if (!instance) {
            const std::string name = SimpleTypeName();
            engine::Debug::Log("Load: " + name);
            if (auto asset = engine::Resources::LoadData(name)) {
                instance = T::FromData(*asset);
                if (instance) static_cast<SingletonDataAsset&>(*instance).OnInitialize();
            }
        }
        return instance;
    }

    static inline std::shared_ptr<T> instance;

  protected:
    // Runs once, right after the instance is loaded.
    virtual void OnInitialize() {}

  private:
    static std::string SimpleTypeName() {
        std::string full = engine::detail::TypeNameOf<T>();
        const auto cut = full.rfind("::");
        return cut == std::string::npos ? full : full.substr(cut + 2);
    }
};

}  // namespace lib::tuvo::Tool
