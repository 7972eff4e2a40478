/*
 * Hands the page address in k_twitter_page to the system to open.
 */
#include "menus/Twitter.h"

#include <string>

#include "menus/social_pages.h"

void Twitter::act() { rt::system().open_url(std::string(k_twitter_page)); }
