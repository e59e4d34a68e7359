#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/serialize/fields.h"
#include "game/board/border_quad.h"
#include "game/board/i_cell_record.h"
#include "game/board/i_quad_map.h"
#include "game/board/quad.h"
#include "game/board/quad_connections.h"
#include "game/board/quad_info.h"
#include "game/board/show_part.h"
#include "lib/serialisation/base_obj_spawn.h"

// What every cell shares, board cells and block cells alike: its grid position (in the record),
// its links to the neighbouring cells of its own container, the one cell of the other layer it
// is paired with, and the hooks through which its container builds, links and destroys it.
template <class T>
class QuadBase : public Wyx::Plugin::BaseObjSpawn<T>, public IQuadMap, public ICellRecord {
  public:
    bool IsEmpty() const override { return !_quadOtherCheckCurrent; }
    std::vector<engine::Ref<Quad>>& LQuadConnect() override { return _lQuadConnect; }

    std::vector<engine::Ref<Quad>> LQuadCanMove() override {
        std::vector<engine::Ref<Quad>> free;
        for (const auto& quad : _lQuadConnect)
            if (IQuadMap* cell = CellOf(quad); cell && cell->IsEmpty()) free.push_back(quad);
        return free;
    }

    void RemovePart() override {}
    void SetInside(bool) override {}

    // Links `quad` to this cell: it joins the list once, and gets the side it lies on when it
    // is an orthogonal neighbour whose side is still free. The look is refreshed every time.
    void AddConnectedQuad(engine::Ref<Quad> quad) override {
        if (!_dictQuadConnect.HoldsValue(quad.get())) {
            _lQuadConnect.push_back(quad);
            QuadInfo* other = quad ? quad->quadBaseInfo() : nullptr;
            if (other) {
                // Positions come from level files: compare in a wider type so that cells at
                // the ends of the integer range are never taken for neighbours.
                const long long ox = other->MapPos.x, oy = other->MapPos.y;
                const long long sx = this->info.MapPos.x, sy = this->info.MapPos.y;
                if (ox + 1 == sx && oy == sy) AddKeyDir(TypeDirQuad::Left, quad);
                if (ox - 1 == sx && oy == sy) AddKeyDir(TypeDirQuad::Right, quad);
                if (oy + 1 == sy && ox == sx) AddKeyDir(TypeDirQuad::Bottom, quad);
                if (oy - 1 == sy && ox == sx) AddKeyDir(TypeDirQuad::Top, quad);
            }
        }
        BorderSet();
    }

    engine::Ref<Quad> GetQuadConnect(TypeDirQuad typeDir) override {
        return _dictQuadConnect.Get(typeDir);
    }

    void ResetQuad() override {
        _lQuadConnect.clear();
        _dictQuadConnect.Clear();
    }

    void Init(engine::Vector2Int hPos, DestroyCallback aDestroy) override {
        this->info.MapPos = hPos;
        _aDestroy = std::move(aDestroy);
    }
    void Init(Part<PartInfo>*) override {}
    void Init(PartSelect* partSelect) override {
        _partSelect = partSelect;
        isPlay = false;
    }

    // Removes the cell at once without telling its container.
    void DestroyThis() override {
        _aDestroy = nullptr;
        engine::Object::DestroyImmediate(this->gameObject());
    }

    void SetQuadOtherCheck(engine::Ref<Quad> quad) override {
        _quadOtherCheckCurrent = std::move(quad);
    }

    bool GetDirOut(GateOut& gateOut, int) override {
        gateOut = GateOut{};
        return false;
    }

    void CreateMap(bool) override { BorderSet(); }

    // Reads the record, places the object, and names it after its grid position ("Quad 3-0").
    void SetInfoFromJson(std::string_view tInfo) override {
        Wyx::Plugin::BaseObjSpawn<T>::SetInfoFromJson(tInfo);
        this->gameObject()->name("Quad " + std::to_string(this->info.MapPos.x) + "-" +
                                 std::to_string(this->info.MapPos.y));
    }

    QuadInfo& CellRecord() override { return this->info; }

    void Serialize(engine::Fields& f) override {
        Wyx::Plugin::BaseObjSpawn<T>::Serialize(f);
        f("_borderL", _borderL);
        f("_borderR", _borderR);
        f("_borderT", _borderT);
        f("_borderB", _borderB);
        f("_quadCtl", _quadCtl);
    }

  protected:
    bool isHaveQuadDir(TypeDirQuad typeDir) const { return _dictQuadConnect.Has(typeDir); }

    // Each side shows its plain border exactly where the cell has no neighbour.
    virtual void BorderSet() {
        InitBorder(_borderL, !isHaveQuadDir(TypeDirQuad::Left));
        InitBorder(_borderR, !isHaveQuadDir(TypeDirQuad::Right));
        InitBorder(_borderT, !isHaveQuadDir(TypeDirQuad::Top));
        InitBorder(_borderB, !isHaveQuadDir(TypeDirQuad::Bottom));
    }

    // Shows each outer corner piece exactly where the cell has a neighbour on neither of the
    // corner's two sides.
    void ShowOuterCorners(const engine::Ref<engine::GameObject>& leftBottom,
                          const engine::Ref<engine::GameObject>& rightBottom,
                          const engine::Ref<engine::GameObject>& topRight,
                          const engine::Ref<engine::GameObject>& topLeft) const {
        const bool l = isHaveQuadDir(TypeDirQuad::Left);
        const bool r = isHaveQuadDir(TypeDirQuad::Right);
        const bool t = isHaveQuadDir(TypeDirQuad::Top);
        const bool b = isHaveQuadDir(TypeDirQuad::Bottom);
        ShowPart(leftBottom, !l && !b);
        ShowPart(rightBottom, !r && !b);
        ShowPart(topRight, !r && !t);
        ShowPart(topLeft, !l && !t);
    }

    // A cell destroyed other than through DestroyThis tells its container.
    void OnDestroy() override {
        if (!_aDestroy) return;
        auto callback = std::move(_aDestroy);
        _aDestroy = nullptr;
        callback(_quadCtl);
    }

    static IQuadMap* CellOf(const engine::Ref<Quad>& quad) {
        Quad* q = quad.get();
        return q ? q->quadBase() : nullptr;
    }

    engine::Ref<BorderQuad> _borderL;
    engine::Ref<BorderQuad> _borderR;
    engine::Ref<BorderQuad> _borderT;
    engine::Ref<BorderQuad> _borderB;
    engine::Ref<Quad> _quadCtl;
    engine::Ref<Quad> _quadOtherCheckCurrent;
    QuadConnections _dictQuadConnect;
    std::vector<engine::Ref<Quad>> _lQuadConnect;
    engine::Ref<PartSelect> _partSelect;
    bool isPlay = true;
    DestroyCallback _aDestroy;

  private:
    void AddKeyDir(TypeDirQuad typeDir, const engine::Ref<Quad>& quad) {
        _dictQuadConnect.AddIfAbsent(typeDir, quad);
    }
    static void InitBorder(const engine::Ref<BorderQuad>& border, bool active) {
        if (BorderQuad* piece = border.get()) piece->Init(0, true, active);
    }
};
