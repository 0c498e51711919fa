// The board logic shared by the Atari Games raster boards (68010, 68000 and
// T-11 main CPUs, most with a 6502 sound CPU).
//
// Interrupt and sound half: the main CPU's three interrupt states with the
// family's routine that turns them into lines, a per-frame scanline interrupt,
// halting the main CPU until horizontal blank, the command/result link to the
// 6502 (latches, NMI, reset, the 6502's IRQ sources), an idle detector for the
// 6502's command-polling loop, volume setters that find mixer channels by chip
// name, the sound-off warning box, and the byte-wide EEPROM with its packed
// default image and non-volatile RAM entry.
//
// Video half: a scanline timer that calls the board every few lines and
// clears the band lists at the top of each frame; two playfields whose state
// lists record which scroll and parameters apply from which line on; the
// motion-object list builder that follows the hardware's link chain and keeps
// one set per band; the video-control register block of the later boards; two
// palette-RAM writers.
//
// Everything is file-level state of the one running machine.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct HostFile;

// ---------------------------------------------------------------------------
// Interrupt state of the main CPU.

using AtariUpdateRoutine = void (*)(int32_t);

extern int32_t atari_scanline_int_state;
extern int32_t atari_sound_int_state;
extern int32_t atari_video_int_state;

void atari_interrupt_reset(AtariUpdateRoutine update);
void atari_update_interrupts(int32_t param);
int32_t atari_video_int_gen();
void atari_video_int_ack_w(uint32_t offset, uint32_t data);
void atari_scanline_int_set(int32_t scanline);
int32_t atari_scanline_int_gen(int32_t param);
void atari_scanline_int_ack_w(uint32_t offset, uint32_t data);
void atari_sound_int_gen();
void atari_sound_int_ack_w(uint32_t offset, uint32_t data);

// Main CPU timing.
void atari_halt_until_hblank_w(uint32_t offset, uint32_t data);
int32_t atari_in_hblank();

// ---------------------------------------------------------------------------
// Sound link.

extern uint8_t atari_sound_cpu;
extern uint8_t atari_command;
extern int32_t atari_main_to_sound_ready;
extern uint8_t atari_result;
extern int32_t atari_sound_to_main_ready;

// Main-CPU side (16-bit bus; a write's data carries the keep-mask above bit 15).
void atari_sound_w(uint32_t offset, uint32_t data);
void atari_sound_upper_w(uint32_t offset, uint32_t data);
uint32_t atari_sound_r(uint32_t offset);
uint32_t atari_sound_upper_r(uint32_t offset);
void atari_sound_reset_w(uint32_t offset, uint32_t data);
void atari_sound_reset();

// 6502 side.
uint32_t atari_6502_sound_r(uint32_t offset);
void atari_6502_sound_w(uint32_t offset, uint32_t data);
int32_t atari_6502_irq_gen();
uint32_t atari_6502_irq_ack_r(uint32_t offset);
void atari_6502_irq_ack_w(uint32_t offset, uint32_t data);
void atari_ym2151_irq_gen(int32_t state);
void atari_sound_io_reset(int32_t cpu);

// Idle detector for the 6502's command-polling loop. Installs nothing (and
// logs why) when a compare address does not hold the expected operand pair.
void atari_6502_speedup_init(int32_t cpu, int32_t compare_pc1, int32_t compare_pc2);
uint32_t atari_6502_speedup_r(uint32_t offset);
// 1 when the last atari_6502_speedup_init installed the detector.
int32_t atari_6502_speedup_installed();

// Volume setters: every mixer channel whose name holds the chip's name (the
// YM3812 setter reaches the YM2413 too: atari_fm_volume.h).
void atari_set_oki6295_volume(int32_t percent);
void atari_set_tms5220_volume(int32_t percent);
void atari_set_pokey_volume(int32_t percent);
void atari_set_ym3812_volume(int32_t percent);
void atari_set_ym2151_volume(int32_t percent);

// Warning box shown while the game runs with sound off.
void atari_show_sound_warning();
void atari_update_warnings(Bitmap* bitmap);
// Frames the warning box still shows (0 when none).
int32_t atari_warning_countdown();

