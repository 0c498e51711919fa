// Track & Field sound board.
//
// The speech chip's lines: the Z80 raises and lowers a line by writing to an
// address with the line's address bit set, then clear. Only a change against
// the previous access reaches the chip, so the same address twice in a row
// moves nothing. Variant 1 passes the lines only for offsets whose low three
// bits are 3, yet remembers every offset.
#include "boardsound/trackfld.h"

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"

int32_t trackfld_sound_irq_last = 0;
int32_t trackfld_sn76496_latch = 0;
int32_t trackfld_speech_last = 0;

const ReadRange trackfld_sound_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0x6000, 0x6000, read_sound_latch1_r},
    {0x8000, 0x8000, trackfld_sound_timer_r},
    {0xE002, 0xE002, trackfld_speech_busy_r},
    {},
};

const WriteRange trackfld_sound_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0xA000, 0xA000, SN76496_data_0_w},
    {0xC000, 0xC000, MAP_NOP},
    {0xE000, 0xE000, trackfld_dac_w},
    {0xE001, 0xE001, MAP_NOP},
    {0xE004, 0xE004, VLM5030_data_byte_w},
    {0xE000, 0xEFFF, trackfld_speech_control_w},
    {},
};

const ReadRange hyprolyb_sound_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0x6000, 0x6000, read_sound_latch1_r},
    {0x8000, 0x8000, trackfld_sound_timer_r},
    {0xE002, 0xE002, hyprolyb_adpcm_busy_r},
    {},
};

const WriteRange hyprolyb_sound_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0xA000, 0xA000, SN76496_data_0_w},
    {0xC000, 0xC000, MAP_NOP},
    {0xE000, 0xE000, trackfld_dac_w},
    {0xE001, 0xE001, MAP_NOP},
    {0xE004, 0xE004, hyprolyb_adpcm_w},
    {0xE000, 0xEFFF, MAP_NOP},
    {},
};

const ReadRange hyperspt_sound_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x4FFF, MAP_RAM},
    {0x6000, 0x6000, read_sound_latch1_r},
    {0x8000, 0x8000, hyperspt_sound_timer_r},
    {},
};

const WriteRange hyperspt_sound_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x4FFF, MAP_RAM},
    {0xA000, 0xA000, VLM5030_data_byte_w},
    {0xC000, 0xDFFF, hyperspt_speech_control_w},
    {0xE000, 0xE000, trackfld_dac_w},
    {0xE001, 0xE001, trackfld_sn76496_latch_w},
    {0xE002, 0xE002, trackfld_sn76496_write_w},
    {},
};

const DACConfig trackfld_dac_interface = {1, {80}};
const SN76496Config trackfld_sn76496_interface = {1, {1789772}, {100 | 32 << 8}};
const ADPCMConfig hyprolyb_adpcm_interface = {1, 4000, static_cast<int32_t>(MEMREGION_CPU3), nullptr, {100}};
// Road Fighter has no speech ROM: the chip reads the fifth region of the ROM
// list, the colour PROMs.
const VLM5030Config roadf_vlm5030_interface = {3580000, 255, 4, 0, 0, nullptr};

void trackfld_dac_w(uint32_t, uint32_t data) { DAC_write_8bit_unipolar(0, static_cast<int32_t>(data & 0xFF)); }

void trackfld_sound_irq_trigger_w(uint32_t, uint32_t data) {
    if (trackfld_sound_irq_last == 0 && data != 0) raise_cpu_interrupt(1, 0xFF);
    trackfld_sound_irq_last = static_cast<int32_t>(data);
}

void trackfld_sn76496_latch_w(uint32_t, uint32_t data) { trackfld_sn76496_latch = static_cast<int32_t>(data & 0xFF); }

void trackfld_sn76496_write_w(uint32_t offset, uint32_t) {
    SN76496_data_0_w(offset, static_cast<uint32_t>(trackfld_sn76496_latch));
}

uint32_t trackfld_sound_timer_r(uint32_t) {
    return (static_cast<uint32_t>(active_cpu_total_cycles()) / 1024) & 0x0F;
}

uint32_t hyperspt_sound_timer_r(uint32_t) {
    const uint32_t clock = (static_cast<uint32_t>(active_cpu_total_cycles()) / 1024) & 3;
    return clock | (VLM5030_busy_line_r() ? 4u : 0u);
}

uint32_t trackfld_speech_busy_r(uint32_t) { return VLM5030_busy_line_r() ? 0x10 : 0; }

void trackfld_speech_control_w(uint32_t offset, uint32_t) {
    const int32_t o = static_cast<int32_t>(offset);
    if ((o & 7) == 3) {
        if ((o ^ trackfld_speech_last) & 0x100) VLM5030_start_line_w(o & 0x100);
        if ((o ^ trackfld_speech_last) & 0x200) VLM5030_reset_line_w(o & 0x200);
    }
    trackfld_speech_last = o;
}

void hyperspt_speech_control_w(uint32_t offset, uint32_t) {
    const int32_t o = static_cast<int32_t>(offset);
    if ((o ^ trackfld_speech_last) & 0x10) VLM5030_start_line_w(o & 0x10);
    if ((o ^ trackfld_speech_last) & 0x20) VLM5030_reset_line_w(o & 0x20);
    trackfld_speech_last = o;
}

uint32_t hyprolyb_adpcm_busy_r(uint32_t) { return ADPCM_playing(0) ? 0x10 : 0; }

// The command indexes a table of big-endian pointers at 0xFE00; each points
// at a big-endian start and end address pair. An entry that would read past
// the region plays nothing.
void hyprolyb_adpcm_w(uint32_t, uint32_t data) {
    const uint8_t* r = memory_region_base(MEMREGION_CPU3);
    const int32_t size = memory_region_size(MEMREGION_CPU3);
    const int32_t n = static_cast<int32_t>(data & 0xFF);
    if (!r || size < 0x10000) {
        logerror("%04X: ADPCM trigger without its sample region\n", static_cast<unsigned>(active_cpu_pc()));
        return;
    }
    const int32_t e = r[0xFE00 + n] << 8 | r[0xFE01 + n];
    if (e > 0xFFFC) {
        logerror("%04X: ADPCM command %02X: table entry %04X lies past the region\n",
                 static_cast<unsigned>(active_cpu_pc()), static_cast<unsigned>(n), static_cast<unsigned>(e));
        return;
    }
    const int32_t start = r[e] << 8 | r[e + 1];
    const int32_t end = r[e + 2] << 8 | r[e + 3];
    if (start < end) ADPCM_play_range(0, start, (end - start) * 2);
}

void trackfld_sound_reset_state() {
    trackfld_sound_irq_last = 0;
    trackfld_sn76496_latch = 0;
    trackfld_speech_last = 0;
}
