// Avalanche board: a 6502 at 756 kHz. Its RAM 0x0000-0x1FFF is a 256 x 256
// bitmap of 1-bit pixels (32 bytes a row, bit 7 leftmost, rows 0-15 not
// shown), drawn into the screen as it is written; an output latch inverts
// the two colours. The interrupt routine, called 32 times a frame, steps the
// sound: two tones from a toggle and a phase counter on one DAC, a noise
// from a 16-bit shift register on the other; every fourth call raises an
// NMI. The program ROMs hold the high and low 4-bit halves of each byte and
// are merged by the game init.
//
// No checksums are known for the ROM files; the loader checks names and
// lengths.
#include "drivers/avalnche.h"

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/host.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/bitmap.h"
#include "video/generic.h"
#include "video/palette.h"

namespace {

int32_t avalnche_attract = 0, avalnche_noise_level = 0, avalnche_audio_off = 0;
int32_t avalnche_tone0_on = 0, avalnche_tone1_on = 0, avalnche_toggle = 0;
int32_t avalnche_noise_phase = 0, avalnche_tone_phase = 0;
int32_t avalnche_shift_lo = 0, avalnche_shift_hi = 0, avalnche_noise_out = 0;

void avalnche_merge_roms() {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    if (!rom || memory_region_size(MEMREGION_CPU1) < 0x10000) return;
    for (int32_t i = 0; i < 0x2000; i++) {
        const uint8_t b = uint8_t(rom[0xA000 + i] + 16 * rom[0x8000 + i]);
        rom[0x6000 + i] = rom[0xE000 + i] = b;
    }
}

void avalnche_build_palette(uint8_t* palette, uint16_t*, const uint8_t*) {
    palette[0] = palette[1] = palette[2] = 0;
    palette[3] = palette[4] = palette[5] = 0xFF;
}

void avalnche_videoram_w(uint32_t offset, uint32_t data) {
    if (!videoram || int32_t(offset) >= videoram_size) return;
    videoram[offset] = uint8_t(data);
    if (offset < 0x200 || !Machine->scrbitmap || !Machine->pens) return;
    const int32_t x0 = int32_t(offset % 32) * 8, y = int32_t(offset / 32);
    for (int32_t i = 0; i < 8; i++)
        pixel_plot_current(Machine->scrbitmap, x0 + 7 - i, y, Machine->pens[(data >> i) & 1]);
}

// The pens the palette gives may move when the colours change: the bitmap
// is drawn again then, as on a full refresh.
void avalnche_video_refresh(Bitmap*, int32_t full_refresh) {
    const bool moved = palette_apply_changes() != nullptr;
    if ((!full_refresh && !moved) || !videoram) return;
    for (int32_t offset = 0; offset < videoram_size; offset++) avalnche_videoram_w(uint32_t(offset), videoram[offset]);
}

uint32_t avalnche_input_r(uint32_t offset) {
    const uint32_t k = offset & 3;
    return k < 3 ? read_input_port(int32_t(k)) & 0xFF : 0;
}

void avalnche_output_w(uint32_t offset, uint32_t data) {
    const int32_t bit = int32_t(data & 1);
    switch (offset & 7) {
        case 0: host_led_set(0, bit); break;
        case 1: avalnche_attract = bit; break;
        case 2:
            palette_change_color(0, bit ? 0 : 0xFF, bit ? 0 : 0xFF, bit ? 0 : 0xFF);
            palette_change_color(1, bit ? 0xFF : 0, bit ? 0xFF : 0, bit ? 0xFF : 0);
            break;
        case 3: host_led_set(1, bit); break;
        case 4: avalnche_audio_off = bit; break;
        case 5: avalnche_tone0_on = bit; break;
        case 6: avalnche_tone1_on = bit; break;
        default: host_led_set(2, bit); break;
    }
}

void avalnche_noise_amplitude_w(uint32_t, uint32_t data) { avalnche_noise_level = int32_t(data & 0x3F); }

int32_t avalnche_interrupt() {
    avalnche_toggle ^= 1;
    avalnche_noise_phase = (avalnche_noise_phase + 1) & 3;
    avalnche_tone_phase = (avalnche_tone_phase + 1) & 7;
    const bool tone = !avalnche_attract && ((avalnche_tone1_on && !avalnche_toggle) ||
                                            (avalnche_tone0_on && avalnche_tone_phase == 0));
    DAC_write_8bit_unipolar(0, tone ? 255 : 0);
    if (!avalnche_attract && avalnche_noise_phase == 0) {
        const int32_t hi = avalnche_shift_hi, lo = avalnche_shift_lo;
        avalnche_shift_hi = ((hi << 1) | ((lo >> 7) & 1)) & 0xFF;
        avalnche_shift_lo = ((lo << 1) | ((lo & 1) ^ ((hi >> 6) & 1) ^ 1)) & 0xFF;
        avalnche_noise_out = (avalnche_shift_hi >> 7) & 1;
    }
    DAC_write_8bit_unipolar(1, !avalnche_audio_off && avalnche_noise_out ? avalnche_noise_level : 0);
    return avalnche_noise_phase == 0 ? interrupt_gen_nmi() : interrupt_gen_none();
}

const ReadRange avalnche_readmem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x2000, 0x2FFF, avalnche_input_r},
    {0x6000, 0x7FFF, MAP_ROM},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange avalnche_writemem[] = {
    {0x0000, 0x1FFF, avalnche_videoram_w, &videoram, &videoram_size},
    {0x3000, 0x3FFF, MAP_NOP},
    {0x4000, 0x4FFF, avalnche_output_w},
    {0x5000, 0x5FFF, avalnche_noise_amplitude_w},
    {0x6000, 0x7FFF, MAP_ROM},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

const DACConfig dac_interface = {2, {100, 100}};

MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6502, 756000, avalnche_readmem, avalnche_writemem, nullptr, nullptr, avalnche_interrupt,
                       32, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 255};
    m.total_colors = 2;
    m.vh_init_palette = avalnche_build_palette;
    // The inversion latch changes the two colours while the game runs.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_update = avalnche_video_refresh;
    m.sound[0] = SoundSlot{SOUND_DAC, &dac_interface};
    return m;
}

