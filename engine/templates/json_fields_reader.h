#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/serialize/fields.h"

namespace engine {

class GameObject;

// A reference or event target written as a path, set once the whole tree exists.
struct PendingReference {
    std::unique_ptr<RefField> field;  // null for an event target
    EventList* events = nullptr;      // the list whose call `callIndex` gets the target
    std::size_t callIndex = 0;
    GameObject* from = nullptr;  // paths are relative to this object
    std::string path;            // the text after '@'
    std::string where;           // object and field, for the error line
};

// Reads one component's template fields from a JSON object. Fields missing from the JSON keep
// their defaults; a value of the wrong kind, or a key that names no field, throws
// TemplateError. References and event targets are collected, not resolved.
class JsonFieldsReader final : public Fields {
  public:
    JsonFieldsReader(const Json& fields, GameObject* owner, std::string where,
                     std::vector<PendingReference>& pending);
    // Throws when the JSON holds keys the component never asked for.
    void Finish();

    void Bool(const char* name, bool& v) override;
    void Int(const char* name, int& v) override;
    void Float(const char* name, float& v) override;
    void String(const char* name, std::string& v) override;
    void Vec2(const char* name, Vector2& v) override;
    void Vec3(const char* name, Vector3& v) override;
    void Vec2Int(const char* name, Vector2Int& v) override;
    void Quat(const char* name, Quaternion& v) override;
    void Col(const char* name, Color& v) override;
    void Reference(const char* name, RefField& ref) override;
    void AssetRef(const char* name, AssetField& asset) override;
    void Events(const char* name, EventList& events) override;
    void Record(const char* name, RecordField& record) override;
    void BeginList(const char* name, std::size_t& count) override;
    void EndList() override;
    void BeginObject(const char* name) override;
    void EndObject() override;

  private:
    struct Frame {
        Frame(const Json* n, std::string p) : node(n), path(std::move(p)) {}
        const Json* node;  // null: the field is absent, everything below it keeps its default
        std::string path;
        std::size_t nextIndex = 0;
        std::vector<std::string> seen;
    };

    // The value of field `name` in the current frame, or null when it is absent.
    const Json* Value(const char* name);
    std::string PathOf(const char* name) const;
    [[noreturn]] void Fail(const char* name, const std::string& what) const;
    void CheckUnknownKeys(const Frame& frame) const;
    std::vector<float> Numbers(const char* name, const Json& value, std::size_t count,
                               bool integers);

    GameObject* owner_;
    std::string where_;
    std::vector<PendingReference>& pending_;
    std::vector<Frame> frames_;
    std::string lastPath_;
};

}  // namespace engine
