// View 0 fitted to the display's shape: a level's hero, the dialog box and the
// consent panel all size the view this way.
#pragma once

struct ViewSize { int width = 0, height = 0; };

// The display's aspect, at least 4:3, gives 720 px high from 5:3 on, else 1200 px
// wide; view 0 and its port, the application surface and the overlay take that size.
ViewSize fit_view_to_display();
