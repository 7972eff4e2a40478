// ShopExit: the shop's way back to the main menu; a click (or Enter on it)
// saves the hero chosen in the shop as "player". The pad's face button 2
// leaves too, saving nothing.
#pragma once

#include "shell/Button.h"
#include "shell/shop_stage.h"

class ShopExit final : public Button, public ShopStage {};
