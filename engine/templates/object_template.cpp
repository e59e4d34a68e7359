/*
 * Turns template text into an object tree held in a scene of its own, and keeps trees loaded by
 * path in a shared cache. LoadOrThrow finds and reads the file, then Build parses it, creates the
 * objects and resolves their references. Load and FromText wrap these steps and turn a
 * TemplateError into a log line and a null result; other exceptions pass through. The cache and
 * the stack of running loads are plain statics without a lock, so loading belongs on one thread.
 */
#include "engine/templates/object_template.h"

#include <algorithm>
#include <map>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/resources/resources.h"
#include "engine/templates/template_error.h"
#include "engine/templates/template_reader.h"
#include "engine/templates/tree_copy.h"

namespace engine {
namespace {

constexpr std::string_view kTemplateExtensions[] = {".json"};

// The transparent comparison lets find take a string_view without building a string first.
std::map<std::string, std::shared_ptr<ObjectTemplate>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<ObjectTemplate>, std::less<>> cache;
    return cache;
}

// Templates being read right now, innermost last: a template that nests itself is an error,
// not an endless recursion.
std::vector<std::string>& LoadingStack() {
    static std::vector<std::string> stack;
    return stack;
}

}  // namespace

ObjectTemplate::ObjectTemplate() : store_(std::make_unique<Scene>(false)) {}
// Defined here because deleting the Scene needs its full type, which the header only declares.
ObjectTemplate::~ObjectTemplate() = default;

const std::string& ObjectTemplate::name() const {
    return root_->name();
}

std::shared_ptr<ObjectTemplate> ObjectTemplate::Build(std::string_view text,
                                                      const std::string& source) {
    // With exceptions turned off, bad text gives a discarded value, which is tested next.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) throw TemplateError(source + ": not valid JSON");
    // The constructor is private, so make_shared cannot reach it.
    auto made = std::shared_ptr<ObjectTemplate>(new ObjectTemplate());
    TemplateReader reader(*made->store_, source);
    made->root_ = reader.ReadObject(json, nullptr);
    // Runs after the whole tree is read, since a path may name an object that comes later in the
    // text.
    reader.ResolveReferences({made->root_}, false);
    return made;
}

std::shared_ptr<ObjectTemplate> ObjectTemplate::FromText(std::string_view text,
                                                         std::string source) {
    try {
        return Build(text, source);
    } catch (const TemplateError& e) {
        Debug::LogError(std::string("Template ") + e.what());
    }
    return nullptr;
}

std::shared_ptr<ObjectTemplate> ObjectTemplate::LoadOrThrow(std::string_view resourcePath) {
    if (auto cached = Cache().find(resourcePath); cached != Cache().end()) return cached->second;
    const std::string source = std::string(resourcePath) + ".json";
    auto& stack = LoadingStack();
    // If A nests B and B nests A, the stack holds A and B when A is asked for again, and the load
    // stops here. The cache cannot catch this, as A is added only once it is complete.
    if (std::find(stack.begin(), stack.end(), resourcePath) != stack.end())
        throw TemplateError(source + ": the template contains itself");
    const auto file = Resources::Resolve(resourcePath, kTemplateExtensions);
    if (!file) throw TemplateError(source + ": no such template");
    const auto text = Resources::ReadFile(*file);
    if (!text) throw TemplateError(source + ": cannot be read");

    stack.emplace_back(resourcePath);
    std::shared_ptr<ObjectTemplate> made;
    try {
        made = Build(*text, source);
    } catch (...) {
        // Without this pop, a later load of the same path would be reported as containing itself.
        stack.pop_back();
        throw;
    }
    stack.pop_back();
    made->path(std::string(resourcePath));
    // Only successful loads get here, so a broken template is read again on the next request.
    Cache().emplace(std::string(resourcePath), made);
    return made;
}

std::shared_ptr<ObjectTemplate> ObjectTemplate::Load(std::string_view resourcePath) {
    try {
        return LoadOrThrow(resourcePath);
    } catch (const TemplateError& e) {
        Debug::LogError(std::string("Template ") + e.what());
    }
    return nullptr;
}

std::vector<std::shared_ptr<ObjectTemplate>> ObjectTemplate::LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<ObjectTemplate>> all;
    for (const auto& file : Resources::Files(folder, kTemplateExtensions)) {
        // Load adds the extension itself, so only the stem is used: "Quad.json" in "Maps" becomes
        // "Maps/Quad".
        const std::string path = std::string(folder) + "/" + file.stem().string();
        if (auto loaded = Load(path)) all.push_back(std::move(loaded));
    }
    return all;
}

std::shared_ptr<ObjectTemplate> ObjectTemplate::Capture(const GameObject& original) {
    auto made = std::shared_ptr<ObjectTemplate>(new ObjectTemplate());
    // The result gets no path and no cache entry; it lives as long as someone holds the returned
    // pointer.
    made->root_ = TreeCopy::Copy({&original}, *made->store_, nullptr).front();
    return made;
}

void ObjectTemplate::ClearCache() {
    // Templates still held elsewhere stay alive; the next load of their path builds a separate
    // tree.
    Cache().clear();
}

}  // namespace engine
