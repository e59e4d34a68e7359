#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/asset.h"

namespace engine {

class GameObject;
class Scene;

// An object tree read from a template file of the resource folder (or captured from live
// objects). The tree lives in a dormant scene of its own: nothing in it ever wakes, updates or
// changes; Instantiate copies it into the running scene.
class ObjectTemplate final : public Asset {
  public:
    ~ObjectTemplate() override;
    std::string_view AssetType() const override { return "ObjectTemplate"; }

    // "ObjCreateLevel/QuadMap" reads resources/ObjCreateLevel/QuadMap.json. Loaded templates are
    // cached by path. Null after one error line naming the file (and the field) when the file is
    // missing, not JSON, names an unknown component type, or holds a broken reference.
    static std::shared_ptr<ObjectTemplate> Load(std::string_view resourcePath);
    // The same from a text; `source` names it in error lines.
    static std::shared_ptr<ObjectTemplate> FromText(std::string_view text, std::string source);
    // A template holding a copy of a live object (and its subtree).
    static std::shared_ptr<ObjectTemplate> Capture(const GameObject& original);
    // As Load, but throws TemplateError with the message instead of logging it (for readers of
    // files that nest templates).
    static std::shared_ptr<ObjectTemplate> LoadOrThrow(std::string_view resourcePath);
    // Every template directly in a resource folder, in file-name order; broken ones are left
    // out after their error line.
    static std::vector<std::shared_ptr<ObjectTemplate>> LoadAll(std::string_view folder);
    // Forgets cached templates (tests that rewrite files).
    static void ClearCache();

    // The template's root object (dormant; read it, never change it).
    GameObject& root() const { return *root_; }
    const std::string& name() const;

  private:
    ObjectTemplate();
    static std::shared_ptr<ObjectTemplate> Build(std::string_view text, const std::string& source);

    std::unique_ptr<Scene> store_;
    GameObject* root_ = nullptr;
};

}  // namespace engine
