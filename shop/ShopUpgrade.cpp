#include "shop/ShopUpgrade.h"

#include "shell/localization.h"

void ShopUpgrade::set_text_id(int id) { text = localized_text(id); }
