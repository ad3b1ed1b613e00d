// The page where the game is saved into one of the five slots.
#pragma once

void SaveScreen();
