#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/event_list.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector2_int.h"
#include "engine/math/vector3.h"
#include "engine/resources/asset.h"

namespace engine {

using Json = nlohmann::ordered_json;

// A reference field seen without its type: template readers set it from a path, copies remap it.
class RefField {
public:
    virtual ~RefField() = default;
    virtual Object* get() const = 0;
    // False when `target` (or, for a GameObject given to a component field, none of its
    // components) is not of the field's type; the field is then left unchanged.
    virtual bool set(Object* target) = 0;
    virtual std::string typeName() const = 0;
    // The same field again, for setting it later (template readers resolve paths once the whole
    // tree exists). Valid while the owner lives and its lists keep their size.
    virtual std::unique_ptr<RefField> clone() const = 0;
};

// An asset field seen without its type.
class AssetField {
public:
    virtual ~AssetField() = default;
    virtual std::shared_ptr<Asset> get() const = 0;
    virtual bool set(std::shared_ptr<Asset> asset) = 0;
    // Loads the asset at a resource path through the field type's loader; false if it fails.
    virtual bool load(std::string_view resourcePath) = 0;
    virtual std::string typeName() const = 0;
};

// A plain record kept as one JSON value (the level records), seen without its type.
class RecordField {
public:
    virtual ~RecordField() = default;
    virtual Json toJson() const = 0;
    // False (with `error` set) when the value does not fit the record.
    virtual bool fromJson(const Json& value, std::string& error) = 0;
    virtual void copyFrom(const void* source) = 0;
    virtual const void* address() const = 0;
};

// The one list of a component's (or a nested struct's) template fields. A component writes
//   void Serialize(Fields& f) override { f("speed", speed_); f("target", target_); }
// and that single list serves loading from templates and scenes, copying on Instantiate and
// saving. Visitors implement the virtual hooks; components only use operator().
class Fields {
public:
    virtual ~Fields() = default;

    virtual void Bool(const char* name, bool& v) = 0;
    virtual void Int(const char* name, int& v) = 0;
    virtual void Float(const char* name, float& v) = 0;
    virtual void String(const char* name, std::string& v) = 0;
    virtual void Vec2(const char* name, Vector2& v) = 0;
    virtual void Vec3(const char* name, Vector3& v) = 0;
    virtual void Vec2Int(const char* name, Vector2Int& v) = 0;
    virtual void Quat(const char* name, Quaternion& v) = 0;
    virtual void Col(const char* name, Color& v) = 0;
    virtual void Reference(const char* name, RefField& ref) = 0;
    virtual void AssetRef(const char* name, AssetField& asset) = 0;
    virtual void Events(const char* name, EventList& events) = 0;
    virtual void Record(const char* name, RecordField& record) = 0;
    // Lists: `count` is the list's size going in; a reader sets it to the stored size, and
    // the list is resized to it before its elements are visited (with a null name).
    virtual void BeginList(const char* name, std::size_t& count) = 0;
    virtual void EndList() = 0;
    virtual void BeginObject(const char* name) = 0;
    virtual void EndObject() = 0;

    template <class T>
    void operator()(const char* name, T& value);

