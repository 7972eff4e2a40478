/*
 * A click passes a fixed page address to the system's URL opener.
 */
#include "menus/Facebook.h"

#include <string>

#include "menus/social_pages.h"

void Facebook::act() { rt::system().open_url(std::string(k_facebook_page)); }
