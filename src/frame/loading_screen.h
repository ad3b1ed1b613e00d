#pragma once

// Draws the loading screen once and presents it.
void DrawLoadingScreen();
