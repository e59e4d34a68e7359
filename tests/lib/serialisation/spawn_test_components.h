#pragma once

#include <string>

#include "engine/core/component.h"
#include "lib/serialisation/base_obj_spawn.h"
#include "lib/serialisation/base_obj_spawn_info.h"
#include "lib/serialisation/obj_spawn_from_json.h"
#include "lib/serialisation/object_other_module.h"
#include "lib/serialisation/object_other_module_info.h"

// Small components of the kinds a level object carries, for the framework tests: a placed main
// component with live state of its own, two modules, and components that break the rules.
namespace spawn_test {

struct CounterInfo : Wyx::Plugin::BaseObjSpawnInfo {
    int Count = 0;

    template <class V>
    void Visit(V& v) {
        BaseObjSpawnInfo::Visit(v);
        v("Count", Count);
    }
};

// Keeps its count live outside the record, as game components keep their state.
class TestCounter : public Wyx::Plugin::BaseObjSpawn<CounterInfo> {
    ENGINE_COMPONENT(TestCounter)
  public:
    int liveCount = 0;
    void SetInfoSave() override {
        BaseObjSpawn<CounterInfo>::SetInfoSave();
        info.Count = liveCount;
    }
    void SetInfoFromJson(std::string_view tInfo) override {
        BaseObjSpawn<CounterInfo>::SetInfoFromJson(tInfo);
        liveCount = info.Count;
    }
};

struct SpinInfo : Wyx::Plugin::ObjectOtherModuleInfo {
    float Speed = 1.0f;

    template <class V>
    void Visit(V& v) {
        ObjectOtherModuleInfo::Visit(v);
        v("Speed", Speed);
    }
};

class TestSpin : public Wyx::Plugin::ObjectOtherModule<SpinInfo> {
    ENGINE_COMPONENT(TestSpin)
};

struct GlowInfo : Wyx::Plugin::ObjectOtherModuleInfo {
    std::string Colour = "white";

    template <class V>
    void Visit(V& v) {
        ObjectOtherModuleInfo::Visit(v);
        v("Colour", Colour);
    }
};

class TestGlow : public Wyx::Plugin::ObjectOtherModule<GlowInfo> {
    ENGINE_COMPONENT(TestGlow)
};

struct NestInfo : Wyx::Plugin::BaseObjSpawnInfo {
    std::string sAllQuadInfo;

    template <class V>
    void Visit(V& v) {
        BaseObjSpawnInfo::Visit(v);
        v("sAllQuadInfo", sAllQuadInfo);
    }
};

// A container: its record holds the object list of its children as text, read under itself.
class TestNest : public Wyx::Plugin::BaseObjSpawn<NestInfo> {
    ENGINE_COMPONENT(TestNest)
  public:
    void SetInfoFromJson(std::string_view tInfo) override {
        BaseObjSpawn<NestInfo>::SetInfoFromJson(tInfo);
        if (!info.sAllQuadInfo.empty())
            Wyx::Plugin::ObjSpawnFromJson::ReadObjectListText(info.sAllQuadInfo, transform());
    }
};

// Destroys its own object as it reads its record, as a record that finds itself unusable may.
class TestSelfDestroy : public Wyx::Plugin::BaseObjSpawn<CounterInfo> {
    ENGINE_COMPONENT(TestSelfDestroy)
  public:
    void SetInfoFromJson(std::string_view tInfo) override {
        BaseObjSpawn<CounterInfo>::SetInfoFromJson(tInfo);
        engine::Object::DestroyImmediate(gameObject());
    }
};

// Registered, but reads no records.
class TestPlain : public engine::Component {
    ENGINE_COMPONENT(TestPlain)
};

// A module nobody registered.
class TestUnlisted : public Wyx::Plugin::ObjectOtherModule<Wyx::Plugin::ObjectOtherModuleInfo> {
    ENGINE_COMPONENT(TestUnlisted)
};

}  // namespace spawn_test
