#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/ref.h"
#include "engine/templates/object_template.h"

class LevelCtl;

// Builds the level whose number the player profile holds: a fresh copy of the level controller
// template at the top of the scene, filled with the objects of the level's file, and starts or
// stops its countdown. Before its first frame it builds the stored level with the countdown
// stopped, behind the menu.
class LoadLevelGamePlay : public engine::Component {
    ENGINE_COMPONENT(LoadLevelGamePlay)
  public:
    LoadLevelGamePlay();

    // Raised at every load, once the new level controller exists and before the level's
    // objects are spawned.
    engine::EventList eLoadMap;
    // Handed, as the same lists, to every new level controller as its win and loss events.
    engine::EventList eWin;
    engine::EventList eLose;

    // Replaces the current level by level `level` (the old one goes at the end of the frame).
    void LoadMap(int level);
    // Loads the stored level and starts its countdown.
    void NextLevel();
    // Asks the current level controller to run (or stop) its countdown, 0.1 s from now.
    void Play(bool isPlay);

    // The level controller now on screen, or none.
    LevelCtl* levelCurrent() const { return _levelCurrent.get(); }

    void Serialize(engine::Fields& f) override;

  protected:
    void Start() override;

  private:
    std::shared_ptr<engine::ObjectTemplate> _levelCtlTemplate;
    engine::Ref<LevelCtl> _levelCurrent;
};
