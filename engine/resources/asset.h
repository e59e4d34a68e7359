#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Something loaded from the resource folder by path and shared by everyone that names it
// (materials, audio clips, object templates). Each asset type T provides
//   static std::shared_ptr<T> Load(std::string_view resourcePath);
// which returns null (after logging why) when the asset cannot be had.
class Asset {
public:
    virtual ~Asset() = default;
    virtual std::string_view AssetType() const = 0;
    // Resource path it was loaded from ("Materials/Cup0"); empty for assets made in code.
    const std::string& path() const { return path_; }
    void path(std::string p) { path_ = std::move(p); }

private:
    std::string path_;
};

}  // namespace engine
