// Registration list of the game: kinds by family, then the room table.
#include "shell/game.h"

#include "runtime/runtime.h"

void brixo_register(rt::Runtime& runtime) {
    (void)runtime;
}
