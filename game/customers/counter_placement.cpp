/*
 * Measures the drawn extent of the board found under the same parent, moves the counter beyond it,
 * then has the queue recompute its stand points.
 */
#include "game/customers/counter_placement.h"

#include <optional>

#include "engine/core/component_registry.h"
#include "engine/core/transform.h"
#include "engine/math/bounds.h"
#include "engine/render/renderer.h"
#include "engine/serialize/fields.h"
#include "game/blocks/part_select.h"
#include "game/customers/spawn_people.h"

void CounterPlacement::Start() {
    engine::Transform* level = transform()->parent();
    const PartSelect* board = level ? level->GetComponentInChildren<PartSelect>() : nullptr;
    if (!board) return;
    std::optional<engine::Bounds> box;
    for (const engine::Renderer* r : board->GetComponentsInChildren<engine::Renderer>()) {
        // Disabled or meshless renderers must not widen the box.
        if (!r->enabled() || !r->mesh()) continue;
        // Seeding from the first renderer keeps the world origin out of the box.
        if (!box) box = r->bounds();
        box->Encapsulate(r->bounds().min());
        box->Encapsulate(r->bounds().max());
    }
    if (!box) return;
    engine::Vector3 at = transform()->position();
    at.x = box->center.x;
    // A far edge at z = 4 puts the counter at 6.6 by default; its height is kept.
    at.z = box->max().z + _distanceFromBoard;
    transform()->position(at);
    // Stand points are world positions, so they go stale once the counter moves.
    if (auto* people = GetComponent<SpawnPeople>()) people->SetListPosStand(SpawnPeople::kPeople);
}

void CounterPlacement::Serialize(engine::Fields& f) {
    f("_distanceFromBoard", _distanceFromBoard);
}

ENGINE_REGISTER_COMPONENT(CounterPlacement, "Game.Customers.CounterPlacement", "game")
