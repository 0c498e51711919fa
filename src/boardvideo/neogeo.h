// Neo-Geo video: 384 sprite strips of 16 x 16 tiles with hardware shrinking,
// a 40 x 32 fix layer of 8 x 8 tiles, 4,096 colours from one of two palette
// banks. The 68000 reaches the video RAM through an address, a data and a
// modulo register, and through a direct window.
#pragma once
#include <cstdint>

struct Bitmap;
struct ClipRect;
struct GraphicsSet;

// 68000 handlers.
uint32_t neogeo_palette_r(uint32_t offset);
void neogeo_palette_w(uint32_t offset, uint32_t data);
void neogeo_palette_bank0_w(uint32_t offset, uint32_t data);
void neogeo_palette_bank1_w(uint32_t offset, uint32_t data);
void neogeo_vram_address_w(uint32_t offset, uint32_t data);
uint32_t neogeo_vram_data_r(uint32_t offset);
void neogeo_vram_data_w(uint32_t offset, uint32_t data);
uint32_t neogeo_vram_modulo_r(uint32_t offset);
void neogeo_vram_modulo_w(uint32_t offset, uint32_t data);
uint32_t neogeo_vram_window_r(uint32_t offset);
void neogeo_vram_window_w(uint32_t offset, uint32_t data);
void neogeo_board_fix_w(uint32_t offset, uint32_t data);
void neogeo_game_fix_w(uint32_t offset, uint32_t data);

// Machine-description routines.
int32_t neogeo_video_start();
void neogeo_video_stop();
void neogeo_video_update(Bitmap* bitmap, int32_t full_refresh);
void neogeo_raster_video_update(Bitmap* bitmap, int32_t full_refresh);

// Board routines.
void neogeo_draw_raster_band(Bitmap* bitmap, int32_t line);
void neogeo_render_band(Bitmap* bitmap, const ClipRect* clip);
void neogeo_decode_sprite_tile(uint32_t tile);
void neogeo_palette_refresh();
void neogeo_mark_used_colors(const ClipRect* clip);

// One sprite tile, zoomed: `width` columns (16 = all, else the current
// column table picks them) and `height` rows (16 = all, else the current row
// table steps through the source rows), cut to the clip. Positions are in the
// game's coordinates, which for these unturned boards are also the
// interface's.
void neogeo_draw_zoomed_tile8(Bitmap* bitmap, const GraphicsSet* gfx, uint32_t code, uint32_t color, int flipx,
                              int flipy, int sx, int sy, int width, int height, const ClipRect* clip);
void neogeo_draw_zoomed_tile16(Bitmap* bitmap, const GraphicsSet* gfx, uint32_t code, uint32_t color, int flipx,
                               int flipy, int sx, int sy, int width, int height, const ClipRect* clip);

// What the tests look at.
struct NeogeoVideoView {
    const uint16_t* vram;      // 65,536 words
    const uint16_t* palette;   // the current bank's 4,096 words
    int32_t palette_bank;
    int32_t palette_dirty;
    uint32_t vram_address, vram_modulo;
    int32_t fix_bank;
    int32_t next_raster_line;
};
NeogeoVideoView neogeo_video_view();
// The raster line outlives a game; tests start it again.
void neogeo_video_reset_persistent_state();
