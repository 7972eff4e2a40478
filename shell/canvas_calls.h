// Canvas scripts the game keeps beside the display controller's fit: the
// refits the hero and the level controller call when the browser size changes
// return at once (the display controller owns the canvas), two scaling
// scripts nothing calls do nothing, and MobileDisplay and MobileSetup are
// complete but nothing calls them.
#pragma once

// Return at once.
void canvas_fullscreen(double base_size);
void canvas_fullscreen2(double base_size);
void scale_canvas(double base_width, double base_height, double width, double height, bool centre);
void scale_room(double base_width, double base_height, double width, double height, bool centre);

// View 0 640 px wide at the display's ratio, its bottom on the room's bottom; the port the display's size.
void MobileDisplay();
// No double tap read as a right click, and no power saving of the device.
void MobileSetup();
