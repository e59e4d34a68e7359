/*
 * Copies the template fields of one component to another by running Serialize twice: one visitor
 * appends each value to a flat vector, the other reads that vector back by position. No field
 * names are stored, so both runs must visit the same kinds of fields in the same order. Object
 * references are swapped through the copy map on the way back, so the map must already hold the
 * copies by then. Event lists and records are captured as pointers, so the original must still
 * exist when the values are applied.
 */
#include "engine/templates/field_copier.h"

#include "engine/core/component.h"

namespace engine {
namespace {

// Records every field value in visiting order. The original is only read: Serialize runs
// through the same code as loading, but nothing here writes back a changed value.
class Capture final : public Fields {
  public:
    explicit Capture(std::vector<CapturedFields::Value>& out) : out_(out) {}
    void Bool(const char*, bool& v) override { out_.emplace_back(v); }
    void Int(const char*, int& v) override { out_.emplace_back(v); }
    void Float(const char*, float& v) override { out_.emplace_back(v); }
    void String(const char*, std::string& v) override { out_.emplace_back(v); }
    void Vec2(const char*, Vector2& v) override { out_.emplace_back(v); }
    void Vec3(const char*, Vector3& v) override { out_.emplace_back(v); }
    void Vec2Int(const char*, Vector2Int& v) override { out_.emplace_back(v); }
    void Quat(const char*, Quaternion& v) override { out_.emplace_back(v); }
    void Col(const char*, Color& v) override { out_.emplace_back(v); }
    void Reference(const char*, RefField& ref) override { out_.emplace_back(ref.get()); }
    void AssetRef(const char*, AssetField& asset) override { out_.emplace_back(asset.get()); }
    void Events(const char*, EventList& events) override {
        // Kept by pointer, so the calls are read from the original only when Apply gets to this
        // slot.
        out_.emplace_back(static_cast<const EventList*>(&events));
    }
    void Record(const char*, RecordField& record) override { out_.emplace_back(record.address()); }
    // The count takes a slot of its own ahead of the elements: a list of the ints 5 and 7 is
    // stored as 2, 5, 7. Apply can then hand the count to Serialize before any element is visited.
    void BeginList(const char*, std::size_t& count) override { out_.emplace_back(count); }
    void EndList() override {}
    void BeginObject(const char*) override {}
    void EndObject() override {}

  private:
    std::vector<CapturedFields::Value>& out_;
};

// Writes captured values back in the same order.
class Apply final : public Fields {
  public:
    Apply(const std::vector<CapturedFields::Value>& in, const CopyMap& map) : in_(in), map_(map) {}
    void Bool(const char*, bool& v) override { v = Next<bool>(); }
    void Int(const char*, int& v) override { v = Next<int>(); }
    void Float(const char*, float& v) override { v = Next<float>(); }
    void String(const char*, std::string& v) override { v = Next<std::string>(); }
    void Vec2(const char*, Vector2& v) override { v = Next<Vector2>(); }
    void Vec3(const char*, Vector3& v) override { v = Next<Vector3>(); }
    void Vec2Int(const char*, Vector2Int& v) override { v = Next<Vector2Int>(); }
    void Quat(const char*, Quaternion& v) override { v = Next<Quaternion>(); }
    void Col(const char*, Color& v) override { v = Next<Color>(); }
    void Reference(const char*, RefField& ref) override { ref.set(Remap(Next<Object*>())); }
    void AssetRef(const char*, AssetField& asset) override {
        asset.set(Next<std::shared_ptr<Asset>>());
    }
    void Events(const char*, EventList& events) override {
        // Only the calls wired in data travel with a copy; listeners added in code belong to
        // whoever added them to the original.
        const EventList* original = Next<const EventList*>();
        events = EventList();
        for (const auto& call : original->persistentCalls())
            events.AddPersistentCall(static_cast<GameObject*>(Remap(call.target.get())),
                                     call.method, call.argument);
    }
    void Record(const char*, RecordField& record) override { record.copyFrom(Next<const void*>()); }
    void BeginList(const char*, std::size_t& count) override { count = Next<std::size_t>(); }
    void EndList() override {}
    void BeginObject(const char*) override {}
    void EndObject() override {}

  private:
    template <class T>
    const T& Next() {
        // Both checks guard the visiting order: at() throws when more values are asked for than
        // were captured, and get() throws when the slot holds another type.
        return std::get<T>(in_.at(index_++));
    }
    Object* Remap(Object* original) const {
        if (!original) return nullptr;
        auto it = map_.find(original);
        return it == map_.end() ? original : it->second;
    }

    const std::vector<CapturedFields::Value>& in_;
    const CopyMap& map_;
    // Moves on with each Next and is never reset, so one Apply serves a single Serialize run.
    std::size_t index_ = 0;
};

}  // namespace

CapturedFields CapturedFields::Of(Component& original) {
    CapturedFields captured;
    Capture visitor(captured.values);
    original.Serialize(visitor);
    return captured;
}

void CapturedFields::ApplyTo(Component& copy, const CopyMap& map) const {
    Apply visitor(values, map);
    copy.Serialize(visitor);
}

}  // namespace engine
