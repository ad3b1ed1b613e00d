#pragma once

// Creates the player of a new game and dresses him in the starting equipment.
void CreateNewPlayer();
