// The confirmation dialogs, drawn over the current screen once per frame by
// their callers; they answer through their result.
#pragma once

#include <string>

// 1 on the frame the player confirms quitting.
int QuitDialog();
// kind: "salvar" (overwrite a save slot), "delete" (delete a save slot),
// "novo_jogo" (start a new game) or "reboot" (a notice with one OK button).
// 1 on the frame the player answers Yes (or OK).
int ConfirmDialog(const std::string& kind);
