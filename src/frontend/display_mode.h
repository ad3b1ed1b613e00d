// The display mode (F3 switches between full screen and a window) and the
// loss of focus, which pauses the game behind the in-game menu.
#pragma once

// Opens the display in the mode of display.fullScreen and places the play area.
void OpenGameDisplay();
// Called at the start of every frame of the story, play, title, save, load
// and tutorial screens; acts only when F3 was hit since the last call.
void ToggleDisplayMode();
// Called for every window-system event.
void OnSystemEvent();
