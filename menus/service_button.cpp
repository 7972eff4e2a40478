/*
 * Runs the shared creation in a fixed order: optional iOS sign-in, base setup, removal, posting,
 * then the shop tutorial read.
 */
#include "menus/service_button.h"

#include "shell/globals.h"

void sign_in_to_game_service() {
    rt::GameService& service = rt::game_service();
    if (!service.signed_in()) service.sign_in();
}

void service_button::on_create() {
    if (signs_in_first() && rt::system().os_kind() == rt::OsKind::ios) sign_in_to_game_service();
    Button::on_create();
    if (!global::external_links) destroy();
    post_at_creation();
    read_shop_tutorial();
}
