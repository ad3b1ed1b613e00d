// The game state as JSON, for the script runner, the tests and reviewers.
// Each value is reported under the name the game uses for it.
#pragma once

#include <nlohmann/json.hpp>

nlohmann::json GameStateJson();
