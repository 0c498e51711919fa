// Video of the Taito L system: two scrolling backgrounds and a text layer of
// 64 x 32 cells, characters in RAM re-decoded as they are written, 126
// sprites with one priority bit, a 256-colour palette in RAM.
#pragma once
#include <cstdint>

struct Bitmap;

int32_t taitol_video_start();
void taitol_video_stop();
void taitol_draw_screen(Bitmap* bitmap, int32_t full_refresh);

void taitol_charram_page0_w(uint32_t offset, uint32_t data);
void taitol_charram_page1_w(uint32_t offset, uint32_t data);
void taitol_charram_page2_w(uint32_t offset, uint32_t data);
void taitol_charram_page3_w(uint32_t offset, uint32_t data);
void taitol_charram_page4_w(uint32_t offset, uint32_t data);
void taitol_charram_page5_w(uint32_t offset, uint32_t data);
void taitol_charram_page6_w(uint32_t offset, uint32_t data);
void taitol_charram_page7_w(uint32_t offset, uint32_t data);
void taitol_bg1_page_w(uint32_t offset, uint32_t data);
void taitol_bg2_page_w(uint32_t offset, uint32_t data);
void taitol_text_page_w(uint32_t offset, uint32_t data);
void taitol_scroll_page_w(uint32_t offset, uint32_t data);

void taitol_bankc_w(uint32_t offset, uint32_t data);
uint32_t taitol_bankc_r(uint32_t offset);
void horshoes_gfxbank_w(uint32_t offset, uint32_t data);
uint32_t horshoes_gfxbank_r(uint32_t offset);
void taitol_control_w(uint32_t offset, uint32_t data);
uint32_t taitol_control_r(uint32_t offset);

// Machine init: the horizontal scroll bases and every RAM character decoded.
void taitol_set_scroll_bases(int bg1, int bg2);
void taitol_decode_ram_characters();

// Test hooks: the Horseshoes graphics bank back to 0; background 1 cells
// fetched and RAM characters decoded since the last call.
void taitol_video_reset_state();
int32_t taitol_bg1_fetches();
int32_t taitol_characters_decoded();
