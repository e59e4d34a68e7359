#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/templates/object_template.h"

// The level author's tool: its object is the root of the level being edited. The author places
// level objects (copies of the spawnable templates) as direct children of the root, saves them
// as an encrypted level file and loads saved levels back for more editing.
class CreateMapCtl : public engine::Component {
    ENGINE_COMPONENT(CreateMapCtl)
  public:
    // The level number the author's front end works on; no operation here reads it.
    int Level = 1;
    // The level last loaded with LoadMapWithLevel.
    int LevelPrevious = 0;
    // Raised at the start of every load.
    engine::EventList eLoadMap;

    // Writes the root's children as level `level`: the application data folder +
    // "/Resources/Data/Level<level>.json", replacing any file of that name, then logs
    // "save Level<level>". Children whose main component is left out of saves are skipped.
    // False (after an error line, and without the "save" line) when the file cannot be written.
    bool SaveMap(int level);
    // The same for the level number in work (0 until LoadMapWithLevel sets one).
    bool SaveMap();
    // Makes `level` the number in work and loads it.
    void LoadMapWithLevel(int level);
    // Replaces the root's children by saved level `level` ("Data/Level<level>"); when there is
    // no readable saved level, by copies of the default objects, after the line "Create Map Df".
    void LoadMap(int level);

    // The templates copied when a level has no saved file.
    void SetDefaultObjects(std::vector<std::shared_ptr<engine::ObjectTemplate>> templates);

    void Serialize(engine::Fields& f) override;

  private:
    std::vector<std::shared_ptr<engine::ObjectTemplate>> _lSpawnDf;
    const std::string _nameMapSave = "Level";
    std::string _pathSave = "/Resources/Data/";
    std::string _pathLoad = "Data/";
    int _levelCreateMap = 0;
};