    // A record with its JSON conversions (for record types that keep their own field tables).
    template <class T>
    void Record(const char* name, T& value, Json (*toJson)(const T&), bool (*fromJson)(const Json&, T&, std::string&));
};

namespace detail {

// Readable name of a C++ type for error lines ("engine::BoxCollider").
std::string Demangle(const char* mangled);
template <class T>
std::string TypeNameOf() {
    return Demangle(typeid(T).name());
}

template <class T>
class RefFieldOf final : public RefField {
public:
    explicit RefFieldOf(Ref<T>& ref) : ref_(ref) {}
    Object* get() const override { return dynamic_cast<Object*>(ref_.get()); }
    bool set(Object* target) override {
        if (!target) {
            ref_.reset();
            return true;
        }
        if (T* t = dynamic_cast<T*>(target)) {
            ref_ = Ref<T>(t);
            return true;
        }
        if constexpr (!std::is_same_v<T, GameObject>) {
            if (auto* go = dynamic_cast<GameObject*>(target))
                if (T* c = go->GetComponent<T>()) {
                    ref_ = Ref<T>(c);
                    return true;
                }
        }
        return false;
    }
    std::string typeName() const override { return TypeNameOf<T>(); }
    std::unique_ptr<RefField> clone() const override { return std::make_unique<RefFieldOf>(ref_); }

private:
    Ref<T>& ref_;
};

template <class T>
class AssetFieldOf final : public AssetField {
public:
    explicit AssetFieldOf(std::shared_ptr<T>& asset) : asset_(asset) {}
    std::shared_ptr<Asset> get() const override { return asset_; }
    bool set(std::shared_ptr<Asset> asset) override {
        if (!asset) {
            asset_.reset();
            return true;
        }
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) return false;
        asset_ = std::move(typed);
        return true;
    }
    bool load(std::string_view resourcePath) override {
        auto loaded = T::Load(resourcePath);
        if (!loaded) return false;
        asset_ = std::move(loaded);
        return true;
    }
    std::string typeName() const override { return TypeNameOf<T>(); }

private:
    std::shared_ptr<T>& asset_;
};

template <class T>
class RecordFieldOf final : public RecordField {
public:
    using ToJson = Json (*)(const T&);
    using FromJson = bool (*)(const Json&, T&, std::string&);
    RecordFieldOf(T& value, ToJson to, FromJson from) : value_(value), to_(to), from_(from) {}
    Json toJson() const override { return to_(value_); }
    bool fromJson(const Json& v, std::string& error) override {
        T fresh{};
        if (!from_(v, fresh, error)) return false;
        value_ = std::move(fresh);
        return true;
    }
    void copyFrom(const void* source) override { value_ = *static_cast<const T*>(source); }
    const void* address() const override { return &value_; }

private:
    T& value_;
    ToJson to_;
    FromJson from_;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept HasSerialize = requires(T& t, Fields& f) { t.Serialize(f); };

}  // namespace detail

template <class T>
void Fields::operator()(const char* name, T& value) {
    if constexpr (std::is_same_v<T, bool>) Bool(name, value);
    else if constexpr (std::is_same_v<T, int>) Int(name, value);
    else if constexpr (std::is_same_v<T, float>) Float(name, value);
    else if constexpr (std::is_same_v<T, std::string>) String(name, value);
    else if constexpr (std::is_same_v<T, Vector2>) Vec2(name, value);
    else if constexpr (std::is_same_v<T, Vector3>) Vec3(name, value);
    else if constexpr (std::is_same_v<T, Vector2Int>) Vec2Int(name, value);
    else if constexpr (std::is_same_v<T, Quaternion>) Quat(name, value);
    else if constexpr (std::is_same_v<T, Color>) Col(name, value);
    else if constexpr (std::is_same_v<T, EventList>) Events(name, value);
    else if constexpr (std::is_enum_v<T>) {
        int i = static_cast<int>(value);
        Int(name, i);
        value = static_cast<T>(i);
    } else if constexpr (detail::IsRef<T>::value) {
        using Target = std::remove_pointer_t<decltype(value.get())>;
        detail::RefFieldOf<Target> field(value);
        Reference(name, field);
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        using Target = typename T::element_type;
        static_assert(std::is_base_of_v<Asset, Target>, "shared_ptr fields hold assets");
        detail::AssetFieldOf<Target> field(value);
        AssetRef(name, field);
    } else if constexpr (detail::IsVector<T>::value) {
        std::size_t count = value.size();
        BeginList(name, count);
        if (count != value.size()) value.resize(count);
        for (auto& element : value) (*this)(nullptr, element);
        EndList();
    } else if constexpr (detail::HasSerialize<T>) {
        BeginObject(name);
        value.Serialize(*this);
        EndObject();
    } else {
        static_assert(sizeof(T) == 0, "no template field support for this type");
    }
}

template <class T>
void Fields::Record(const char* name, T& value, Json (*toJson)(const T&),
                    bool (*fromJson)(const Json&, T&, std::string&)) {
    detail::RecordFieldOf<T> field(value, toJson, fromJson);
    Record(name, static_cast<RecordField&>(field));
}

}  // namespace engine
