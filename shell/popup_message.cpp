/*
 * Hands the text straight to the runtime's system service.
 */
#include "shell/popup_message.h"

#include "runtime/runtime.h"

void popup_message(const std::string& text) { rt::system().show_message(text); }
