#include "persistence/save_screen.h"

// Saving arrives with the save files; a save point answers with its click.
void SaveScreen() {}
