#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// Shows or hides a part of a cell's look; a part the template leaves unset is skipped.
inline void ShowPart(const engine::Ref<engine::GameObject>& part, bool show) {
    if (engine::GameObject* go = part.get()) go->SetActive(show);
}
