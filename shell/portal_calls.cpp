/*
 * Forwards each request to the runtime's portal object and returns nothing, so callers cannot
 * learn a break's outcome from the call itself.
 */
#include "shell/portal_calls.h"

#include "runtime/runtime.h"

void commercial_break() { rt::portal().commercial_break(); }
void gameplay_start() { rt::portal().gameplay_start(); }
void gameplay_stop() { rt::portal().gameplay_stop(); }
void rewarded_break_coins() { rt::portal().rewarded_break_coins(); }
void rewarded_break_double_coins() { rt::portal().rewarded_break_double_coins(); }
void rewarded_break_revive() { rt::portal().rewarded_break_revive(); }

void happy_moment(double) {}
