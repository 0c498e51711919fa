// The second-generation Toaplan boards' video: one or two identical
// controllers, each with three 32 x 32 tilemaps of 16 x 16 tiles (BG, FG,
// TOP) and 256 sprites built from 8 x 8 cells, all with a 4-bit priority,
// reached through a layer-select, an auto-incrementing data port and a
// control-register pair. Sprite RAM is drawn two frames after it is written.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

constexpr int TOAPLAN2_LAYERS = 3;  // BG, FG, TOP
constexpr uint32_t TOAPLAN2_LAYER_WORDS = 0x800, TOAPLAN2_SPRITE_WORDS = 0x400;

struct Toaplan2Controller {
    uint16_t* layer_ram[TOAPLAN2_LAYERS] = {};  // BG, FG, TOP
    uint16_t* spriteram = nullptr;
    uint16_t* buffer1 = nullptr;
    uint16_t* buffer2 = nullptr;
    Tilemap* tilemap[TOAPLAN2_LAYERS] = {};
    // Registers (they outlive a game).
    uint16_t layer_select = 0;
    uint32_t layer_address[TOAPLAN2_LAYERS] = {};
    uint32_t sprite_address = 0;
    uint16_t control_select = 0;
    int32_t flip[TOAPLAN2_LAYERS] = {};
    int32_t scrollx[TOAPLAN2_LAYERS] = {}, scrolly[TOAPLAN2_LAYERS] = {};
    int32_t sprite_scrollx = 0, sprite_scrolly = 0;
    uint32_t sprite_flags = 0;
    bool has_sprites[16] = {};
};
extern Toaplan2Controller toaplan2_vdp[2];
extern uint16_t toaplan2_unknown_layer_word;
extern int32_t toaplan2_start_error;

int32_t toaplan2_video_start();
int32_t toaplan2_video_start_dual();
void toaplan2_video_stop();
void toaplan2_video_stop_dual();
void toaplan2_end_of_frame();
void toaplan2_end_of_frame_dual();
void toaplan2_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void dogyuun_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void batsugun_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void toaplan2_draw_sprites(Bitmap* bitmap, int controller, int priority);

void toaplan2_0_layer_select_w(uint32_t offset, uint32_t data);
void toaplan2_1_layer_select_w(uint32_t offset, uint32_t data);
uint32_t toaplan2_0_data_r(uint32_t offset);
uint32_t toaplan2_1_data_r(uint32_t offset);
void toaplan2_0_data_w(uint32_t offset, uint32_t data);
void toaplan2_1_data_w(uint32_t offset, uint32_t data);
void toaplan2_0_control_select_w(uint32_t offset, uint32_t data);
void toaplan2_1_control_select_w(uint32_t offset, uint32_t data);
void toaplan2_0_control_w(uint32_t offset, uint32_t data);
void toaplan2_1_control_w(uint32_t offset, uint32_t data);

// Test hook: the registers that outlive a game back to 0.
void toaplan2_video_reset_persistent_state();
