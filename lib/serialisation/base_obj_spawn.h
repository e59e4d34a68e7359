#pragma once

#include <concepts>
#include <string_view>

#include "engine/core/transform.h"
#include "lib/serialisation/base_obj_spawn_info.h"
#include "lib/serialisation/obj_spawn.h"

namespace Wyx::Plugin {

// A main component whose record carries the object's local placement: reading the record
// places the object, saving copies the placement back.
template <class T>
class BaseObjSpawn : public ObjSpawn<T> {
    static_assert(std::derived_from<T, BaseObjSpawnInfo>,
                  "a placed object's record is a BaseObjSpawnInfo");

  public:
    void SetInfoFromJson(std::string_view tInfo) override {
        ObjSpawn<T>::SetInfoFromJson(tInfo);
        engine::Transform* t = this->transform();
        t->localPosition(this->info.Position);
        t->localEulerAngles(this->info.Roatate);
        t->localScale(this->info.Scale);
    }

    void SetInfoSave() override {
        const engine::Transform* t = this->transform();
        this->info.Position = t->localPosition();
        this->info.Roatate = t->localEulerAngles();
        this->info.Scale = t->localScale();
    }
};

}  // namespace Wyx::Plugin
