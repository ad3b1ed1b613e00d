// The item table: every item of the game, read once at start-up.
#pragma once

void LoadItemTable();
