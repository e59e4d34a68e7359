/*
 * Walks a JSON object in step with a component's Serialize: each field call looks up its value in
 * the innermost frame of a stack, checks its kind and converts it. BeginList and BeginObject push
 * a frame and the matching End calls pop it, so the calls must nest properly. Each frame remembers
 * the names asked for, which lets leftover keys be reported when an object closes. For the
 * outermost object that check is made by Finish, which must therefore come after Serialize.
 * References go to the caller's pending list, to be set later.
 */
#include "engine/templates/json_fields_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/templates/template_error.h"

namespace engine {

JsonFieldsReader::JsonFieldsReader(const Json& fields, GameObject* owner, std::string where,
                                   std::vector<PendingReference>& pending)
    : owner_(owner), where_(std::move(where)), pending_(pending) {
    if (!fields.is_object()) throw TemplateError(where_ + ": \"fields\" must be an object");
    // The outermost frame has an empty path, so top-level fields are named without a leading dot.
    frames_.emplace_back(&fields, "");
}

void JsonFieldsReader::Finish() {
    CheckUnknownKeys(frames_.front());
}

// Sets lastPath_ even when the value is absent, because Fail and the Begin methods take the path
// from there.
const Json* JsonFieldsReader::Value(const char* name) {
    Frame& f = frames_.back();
    // A null name asks for the next list element. In a list "points" the second call gives the
    // path "points[1]" and moves the index to 2; past the end the index stays put and the result
    // is null.
    if (!name) {
        lastPath_ = f.path + "[" + std::to_string(f.nextIndex) + "]";
        if (!f.node || f.nextIndex >= f.node->size()) return nullptr;
        return &(*f.node)[f.nextIndex++];
    }
    lastPath_ = f.path.empty() ? std::string(name) : f.path + "." + name;
    if (!f.node) return nullptr;
    // Noted before the lookup, as this list means "asked for", not "found". Without the entry a
    // valid key would be reported as unknown.
    f.seen.emplace_back(name);
    auto it = f.node->find(name);
    return it == f.node->end() ? nullptr : &*it;
}

// Names the field by lastPath_, not by its first parameter, so it must run before another Value
// call changes that path.
void JsonFieldsReader::Fail(const char*, const std::string& what) const {
    throw TemplateError(where_ + "." + lastPath_ + ": " + what);
}

void JsonFieldsReader::CheckUnknownKeys(const Frame& frame) const {
    // Absent nodes and lists have no keys to compare.
    if (!frame.node || !frame.node->is_object()) return;
    for (const auto& [key, value] : frame.node->items())
        if (std::find(frame.seen.begin(), frame.seen.end(), key) == frame.seen.end())
            throw TemplateError(where_ + "." + (frame.path.empty() ? key : frame.path + "." + key) +
                                ": no such field");
}

std::vector<float> JsonFieldsReader::Numbers(const char* name, const Json& value, std::size_t count,
                                             bool integers) {
    const std::string kind = integers ? " integers" : " numbers";
    if (!value.is_array() || value.size() != count)
        Fail(name, "expected an array of " + std::to_string(count) + kind);
    std::vector<float> out;
    for (const auto& e : value) {
        // The integer test looks at how the number is written: 2 passes, 2.0 does not.
        if (integers ? !e.is_number_integer() : !e.is_number())
            Fail(name, "expected an array of " + std::to_string(count) + kind);
        out.push_back(e.get<float>());
    }
    return out;
}

void JsonFieldsReader::Bool(const char* name, bool& v) {
    if (const Json* j = Value(name)) {
        if (!j->is_boolean()) Fail(name, "expected true or false");
        v = j->get<bool>();
    }
}

void JsonFieldsReader::Int(const char* name, int& v) {
    if (const Json* j = Value(name)) {
        if (!j->is_number_integer()) Fail(name, "expected an integer");
        // Read wide first, so that 3000000000 is seen as out of range instead of being squeezed
        // into an int.
        const auto wide = j->get<long long>();
        if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
            Fail(name, "integer out of range");
        v = static_cast<int>(wide);
    }
}

void JsonFieldsReader::Float(const char* name, float& v) {
    if (const Json* j = Value(name)) {
        if (!j->is_number()) Fail(name, "expected a number");
        const double d = j->get<double>();
        // Checked after narrowing: 1e39 is a finite double but becomes infinite as a float.
        if (!std::isfinite(static_cast<float>(d))) Fail(name, "number out of range");
        v = static_cast<float>(d);
    }
}

void JsonFieldsReader::String(const char* name, std::string& v) {
    if (const Json* j = Value(name)) {
        if (!j->is_string()) Fail(name, "expected a text");
        v = j->get<std::string>();
    }
}

void JsonFieldsReader::Vec2(const char* name, Vector2& v) {
    if (const Json* j = Value(name)) {
        auto n = Numbers(name, *j, 2, false);
        v = Vector2(n[0], n[1]);
    }
}

void JsonFieldsReader::Vec3(const char* name, Vector3& v) {
    if (const Json* j = Value(name)) {
        auto n = Numbers(name, *j, 3, false);
        v = Vector3(n[0], n[1], n[2]);
    }
}

void JsonFieldsReader::Vec2Int(const char* name, Vector2Int& v) {
    if (const Json* j = Value(name)) {
        auto n = Numbers(name, *j, 2, true);
        v = Vector2Int(static_cast<int>(n[0]), static_cast<int>(n[1]));
    }
}

void JsonFieldsReader::Quat(const char* name, Quaternion& v) {
    if (const Json* j = Value(name)) {
        auto n = Numbers(name, *j, 3, false);
        // A rotation is written as three Euler angles; an array of four quaternion components is
        // refused by the count check.
        v = Quaternion::Euler(n[0], n[1], n[2]);
    }
}

void JsonFieldsReader::Col(const char* name, Color& v) {
    const Json* j = Value(name);
    if (!j) return;
    if (j->is_string()) {
        auto parsed = Color::ParseHex(j->get<std::string>());
        if (!parsed) Fail(name, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        v = *parsed;
        return;
    }
    if (j->is_array() && (j->size() == 3 || j->size() == 4)) {
        auto n = Numbers(name, *j, j->size(), false);
        // Alpha defaults to opaque: [1, 0, 0] gives (1, 0, 0, 1).
        v = Color(n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f);
        return;
    }
    Fail(name, "expected a colour \"#RRGGBB\" or [r, g, b, a]");
}

void JsonFieldsReader::Reference(const char* name, RefField& ref) {
    const Json* j = Value(name);
    if (!j) return;
    if (j->is_null()) {
        ref.set(nullptr);
        return;
    }
    // Searching backwards from position 0 can only match at the start, so this is a "begins with"
    // test.
    if (!j->is_string() || j->get_ref<const std::string&>().rfind('@', 0) != 0)
        Fail(name, "expected a reference \"@path\" or null");
    // The handle is cloned because the entry is used after this call has returned. "@Door/Lock" is
    // stored as "Door/Lock".
    pending_.push_back(PendingReference{ref.clone(), nullptr, 0, owner_,
                                        j->get<std::string>().substr(1), where_ + "." + lastPath_});
}

void JsonFieldsReader::AssetRef(const char* name, AssetField& asset) {
    const Json* j = Value(name);
    if (!j) return;
    if (j->is_null()) {
        asset.set(nullptr);
        return;
    }
    if (!j->is_string()) Fail(name, "expected a resource path or null");
    if (!asset.load(j->get<std::string>()))
        Fail(name,
             "no " + asset.typeName() + " at resource path \"" + j->get<std::string>() + "\"");
}

void JsonFieldsReader::Events(const char* name, EventList& events) {
    const Json* j = Value(name);
    if (!j) return;
    if (!j->is_array()) Fail(name, "expected a list of calls {\"target\", \"method\", \"arg\"}");
    // Saved because lastPath_ is rewritten for each call, as in "onClick[2]", to make errors point
    // at the exact entry.
    const std::string path = lastPath_;
    // A list in the JSON replaces the default calls instead of adding to them; an empty array
    // leaves none.
    events = EventList();
    for (std::size_t i = 0; i < j->size(); ++i) {
        const Json& call = (*j)[i];
        lastPath_ = path + "[" + std::to_string(i) + "]";
        if (!call.is_object() || !call.contains("method") || !call["method"].is_string())
            Fail(name, "expected a call {\"target\": \"@path\", \"method\": \"Name\"}");
        // These objects are read without a frame of their own, so CheckUnknownKeys does not see
        // them and stray keys are caught here.
        for (const auto& [key, value] : call.items())
            if (key != "target" && key != "method" && key != "arg")
                Fail(name, "no such key \"" + key + "\"");
        MethodArg arg;
        if (auto a = call.find("arg"); a != call.end()) {
            if (a->is_boolean())
                arg = a->get<bool>();
            else if (a->is_number_integer())
                arg = a->get<int>();
            else if (a->is_number())
                arg = a->get<float>();
            else if (a->is_string())
                arg = a->get<std::string>();
            else if (!a->is_null())
                Fail(name, "an argument is a bool, a number or a text");
        }
        // Added without a target even if one follows, so that entry i of the JSON is call i of the
        // list and the index stored below fits.
        events.AddPersistentCall(nullptr, call["method"].get<std::string>(), std::move(arg));
        auto target = call.find("target");
        if (target == call.end() || target->is_null()) continue;
        if (!target->is_string() || target->get_ref<const std::string&>().rfind('@', 0) != 0)
            Fail(name, "expected a target \"@path\"");
        // Holds the address of the list, so the list must not move or be destroyed before the
        // pending targets are set.
        pending_.push_back(PendingReference{nullptr, &events, i, owner_,
                                            target->get<std::string>().substr(1),
                                            where_ + "." + lastPath_});
    }
}

void JsonFieldsReader::Record(const char* name, RecordField& record) {
    const Json* j = Value(name);
    if (!j) return;
    std::string error;
    if (!record.fromJson(*j, error)) Fail(name, error.empty() ? "not a valid record" : error);
}

void JsonFieldsReader::BeginList(const char* name, std::size_t& count) {
    const Json* j = Value(name);
    if (j && !j->is_array()) Fail(name, "expected a list");
    if (j) count = j->size();
    // Pushed even when the list is absent: the null node makes every lookup below it return null,
    // and EndList still has a frame to pop.
    frames_.emplace_back(j, lastPath_);
}

void JsonFieldsReader::EndList() {
    frames_.pop_back();
}

void JsonFieldsReader::BeginObject(const char* name) {
    const Json* j = Value(name);
    if (j && !j->is_object()) Fail(name, "expected an object");
    frames_.emplace_back(j, lastPath_);
}

void JsonFieldsReader::EndObject() {
    // Must come before the pop, which destroys the names collected for this object.
    CheckUnknownKeys(frames_.back());
    frames_.pop_back();
}

}  // namespace engine
