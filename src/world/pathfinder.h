// The path finder the monsters walk by.
#pragma once

// Makes the one path finder over the room's grid (48-pixel tiles, 17 x 12).
void CreatePathFinder();
