// The shop's kinds that the dialog box and the list buttons act on. They are
// defined by the shop layer; the game's registration binds each slot.
#pragma once

#include "runtime/kind_slot.h"
#include "shell/hero_preview.h"

namespace shop {
// The hero preview: the dialog draws its hero and reloads it after a purchase (user event 0).
inline rt::KindSlot<hero_preview> player_shop{"PlayerShop: the shop's hero preview"};
// The shop controller, frozen behind a still copy while a dialog is open in the shop.
inline rt::KindSlot<> shop_base{"ShopBase: the shop controller"};
// The tab button (frame 0 left tab, 1 right tab), woken when a dialog goes.
inline rt::KindSlot<> shop_button{"ShopButton: the shop's tab button"};
// The page toggle (frame 0 outfits, 1 powers and skills).
inline rt::KindSlot<> shop_change{"ShopChange: the shop's page toggle"};
}  // namespace shop
