// Inside the platform layer only: whether the window's display can draw
// with a graphics card at all.
#pragma once

struct SDL_Window;

// An X server without direct rendering gives OpenGL on the processor only
// (llvmpipe: Xvfb, machines without a graphics driver). There the plain
// software renderer, writing straight into the window, draws this game
// faster and in less memory: under Xvfb a busy play frame took 0.65 ms
// against 19.8 ms with OpenGL, and the idle title 1.6 % of a core and 76 MB
// against 10 % and 167 MB.
bool OnlySoftwareOpenGl(SDL_Window* window);
