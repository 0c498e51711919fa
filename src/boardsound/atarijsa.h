// The JSA sound board shared by many Atari Games boards: a 6502 with 8 KB of
// RAM, a YM2151 and, by variant, a POKEY and a TMS5220 (speech) or one or two
// OKIM6295s (ADPCM), talking to the main CPU through the board support's
// command/result link. The families put one of the four memory-map pairs in
// their sound CPU's slot and the chip records below in their sound slots.
#pragma once
#include <cstdint>

#include "core/memory.h"
#include "soundchips/adpcm.h"
#include "soundchips/pokey.h"
#include "soundchips/tms5220.h"
#include "soundchips/ym2151.h"

// The 6502's timed interrupt rate word: a period of 4,004,978 ns.
constexpr int32_t ATARIJSA_IRQ_PERIOD_NS = 4004978;
constexpr int32_t ATARIJSA_CPU_CLOCK = 1789772;

// The sound CPU's maps, one pair per variant.
extern const ReadRange atarijsa_readmem_speech[];
extern const WriteRange atarijsa_writemem_speech[];
extern const ReadRange atarijsa_readmem_adpcm[];
extern const WriteRange atarijsa_writemem_adpcm[];
extern const ReadRange atarijsa_readmem_banked_adpcm[];
extern const WriteRange atarijsa_writemem_banked_adpcm[];
extern const ReadRange atarijsa_readmem_dual_adpcm[];
extern const WriteRange atarijsa_writemem_dual_adpcm[];

// Chip records for the families' sound slots.
extern const YM2151Config atarijsa_ym2151_mono;
extern const YM2151Config atarijsa_ym2151_stereo;
extern const YM2151Config atarijsa_ym2151_stereo_reversed;
extern const POKEYConfig atarijsa_pokey;
extern const TMS5220Config atarijsa_tms5220;
extern const OKIM6295Config atarijsa_okim6295_mono;
extern const OKIM6295Config atarijsa_okim6295_stereo;

void atarijsa_init(int32_t cpu, int32_t input_port, int32_t test_port, int32_t test_mask);
void atarijsa_reset();

uint32_t atarijsa_speech_io_r(uint32_t offset);
void atarijsa_speech_io_w(uint32_t offset, uint32_t data);
uint32_t atarijsa_adpcm_io_r(uint32_t offset);
void atarijsa_adpcm_io_w(uint32_t offset, uint32_t data);
uint32_t atarijsa_banked_adpcm_io_r(uint32_t offset);
void atarijsa_banked_adpcm_io_w(uint32_t offset, uint32_t data);
uint32_t atarijsa_dual_adpcm_io_r(uint32_t offset);
void atarijsa_dual_adpcm_io_w(uint32_t offset, uint32_t data);

// The volumes (percent) last handed to the mixer, -1 before the first
// volume write or for a chip the board lacks.
struct AtariJsaVolumes {
    int32_t master;
    int32_t pokey;
    int32_t ym2151;
    int32_t tms5220;
    int32_t oki6295;
};
AtariJsaVolumes atarijsa_applied_volumes();
// The selected bank (0-3) and the ADPCM bank bits.
int32_t atarijsa_bank();
int32_t atarijsa_adpcm_bank_bits();
