// King of Boxer and Ring King board logic: four Z80s. The main CPU shares
// 2 KB of RAM with the video CPU and 2 KB with the sprite CPU, interrupts
// them (and the sound CPU) with vector-0xFF interrupts, and holds the NMI
// enable and the palette bank of the three game CPUs' vblank NMIs.
#pragma once
#include <cstdint>

// Board registers: 0 at program start, kept across resets and games.
struct KingoboxState {
    uint8_t nmi_enable = 0;    // the control byte AND 0x20
    uint8_t palette_bank = 0;  // 2 bits
    uint32_t tiles_drawn = 0;  // background tiles redrawn, for tests
};
extern KingoboxState kingobox;
void kingobox_reset_for_test();

extern uint8_t* kingofb_video_shared;   // the video CPU's row of the shared RAM
extern uint8_t* kingofb_sprite_shared;  // the sprite CPU's row
extern uint8_t* kingofb_scroll_y;       // a byte of main RAM
extern uint8_t* kingofb_charram;        // character codes (the video CPU's)
extern uint8_t* kingofb_charattr;       // character attributes
extern int32_t kingofb_charram_size;

uint32_t kingofb_video_shared_r(uint32_t offset);
void kingofb_video_shared_w(uint32_t offset, uint32_t data);
uint32_t kingofb_sprite_shared_r(uint32_t offset);
void kingofb_sprite_shared_w(uint32_t offset, uint32_t data);
void kingofb_control_w(uint32_t offset, uint32_t data);
int32_t kingofb_interrupt();
void kingofb_video_cpu_trigger_w(uint32_t offset, uint32_t data);
void kingofb_sprite_cpu_trigger_w(uint32_t offset, uint32_t data);
void kingofb_scroll_interrupt_w(uint32_t offset, uint32_t data);
void kingofb_sound_command_w(uint32_t offset, uint32_t data);
void kingofb_dac_w(uint32_t offset, uint32_t data);
void ringkin3_game_init();
