// The vector generators of the vector boards: the digital generator (type 1)
// and the analog one (types 2-8, one per board family), their palettes and
// the colour-RAM writers. Boards bind to it through their machine
// descriptions (video start, stop, refresh, palette set-up) and memory maps
// (go, reset, colour RAM, and the vector RAM row's base and size outputs).
#pragma once
#include <cstdint>

struct Artwork;
struct Bitmap;

// Filled by the vector RAM row of the board's write map.
extern uint8_t* vectorram;
extern int32_t vectorram_size;

// Generator types.
constexpr int AVGDVG_DVG = 1;
constexpr int AVGDVG_REDBARON = 2;
constexpr int AVGDVG_BZONE = 3;
constexpr int AVGDVG_AVG = 4;
constexpr int AVGDVG_TEMPEST = 5;
constexpr int AVGDVG_MHAVOC = 6;
constexpr int AVGDVG_STARWARS = 7;
constexpr int AVGDVG_QUANTUM = 8;

// Video starts: 0 on success, 1 on failure.
int32_t avgdvg_start_common(int type);
int32_t avgdvg_video_start_dvg();
int32_t avgdvg_video_start_redbaron();
int32_t avgdvg_video_start_bzone();
int32_t avgdvg_video_start_avg();
int32_t avgdvg_video_start_tempest();
int32_t avgdvg_video_start_mhavoc();
int32_t avgdvg_video_start_starwars();
int32_t avgdvg_video_start_quantum();
void avgdvg_video_stop_dvg();
void avgdvg_video_stop_avg();
void avgdvg_draw_screen_dvg(Bitmap* bitmap, int32_t full_refresh);
void avgdvg_draw_screen_avg(Bitmap* bitmap, int32_t full_refresh);

// Memory handlers: go, reset and the status bit (1 idle, 0 busy).
void avgdvg_run_list_w(uint32_t offset, uint32_t data);
void avgdvg_halt_w(uint32_t offset, uint32_t data);
uint32_t avgdvg_idle_r(uint32_t offset);
void avgdvg_clear_busy(int32_t parameter);

// Colour RAM writers of Tempest, Major Havoc and Quantum.
void tempest_colorram_w(uint32_t offset, uint32_t data);
void mhavoc_colorram_w(uint32_t offset, uint32_t data);
void quantum_colorram_w(uint32_t offset, uint32_t data);

// Palettes: types 1 white, 2 aqua, 3 bzone, 4 multi, 5 starwars, 6 astdelux.
void avgdvg_palette_setup(int type, uint8_t* palette);
void avgdvg_white_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void avgdvg_aqua_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void avgdvg_bzone_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void avgdvg_multi_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void avgdvg_starwars_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void avgdvg_astdelux_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);

// The count of accepted list runs since the last call, then cleared.
int32_t avgdvg_take_run_count();

// Inspection and set-up for tests: the busy flag, the generator type, a
// colour-RAM entry, the overlay the palette loaded, and a reset of the
// state kept for the program's lifetime (colour RAM, banks, type, counts).
int avgdvg_busy();
double avgdvg_last_busy_time();  // seconds the last accepted go stays busy
int avgdvg_type();
int avgdvg_colorram(int index);
const Artwork* avgdvg_overlay();
void avgdvg_reset_for_tests();
