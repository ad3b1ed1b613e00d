#pragma once

// The story told before a new game: 1 when the player starts his journey,
// 0 when Escape takes him back to the title.
int StoryScreen();
