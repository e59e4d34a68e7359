#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/serialize/fields.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/object_template.h"
#include "game/blocks/map_size_limit.h"
#include "game/blocks/part_info.h"
#include "game/blocks/quad_grid.h"
#include "game/board/quad.h"
#include "game/board/quad_info.h"
#include "lib/serialisation/base_obj_spawn.h"
#include "lib/serialisation/ion_create_json.h"
#include "lib/serialisation/obj_spawn_from_json.h"
#include "lib/serialisation/read_write_data_json.h"
#include "lib/serialisation/safe_json.h"

// A container of cells: the board, or one block. It owns its cells as child objects, keeps
// them in a list, arranges them in a grid by their grid positions and links orthogonal
// neighbours. Cells come from the object list in its record when a level is loaded, or from a
// fresh rectangle when a level is authored; saving writes them back into the record.
template <class T>
class Part : public Wyx::Plugin::BaseObjSpawn<T> {
  public:
    std::vector<engine::Ref<Quad>>& LQuad() { return _lQuad; }
    const QuadGrid& QuadMatrix() const { return quadMatrix_; }

    // Replaces every cell by a fresh MapSize rectangle (level authoring).
    virtual void CreateMap() {
        for (const auto& quad : _lQuad)
            if (IQuadMap* cell = CellOf(quad)) cell->DestroyThis();
        _lQuad.clear();
        const engine::Vector2Int size = CheckedMapSize(this->info.MapSize, OwnerName());
        CreateMatrixMap(size.x, size.y);
    }

    // Links all cells again; ignored while a pass is already running (a cell with no
    // neighbour asks for one from inside the pass).
    void ReConnect() {
        if (!connecting_) SetConnect();
    }

    // Reads the record, then builds the cells of its object list and links them.
    void SetInfoFromJson(std::string_view tInfo) override {
        Wyx::Plugin::BaseObjSpawn<T>::SetInfoFromJson(tInfo);
        auto parsed = Wyx::Json::SafeJson::Parse(this->info.sAllQuadInfo);
        if (!parsed.value || !parsed.value->is_array()) return;
        CheckedMapSize(this->info.MapSize, OwnerName());  // reports a size out of range, once
        for (const auto& spawned :
             Wyx::Plugin::ObjSpawnFromJson::ReadObjectList(*parsed.value, this->transform())) {
            if (!spawned) continue;
            Quad* quad = spawned->template GetComponent<Quad>();
            if (!quad) continue;
            if (IQuadMap* cell = quad->quadBase()) cell->Init(ConvertToPartInfo());
            _lQuad.emplace_back(quad);
        }
        SetConnect();
    }

    // Writes the cells (every direct child that writes records) into the record.
    void SetInfoSave() override {
        std::vector<engine::GameObject*> children;
        for (engine::Transform* child : this->transform()->children()) {
            engine::GameObject* go = child->gameObject();
            if (go->template GetComponent<Wyx::Plugin::IonCreateJson>()) children.push_back(go);
        }
        this->info.sAllQuadInfo = Wyx::Json::ReadWriteDataJson::ICreateJsonConverToString(children);
        Wyx::Plugin::BaseObjSpawn<T>::SetInfoSave();
    }

    void Serialize(engine::Fields& f) override {
        Wyx::Plugin::BaseObjSpawn<T>::Serialize(f);
        f("_quadTemplate", _quadTemplate);
    }

  protected:
    // Drops one cell that reported its own destruction and links the rest again.
    virtual void RemoveQuad(engine::Ref<Quad> quad) {
        if (!quad || tearingDown_) return;
        for (auto it = _lQuad.begin(); it != _lQuad.end(); ++it) {
            if (it->get() != quad.get()) continue;
            _lQuad.erase(it);
            SetConnect();
            return;
        }
    }

