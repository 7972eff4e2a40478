// Kinds of other subsystems reached by their names, so that a caller neither
// needs them registered nor pulls their code in: while a name is unregistered
// nothing exists under it and every operation on it does nothing.
#pragma once

#include <string_view>

// True when an active instance of the named kind exists.
bool exists_named(std::string_view name);
// Creates an instance of the named kind at x, y (its create handler has run).
void create_named(std::string_view name, double x, double y);
// Destroys every active instance of the named kind.
void destroy_named(std::string_view name);
// Activates every instance of the named kind, wherever it is.
void activate_named(std::string_view name);
// Raises user event n on every active instance of the named kind, in instance order.
void event_user_named(std::string_view name, int n);
