// Cinematronics vector video: the lines the vector processor draws, fed to
// the vector engine; the monochrome and colour palettes with the cabinet
// overlays and backdrops.
#pragma once
#include <cstdint>

#include "video/artwork.h"
#include "video/bitmap.h"

// The processor's vector drawer.
void cinemat_vector_draw(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour);

// Game init: palette kind (1 colour), overlay wanted, backdrop wanted, the
// overlay's element list (or null).
void cinemat_set_video_options(int32_t colour_palette, int32_t overlay, int32_t backdrop,
                               const OverlayElement* elements);

void cinemat_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void spacewar_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t cinemat_video_start();
void cinemat_video_stop();
void cinemat_video_update(Bitmap* bitmap, int32_t full_refresh);
int32_t spacewar_video_start();
void spacewar_video_stop();
void spacewar_video_update(Bitmap* bitmap, int32_t full_refresh);

// Overlay element lists of the cabinets.
extern const OverlayElement starcas_overlay[];
extern const OverlayElement tailg_overlay[];
extern const OverlayElement sundance_overlay[];
extern const OverlayElement solarq_overlay[];

// What the video keeps between games, for tests: the last end point and the
// loaded artwork.
void cinemat_video_reset_state();
int32_t cinemat_colour_mode();
const Artwork* cinemat_overlay();
const Artwork* cinemat_backdrop();
bool spacewar_panel_loaded();