    // Rebuilds the grid and every neighbour link from the cells' grid positions, then lets
    // every cell redraw (board cells draw their gates there).
    void SetConnect() {
        struct Pass {
            bool& flag;
            explicit Pass(bool& f) : flag(f) { flag = true; }
            ~Pass() { flag = false; }
        } pass(connecting_);
        const engine::Vector2Int size = ClampMapSize(this->info.MapSize);
        QuadGrid grid(size.x, size.y);
        for (const auto& quad : _lQuad) {
            QuadInfo* record = quad ? quad->quadBaseInfo() : nullptr;
            IQuadMap* cell = CellOf(quad);
            if (!record || !cell) continue;
            const engine::Vector2Int pos = record->MapPos;
            if (!grid.Contains(pos.x, pos.y)) {
                engine::Debug::LogWarning(OwnerName() + ": " + quad->name() +
                                          " lies outside MapSize; it is not linked");
                continue;
            }
            if (grid.At(pos.x, pos.y)) {
                engine::Debug::LogWarning(OwnerName() + ": " + quad->name() +
                                          " shares its position with another cell; it is not "
                                          "linked");
                continue;
            }
            cell->ResetQuad();
            grid.Set(pos.x, pos.y, quad);
        }
        ConnectGrid(grid);
        quadMatrix_ = std::move(grid);
        for (const auto& quad : _lQuad)
            if (IQuadMap* cell = CellOf(quad)) cell->CreateMap(false);
    }

    void OnDestroy() override { tearingDown_ = true; }
    // The container's object is being destroyed; its cells go with it and report nothing.
    bool tearingDown() const { return tearingDown_; }

    static IQuadMap* CellOf(const engine::Ref<Quad>& quad) {
        Quad* q = quad.get();
        return q ? q->quadBase() : nullptr;
    }

    std::string OwnerName() const { return this->gameObject()->name(); }

    std::shared_ptr<engine::ObjectTemplate> _quadTemplate;
    std::vector<engine::Ref<Quad>> _lQuad;

  private:
    // The container as the plain container kind, for cells that keep one; none for the board
    // and the blocks, whose records are of derived kinds.
    Part<PartInfo>* ConvertToPartInfo() {
        if constexpr (std::is_same_v<T, PartInfo>)
            return this;
        else
            return nullptr;
    }

    // Creates an x-by-y rectangle of fresh cells centred on the container, columns along +x
    // and rows along +z, each reporting its destruction back to this container.
    void CreateMatrixMap(int x, int y) {
        if (!_quadTemplate) {
            if (x > 0 && y > 0)
                engine::Debug::LogError(OwnerName() +
                                        " has no cell template to lay out cells with");
            return;
        }
        const float s = this->info.Spacing;
        QuadGrid grid(x, y);
        engine::Ref<Part> self(this);
        for (int i = 0; i < x; ++i) {
            for (int j = 0; j < y; ++j) {
                engine::GameObject* go = engine::Instantiate(*_quadTemplate, this->transform());
                Quad* quad = go ? go->GetComponent<Quad>() : nullptr;
                IQuadMap* cell = quad ? quad->quadBase() : nullptr;
                if (!cell) {
                    engine::Debug::LogError(OwnerName() + ": the cell template makes no cell");
                    if (go) engine::Object::DestroyImmediate(go);
                    return;
                }
                go->transform()->localPosition(
                    {s * i - s * (x - 1) * 0.5f, 0.0f, s * j - s * (y - 1) * 0.5f});
                go->name("Quad" + std::to_string(i) + "_" + std::to_string(j));
                grid.Set(i, j, quad);
                cell->Init({i, j}, [self](engine::Ref<Quad> removed) {
                    if (Part* part = self.get()) part->RemoveQuad(removed);
                });
                _lQuad.emplace_back(quad);
            }
        }
        ConnectGrid(grid);
    }

    // Links every cell of `grid` to its orthogonal neighbours: left, right, below, above.
    static void ConnectGrid(const QuadGrid& grid) {
        for (int i = 0; i < grid.columns(); ++i) {
            for (int j = 0; j < grid.rows(); ++j) {
                IQuadMap* cell = CellOf(grid.At(i, j));
                if (!cell) continue;
                const int around[4][2] = {{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}};
                for (const auto& p : around)
                    if (auto next = grid.At(p[0], p[1])) cell->AddConnectedQuad(next);
            }
        }
    }

    // A new container's grid: 1 x 2 of none until the first pass.
    QuadGrid quadMatrix_{1, 2};
    bool connecting_ = false;
    bool tearingDown_ = false;
};