// ---------------------------------------------------------------------------
// EEPROM.

extern uint8_t* atari_eeprom;
extern int32_t atari_eeprom_size;
extern const uint16_t* atari_eeprom_default;

void atari_eeprom_reset();
void atari_eeprom_enable_w(uint32_t offset, uint32_t data);
void atari_eeprom_w(uint32_t offset, uint32_t data);
uint32_t atari_eeprom_r(uint32_t offset);
uint32_t atari_eeprom_upper_r(uint32_t offset);
void atari_nvram_handler(HostFile* file, int32_t read_or_write);
// Fills `size` bytes with 0xFF, then unpacks the packed image (if any) over
// them, never past `size`.
void atari_eeprom_unpack(uint8_t* memory, int32_t size, const uint16_t* image);

// ---------------------------------------------------------------------------
// Scanline timer.

using AtariScanlineCallback = void (*)(int32_t scanline);
void atari_scanline_timer_reset(AtariScanlineCallback callback, int32_t lines);

// ---------------------------------------------------------------------------
// Playfields.

struct AtariPlayfieldDesc {
    int32_t tile_width;
    int32_t tile_height;
    int32_t columns;
    int32_t rows;
    int32_t screen_sized;
};

struct AtariPlayfieldState {
    int32_t hscroll;
    int32_t vscroll;
    int32_t param0;
    int32_t param1;
    bool operator==(const AtariPlayfieldState&) const = default;
};

// Band callback: (band clip, tile rectangle {min col, end col, min row, end
// row} with exclusive ends wrapped by the masks, state, parameter).
using AtariPlayfieldCallback = void (*)(const ClipRect* clip, const ClipRect* tiles,
                                        const AtariPlayfieldState* state, void* param);

extern Bitmap* atari_pf_bitmap;
extern uint8_t* atari_pf_dirty;
extern uint8_t* atari_pf_visit;
extern Bitmap* atari_pf2_bitmap;
extern uint8_t* atari_pf2_dirty;
extern uint8_t* atari_pf2_visit;
extern Bitmap* atari_pf_overrender_bitmap;

int32_t atari_pf_init(const AtariPlayfieldDesc* desc);
int32_t atari_pf2_init(const AtariPlayfieldDesc* desc);
void atari_pf_free();
void atari_pf2_free();
void atari_pf_reset();
void atari_pf2_reset();
void atari_pf_update(const AtariPlayfieldState* state, int32_t scanline);
void atari_pf2_update(const AtariPlayfieldState* state, int32_t scanline);
void atari_pf_process(AtariPlayfieldCallback callback, void* param, const ClipRect* clip);
void atari_pf2_process(AtariPlayfieldCallback callback, void* param, const ClipRect* clip);
// Column and row masks of the first playfield (for the families' walks).
int32_t atari_pf_column_mask();
int32_t atari_pf_row_mask();
// Recorded states of the first (which 0) or second (1) playfield this frame.
int32_t atari_pf_entry_count(int32_t which);

// ---------------------------------------------------------------------------
// Motion objects.

struct AtariMotionObjectDesc {
    int32_t max_objects;
    int32_t entry_bytes;
    int32_t word_stride;
    int32_t hide_word;
    int32_t link_word;   // negative: the next object is the following one
    int32_t link_shift;
    int32_t link_mask;   // link mask + 1 objects, at most 1,024
    int32_t reverse;
    int32_t words_per_entry;  // 0 means 4
};

// Object callback: (the entry's motion-object words, band clip, parameter).
using AtariMotionObjectCallback = void (*)(const uint16_t* words, const ClipRect* clip, void* param);

int32_t atari_mo_init(const AtariMotionObjectDesc* desc);
void atari_mo_free();
// The first playfield and the motion objects together: non-zero, with
// neither kept, when either cannot be had.
int32_t atari_pf_mo_init(const AtariPlayfieldDesc* pf, const AtariMotionObjectDesc* mo);
void atari_pf_mo_free();
void atari_mo_reset();
void atari_mo_update(const uint8_t* base, int32_t link, int32_t scanline);
void atari_mo_update_by_band(const uint8_t* base, int32_t scroll, int32_t scanline, const uint16_t* band_links);
void atari_mo_process(AtariMotionObjectCallback callback, void* param);
// Words in the list this frame (for tests and the families' checks).
int32_t atari_mo_list_words();

