#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/resources/asset.h"

namespace engine {

// How a surface looks: the shader that draws it and the shader's named float and colour
// properties. Materials are shared assets: every renderer that names one draws with the same
// object, so change a renderer's own copy (Renderer::material) rather than the asset.
//
// A material file is a data asset of type "Material" under "Materials/":
//   {"type": "Material", "shader": "Outline",
//    "floats": {"_OutlineSize": 50},
//    "colors": {"_Color": "#E07B39FF", "_OutlineColor": [0.2, 0.2, 0.2, 1]}}
// Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] with channels in [0, 1].
class Material final : public Asset {
  public:
    // The main colour, which every shader tints with.
    static constexpr std::string_view kMainColor = "_Color";

    // A material of `shader` whose main colour is white.
    explicit Material(std::string shader = "Standard");
    // A copy with the same shader and properties, named "<name> (Instance)"; it was made in
    // code, so it has no resource path.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;
    std::string_view AssetType() const override { return "Material"; }

    // Loads "Materials/Cup0" from Materials/Cup0.json; loaded materials are shared by file.
    // Null after one error line naming the file (and the field) when the file is missing, not
    // a material, or holds a value of the wrong kind.
    static std::shared_ptr<Material> Load(std::string_view resourcePath);
    // The same from JSON (the data asset's fields, "type" already checked); `source` names it
    // in error lines.
    static std::shared_ptr<Material> FromJson(const nlohmann::ordered_json& data,
                                              const std::string& source);
    // Forgets loaded materials (tests that rewrite files).
    static void ClearCache();

    const std::string& name() const { return name_; }
    void name(std::string n) { name_ = std::move(n); }
    const std::string& shader() const { return shader_; }
    void shader(std::string s) { shader_ = std::move(s); }

    Color color() const { return GetColor(kMainColor); }
    void color(Color c) { SetColor(kMainColor, c); }

    void SetFloat(std::string_view property, float value);
    // 0 when the material has no float of that name.
    float GetFloat(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    // Transparent black when the material has no colour of that name.
    Color GetColor(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    // Every property, by name, for the renderer that hands them to the shader.
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }

  private:
    std::string name_;
    std::string shader_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace engine
