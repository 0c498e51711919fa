// The Midway TMS34010 boards' logic: the board registers (control, CMOS,
// inputs, sound links), the first-generation blitter, the image memory built
// from the graphics ROMs at machine start, the machine inits, the game inits
// with their display-list idle handlers and the CMOS file.
#pragma once
#include <cstdint>

struct HostFile;

// Board state.
extern uint32_t wms_cmos_page;
extern uint8_t wms_cmos_write_enable;
extern uint8_t wms_videoram_plane;   // 0 bitmap (low bytes), 1 colour map (high bytes)
extern uint8_t wms_autoerase;
extern uint8_t wms_autoerase_off_each_frame;
extern uint8_t wms_rom_unpacked;
extern int32_t wms_videoram_size;
extern uint8_t* wms_scratch_ram;     // bank 2
extern int32_t wms_scratch_size;
extern uint8_t* wms_image_memory;    // bank 8
extern int32_t wms_image_size;
extern uint8_t* wms_program_copy;    // bank 1
extern int32_t wms_program_size;

// Puts the state that outlives a game back to its start values (tests).
void wms_reset_board_state();

// Handlers (byte offsets within their rows; writes take masked words).
uint32_t wms_input_r(uint32_t offset);
uint32_t wms_cmos_r(uint32_t offset);
void wms_cmos_w(uint32_t offset, uint32_t data);
void wms_cmos_enable_w(uint32_t offset, uint32_t data);
uint32_t wms_read_ffff_r(uint32_t offset);
void wms_control_w(uint32_t offset, uint32_t data);
void wms_cvsd_sound_w(uint32_t offset, uint32_t data);
void wms_adpcm_sound_w(uint32_t offset, uint32_t data);
void wms_narc_sound_w(uint32_t offset, uint32_t data);
uint32_t wms_narc_input_r(uint32_t offset);

// The first-generation blitter.
void wms_dma_w(uint32_t offset, uint32_t data);
uint32_t wms_dma_status_r(uint32_t offset);
uint32_t wms_dma_palette_word();   // the value last written to the palette register
// The second-generation blitter (registers at 0x350000, command at 0x02).
void wms_dma2_w(uint32_t offset, uint32_t data);
// Second-generation board registers.
void wms_control2_w(uint32_t offset, uint32_t data);
void wms_dma_bank_w(uint32_t offset, uint32_t data);
void wms_unk2_w(uint32_t offset, uint32_t data);
extern uint8_t* wms_image_base_saved;
void wms_dma_reset();

// Machine start.
void wms_load_program_rom();
void wms_unpack_gfx_8bit();
void wms_unpack_gfx_6bit();
void wms_unpack_gfx_4bit();
void wms_nvram_handler(HostFile* file, int32_t read_or_write);
void smashtv_machine_init();
void wms_arrange_adpcm_rom();
void mkla_machine_init();
void trog_machine_init();
void term2_machine_init();
uint32_t wms_term2_input_r(uint32_t offset);
uint32_t wms_unmapped_r(uint32_t offset);
void wms_term2_sound_w(uint32_t offset, uint32_t data);
extern uint8_t wms_analog_select;
void narc_machine_init();
void mk_machine_init();
void mk2_machine_init();

// Game inits and the display-list idle handler they install.
void smashtv_init();
void smashtv4_init();
uint32_t smashtv_speedup_r(uint32_t offset);
uint32_t smashtv4_speedup_r(uint32_t offset);
void totcarn_init();
void narc_init();
void mk_init();
void trog_init();
void term2_init();
uint32_t trog_speedup_r(uint32_t offset);
uint32_t term2_speedup_r(uint32_t offset);
void mk2_init();
uint32_t mk_speedup_r(uint32_t offset);
uint32_t mk2_speedup_r(uint32_t offset);
uint32_t narc_speedup_r(uint32_t offset);
uint32_t totcarn_speedup_r(uint32_t offset);

// One pass of the one-list sort over the list whose head word is at scratch
// offset `head`; keys are s16 (k1_bytes 2) or s32 (4) at the given offsets.
// Returns true when the pass reached the end of the list.
struct WmsListKeys {
    uint32_t k1_at;
    int k1_bytes;
    uint32_t k2_at;
    int k2_bytes;
};
bool wms_sort_pass(uint32_t head, const WmsListKeys& keys, bool test_cycles);