// ---------------------------------------------------------------------------
// Program-ROM window: a range of the main CPU's ROM seen through a smaller
// window, repeated over the range, onto one of the equal banks loaded there.
// The bank a protection chip would pick is chosen by atari_rom_window_set_bank
// (bank 0 after atari_rom_window_reset); writes are dropped. Reads return the
// 16-bit word at an even offset.

// Shows `banks` banks of `bank_size` bytes from `region_offset` of the main
// CPU's region; false (window empty, reads 0xFFFF) when they lie past it.
bool atari_rom_window_init(uint32_t region_offset, int32_t banks, uint32_t bank_size);
void atari_rom_window_reset();
void atari_rom_window_set_bank(int32_t bank);
int32_t atari_rom_window_bank();
uint32_t atari_rom_window_r(uint32_t offset);
void atari_rom_window_w(uint32_t offset, uint32_t data);

// ---------------------------------------------------------------------------
// Video-control block.

struct AtariVideoControlState {
    int32_t latch1;
    int32_t latch2;
    int32_t rowscroll_enable;
    int32_t tile_bank;
    int32_t pf_xscroll;
    int32_t pf_yscroll;
    int32_t pf2_xscroll;
    int32_t pf2_yscroll;
    int32_t mo_xscroll;
    int32_t mo_yscroll;
};

extern AtariVideoControlState atari_video_control_state;

// The playfield colour RAM of the boards with two latched playfields (Batman,
// ThunderJaws, Relief Pitcher), 0x2000 bytes: each word's low byte colours the
// first playfield's tile, its high byte the second's; a changed half marks its
// tile for redrawing. A keep-mask store; offsets past the RAM are dropped.
void atari_pf_colorram_store(uint8_t* colorram, uint32_t offset, uint32_t data);
// A store into playfield `which` (0 or 1; 0x2000 bytes), marking its tile,
// then the video-control latch's colour for that tile when the latch is set
// (latch 2 colours the first playfield, latch 1 the second).
void atari_latched_pf_store(int which, uint8_t* pf_ram, uint8_t* colorram, uint32_t offset, uint32_t data);
extern uint16_t atari_video_control_data[32];

uint32_t video_control_r(uint32_t offset);
void video_control_w(uint32_t offset, uint32_t data);
void atari_video_control_update(const uint16_t* words);
void atari_video_control_reset();

// ---------------------------------------------------------------------------
// Palette writers (the palette RAM's base is set by the write map).

extern uint8_t* atari_paletteram;
void atari_rgb666_palette_w(uint32_t offset, uint32_t data);
void atari_rgb666_wide_palette_w(uint32_t offset, uint32_t data);
// The colour of a 16-bit palette word as 8-bit red, green and blue.
void atari_rgb666_decode(uint16_t word, uint8_t* r, uint8_t* g, uint8_t* b);

// ---------------------------------------------------------------------------
// Scaled run-length motion objects.

struct AtariRleInfo {
    int32_t width;
    int32_t height;
    int16_t xoffs;
    int16_t yoffs;
    uint8_t bpp;
    uint32_t pen_usage[2];
    const uint16_t* table;
    const uint16_t* data;  // the first row's count word, or null when empty
    const uint16_t* end;   // one past the last word of the region
};

extern AtariRleInfo* atari_rle_info;
extern int32_t atari_rle_count;

// Builds the decode tables and measures every object of the region (a ROM
// region read as 16-bit words); colours are looked up at Machine->pens +
// color_base. 0 on success, 1 when memory runs out (nothing kept).
int32_t atari_rle_init(int32_t region, int32_t color_base);
void atari_rle_free();
// Draws one object scaled (4.12 fixed point, 0x1000 full size), optionally
// mirrored, clipped to `clip`, into an 8-bit or 16-bit bitmap.
void atari_rle_render(Bitmap* bitmap, const AtariRleInfo* info, int32_t color, int32_t hflip, int32_t x,
                      int32_t y, int32_t xscale, int32_t yscale, const ClipRect* clip);
