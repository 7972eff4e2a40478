/*
 * A left release passes the store page address straight to the system.
 */
#include "menus/Rate.h"

#include <string>

#include "shell/store_pages.h"

void Rate::on_left_release() { rt::system().open_url(std::string(k_android_store_page)); }
