// I, Robot board: a 6809 with banked RAM and ROM, the math box, the polygon
// generator drawing object lists into one of two offscreen bitmaps while
// the other is shown, an 8x8 character layer over it, four POKEYs and 256
// nibbles of NVRAM. The scanline timer raises the IRQ at four 32-line marks
// a frame; the math box signals its end through FIRQ.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct HostFile;

constexpr int IROBOT_POLY_WORDS = 2048;

// Board state (kept for the program's run; the machine init restores the
// banks, window mode, buffers and busy flags).
struct IrobotState {
    int window_mode = 0, rom_select = 0, alpha_map = 0;
    uint8_t status = 0;       // the last status write (edges)
    int bitmap_select = 0;    // status bit 1: 1 draws into B and shows A
    int clear_flag = 0;       // status bit 0
    int mathbox_busy = 0, polygen_busy = 0, vblank = 0;
    int analog_select = 0;
    int cpu_buffer = 0;       // polygon buffer the 6809 sees (0 at 0xE000, 1 at 0xF000)
    int polygen_starts = 0;   // generator runs since the program start (tests)
    int firqs = 0;            // math box ends signalled since the program start (tests)
    double last_done_delay = -1;  // the last math box timer's duration (tests)
};
extern IrobotState irobot_state;
extern uint8_t* irobot_nvram;
extern int32_t irobot_nvram_size;
extern uint8_t* irobot_alpha_ram;
extern int32_t irobot_alpha_ram_size;

void irobot_game_init();
void irobot_machine_init();
void irobot_clear_irq_w(uint32_t offset, uint32_t data);
void irobot_clear_firq_w(uint32_t offset, uint32_t data);
void irobot_nvram_w(uint32_t offset, uint32_t data);
void irobot_nvram_handler(HostFile* file, int32_t read_or_write);
uint32_t irobot_sharedmem_r(uint32_t offset);
void irobot_sharedmem_w(uint32_t offset, uint32_t data);
uint32_t irobot_status_r(uint32_t offset);
void irobot_statwr_w(uint32_t offset, uint32_t data);
void irobot_out0_w(uint32_t offset, uint32_t data);
void irobot_rom_banksel_w(uint32_t offset, uint32_t data);
void irobot_control_w(uint32_t offset, uint32_t data);
uint32_t irobot_control_r(uint32_t offset);
void irobot_mathbox_run();
void irobot_mathbox_done(int32_t parameter);
void irobot_polygen_done(int32_t parameter);

// Video.
void irobot_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void irobot_palette_ram_w(uint32_t offset, uint32_t data);
int32_t irobot_vh_start();
void irobot_vh_stop();
void irobot_poly_clear();
void irobot_run_polygon_generator();
void irobot_draw_line(int x1, int y1, int x2, int y2, uint32_t pen);
void irobot_video_update(Bitmap* bitmap, int32_t full_refresh);
// The drawing and shown bitmaps (tests).
Bitmap* irobot_poly_bitmap(int which);

// Tests: the state kept for the program's run back to its start.
void irobot_reset_state();
