#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/resources/text_asset.h"

// The level texts of the resource folder "Data" and the choice of the text for a level number.
class LevelDataLoad {
  public:
    // Reads every text of "Data" once, at start-up, in the order the resource folder gives them.
    static void LoadData();
    // The number of level texts.
    static int MaxLevel();
    // The object list of the text named exactly `level` in decimal ("3", not "03" or "Level3");
    // when there is none, that of a text drawn at random, anew at each call. None when there
    // are no texts or the chosen one does not decrypt to a JSON array.
    static std::optional<nlohmann::ordered_json> GetDataLevel(int level);

  private:
    static inline std::vector<engine::TextAsset> _allDataLevel;
};