// High halves at 0x8800-0x9FFF, low halves at 0xA800-0xBFFF.
const RomModule rom_avalnche[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("avalnche.81.0", 0x8800, 0x0800, 0),
    ROM_LOAD("avalnche.81.1", 0x9000, 0x0800, 0),
    ROM_LOAD("avalnche.81.2", 0x9800, 0x0800, 0),
    ROM_LOAD("avalnche.81.3", 0xA800, 0x0800, 0),
    ROM_LOAD("avalnche.81.4", 0xB000, 0x0800, 0),
    ROM_LOAD("avalnche.81.5", 0xB800, 0x0800, 0),
    ROM_LIST_END(),
};

using namespace port_templates;

constexpr InputPortTemplate paddle(uint32_t sensitivity, uint32_t step) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

#define PAIR(mask, shift, name)                                                                                \
    label(mask, 0x00, name), choice(0x00, "0"), choice(1 << shift, "1"), choice(2 << shift, "2"),             \
        choice(3 << shift, "3")

}  // namespace

// Port 0: two unnamed bits, the coinage and language pairs, start 2 (bit 6),
// start 1 (bit 7); port 1: coins (bits 0-1), the extended-play pair, service
// mode, button 1 (bit 6), vblank (bit 7); port 2: the paddle. Active high.
const InputPortTemplate input_ports_avalnche[] = {
    PORT_START, bit(0x03, 0x00, IPT_UNUSED), PAIR(0x0C, 2, "Coinage"), PAIR(0x30, 4, "Language"),
    bit(0x40, 0x00, IPT_START2), bit(0x80, 0x00, IPT_START1),
    PORT_START, bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_COIN2), PAIR(0x0C, 2, "Extended Play"),
    bit(0x10, 0x00, IPT_SERVICE, "Service Mode"), bit(0x20, 0x00, IPT_UNUSED), bit(0x40, 0x00, IPT_BUTTON1),
    bit(0x80, 0x00, IPT_VBLANK),
    PORT_START, bit(0xFF, 0x00, IPT_PADDLE), paddle(50, 10),
    LIST_END,
};
#undef PAIR

MachineDescription machine_avalnche = make_machine();

void avalnche_reset_for_tests() {
    avalnche_attract = avalnche_noise_level = avalnche_audio_off = 0;
    avalnche_tone0_on = avalnche_tone1_on = avalnche_toggle = 0;
    avalnche_noise_phase = avalnche_tone_phase = 0;
    avalnche_shift_lo = avalnche_shift_hi = avalnche_noise_out = 0;
}

extern const GameEntry driver_avalnche = {"avalnche", &driver_root, "avalnche", "Avalanche", "1978", "Atari",
                                          &machine_avalnche, input_ports_avalnche, avalnche_merge_roms, rom_avalnche,
                                          0};
