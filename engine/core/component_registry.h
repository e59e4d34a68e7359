#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// Type lookup for components named in data: templates and scene files name a component by
// its type name ("QuadMap"), level module records by library name and full, namespace-
// qualified type name ("game", "Game.Visual.ColorMaterial").
// Component types register themselves with ENGINE_REGISTER_COMPONENT in their .cpp file.
class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();
    struct Entry {
        std::string typeName;
        std::string fullName;
        std::string library;
        Factory create;
    };

    // Registers a type; a second registration of the same type name is refused (false).
    static bool Register(std::string_view typeName, std::string_view fullName, std::string_view library,
                         Factory create);
    static const Entry* Find(std::string_view typeName);
    // By library and full type name; only a type registered under exactly that library matches.
    static const Entry* Find(std::string_view library, std::string_view fullName);
    static std::vector<const Entry*> All();

    template <class T>
    static bool Register(std::string_view fullName, std::string_view library) {
        return Register(T::StaticTypeName(), fullName, library,
                        [] { return std::unique_ptr<Component>(new T()); });
    }
};


}  // namespace engine

#define ENGINE_REGISTRY_CONCAT2(a, b) a##b
#define ENGINE_REGISTRY_CONCAT(a, b) ENGINE_REGISTRY_CONCAT2(a, b)
// Registers component type `Type` when the program starts, under the full type name
// `FullName` in library `Library` ("engine", "lib", "game").
#define ENGINE_REGISTER_COMPONENT(Type, FullName, Library)                      \
    namespace {                                                                 \
    [[maybe_unused]] const bool ENGINE_REGISTRY_CONCAT(registered_, __LINE__) = \
        ::engine::ComponentRegistry::Register<Type>(FullName, Library);         \
    }
