/*
 * Runs the game's main loop with default launch options.
 */
#include "frame/main_loop.h"

int main() { Main(LaunchOptions{}); }
