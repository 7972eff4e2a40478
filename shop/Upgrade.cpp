#include "shop/Upgrade.h"

#include "shell/localization.h"

void Upgrade::set_text_id(int id) { text = localized_text(id); }
