// The setup menu, the slider panel and the graphics viewer as the frame
// handler reaches them. Until those pages exist the menu and the panel close
// at once and the viewer returns straight away.
#include "ui/ui.h"

void ui_main_menu_build() {}

int32_t ui_setup_menu_update(int32_t) { return 0; }

void ui_sliders_build() {}

int32_t ui_sliders_update(int32_t) { return 0; }

void ui_gfx_viewer() {}
