// Circus Charlie board: an M6809 at 2.048 MHz taking a gated IRQ each frame,
// a character layer with ten fixed columns beside a vertically scrolled
// field, 64 sprites from one of two banks, the Konami colour-PROM palette,
// and a sound board with a Z80, two SN76496s, a DAC and a free-running
// timer. Circus Charlie and three other sets. No checksums are known for
// these files; the loader checks their names and lengths.
#include "drivers/circusc.h"

#include "boardvideo/circusc.h"
#include "boardvideo/konami_palette.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/konami_coins.h"
#include "soundchips/sn76496.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

// Address and data are both ignored; the write itself is the signal. The command travels through
// the latch at 0x0800, so it should be there before this is hit. 0xFF is the byte the Z80 sees on
// its bus, which is RST 38h in interrupt mode 0.
void circusc_sound_irq_trigger_w(uint32_t, uint32_t) { raise_cpu_interrupt(1, 0xFF); }

// The product is taken in 64 bits because cycles x 4 passes 32 bits after 2^30 cycles, about five
// minutes at 3,579,545 Hz. For example, 583 cycles give 2332 / 2330 = 1, and 9,320 cycles give 16,
// which the mask brings back to 0.
uint32_t circusc_timer_value(uint32_t cycles) {
    return static_cast<uint32_t>((static_cast<uint64_t>(cycles) * 4 / 2330) & 0x0F);
}

// The count belongs to whichever CPU is running, so this is right just for the sound Z80, whose
// read map holds it at 0x8000. Reading does not restart the timer.
uint32_t circusc_sound_timer_r(uint32_t) {
    return circusc_timer_value(static_cast<uint32_t>(active_cpu_total_cycles()));
}

void circusc_dac_w(uint32_t offset, uint32_t data) { dac0_unipolar_w(offset, data); }

namespace {

// One RAM row covers colour, video and both sprite areas, although the write map has to split them
// up. The three ports at 0x1000-0x1002 and the two at 0x1400 and 0x1800 follow the order of the
// input list.
const ReadRange circusc_readmem[] = {
    {0x1000, 0x1000, read_input_port_0_r},
    {0x1001, 0x1001, read_input_port_1_r},
    {0x1002, 0x1002, read_input_port_2_r},
    {0x1400, 0x1400, read_input_port_3_r},
    {0x1800, 0x1800, read_input_port_4_r},
    {0x2000, 0x39FF, MAP_RAM},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

// The rows for 0x0005 and 0x1C00 are plain memory with a pointer, so the sprite bank and scroll
// bytes are simply stored for the video code to look up. The two sprite areas are 0x100 bytes
// each, four bytes for each of 64 sprites; spriteram_size is taken from the second and stands for
// both.
const WriteRange circusc_writemem[] = {
    {0x0000, 0x0000, circusc_flipscreen_w},
    {0x0001, 0x0001, irq_enable_latch_w},
    {0x0003, 0x0004, coin_meter_w},
    {0x0005, 0x0005, MAP_RAM, &circusc_spritebank},
    {0x0400, 0x0400, watchdog_kick_w},
    {0x0800, 0x0800, write_sound_latch1_w},
    {0x0C00, 0x0C00, circusc_sound_irq_trigger_w},
    {0x1C00, 0x1C00, MAP_RAM, &circusc_scroll},
    {0x2000, 0x2FFF, MAP_RAM},
    {0x3000, 0x33FF, generic_colorram_w, &colorram},
    {0x3400, 0x37FF, generic_videoram_w, &videoram, &videoram_size},
    {0x3800, 0x38FF, MAP_RAM, &spriteram2},
    {0x3900, 0x39FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x3A00, 0x3FFF, MAP_RAM},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

const ReadRange circusc_sound_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0x6000, 0x6000, read_sound_latch1_r},
    {0x8000, 0x8000, circusc_sound_timer_r},
    {},
};

// The MAP_NOP rows accept a write and drop it, so these addresses count as mapped without having
// an effect.
const WriteRange circusc_sound_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0xA000, 0xA000, MAP_NOP},
    {0xA001, 0xA001, SN76496_data_0_w},
    {0xA002, 0xA002, SN76496_data_1_w},
    {0xA003, 0xA003, circusc_dac_w},
    {0xA004, 0xA004, MAP_NOP},
    {0xA07C, 0xA07C, MAP_NOP},
    {},
};

// Packed 4-bit pixels, one nibble a pixel, a row in 4 (characters) or 8
// (sprites) bytes.
constexpr GraphicsLayout packed_layout(uint16_t size, uint32_t total) {
    // Offsets are in bits. The same code serves both sizes because a row is 4 x size bits with no
    // padding.
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = 4;
    for (int p = 0; p < 4; p++) l.planeoffset[p] = static_cast<uint32_t>(p);
    // For size 8, pixel x=5, y=3 starts at bit 20 + 96 = 116; for size 16 the same pixel starts at
    // 20 + 192 = 212.
    for (int i = 0; i < size; i++) l.xoffset[i] = 4u * i, l.yoffset[i] = 4u * size * i;
    l.charincrement = 4u * size * size;
    return l;
}

// An 8 x 8 character takes 32 bytes, so 512 of them fill the 0x4000-byte GFX1 region.
constexpr GraphicsLayout char_layout = packed_layout(8, 512);
// A 16 x 16 sprite takes 128 bytes, so 384 of them fill the 0xC000-byte GFX2 region.
constexpr GraphicsLayout sprite_layout = packed_layout(16, 384);

// Characters use colour table entries 0-255, as 16 groups of 16, and sprites start straight after
// at 256. Together they make up the 512 entries of color_table_len.
const GraphicsDecodeEntry circusc_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 16},
    {MEMREGION_GFX2, 0, &sprite_layout, 16 * 16, 16},
    {},
};

// Both chips run at half the sound Z80's clock, 3,579,545 / 2, rounded down.
const SN76496Config circusc_sn76496_interface = {2, {1789772, 1789772}, {100, 100}};
const DACConfig circusc_dac_interface = {1, {100}};

constexpr MachineDescription make_circusc() {
    MachineDescription m;
    // The interrupt generator is called once a frame, about every 34,133 cycles, and the program
    // gates it through the latch at 0x0001.
    m.cpu[0] = CpuSlot{CPU_M6809, 2048000, circusc_readmem, circusc_writemem, nullptr, nullptr, interrupt_gen_irq,
                       1, nullptr, 0, nullptr};
    // No periodic interrupt: this CPU is interrupted through circusc_sound_irq_trigger_w, when the
    // main program asks, and keeps time by polling the timer.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, circusc_sound_readmem, circusc_sound_writemem, nullptr,
                       nullptr, interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    m.visible_area = {0, 32 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.gfxdecodeinfo = circusc_gfxdecodeinfo;
    // There are 32 real colours, while the 512 table entries below pick among them. That matches
    // the PROM region: 0x20 bytes and then two tables of 0x100.
    m.total_colors = 32;
    m.color_table_len = 16 * 16 + 16 * 16;
    m.vh_init_palette = konami_prom_palette_setup;
    m.video_attributes = 0;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = circusc_video_update;
    m.sound[0] = SoundSlot{SOUND_SN76496, &circusc_sn76496_interface};
    m.sound[1] = SoundSlot{SOUND_DAC, &circusc_dac_interface};
    return m;
}

using namespace port_templates;

// One whole port, active low. The player flag is merged into the type of the three live inputs,
// left, right and button 1; the other bits just read as 1.
#define CIRCUSC_PLAYER(p)                                                                                   \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p),                                            \
        bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p), bit(0x04, 0x04, IPT_UNKNOWN),                     \
        bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_UNKNOWN),         \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN)

#define CIRCUSC_SWITCH(mask, name) label(mask, mask, name), choice(mask, "Off"), choice(0x00, "On")

}  // namespace

// The position of a port in this list is its number in the read map: coins and starts 0, players 1
// and 2, coinage 3, options 4. KONAMI_COINS takes the shift of its nibble, 0 for Coin A and 4 for
// Coin B.
const InputPortTemplate input_ports_circusc[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    CIRCUSC_PLAYER(IPF_PLAYER1),
    CIRCUSC_PLAYER(IPF_PLAYER2),

    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COINS(4, "Free Play"),

    PORT_START,
    label(0x03, 0x03, "Lives"),
    choice(0x03, "3"),
    choice(0x02, "4"),
    choice(0x01, "5"),
    choice(0x00, "7"),
    label(0x04, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x04, "Cocktail"),
    label(0x08, 0x08, "Bonus Life"),
    choice(0x08, "20000 70000"),
    choice(0x00, "30000 80000"),
    CIRCUSC_SWITCH(0x10, "Dip Sw2 5"),
    CIRCUSC_SWITCH(0x20, "Dip Sw2 6"),
    CIRCUSC_SWITCH(0x40, "Dip Sw2 7"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    LIST_END,
};

#undef CIRCUSC_PLAYER
#undef CIRCUSC_SWITCH

MachineDescription machine_circusc = make_circusc();

namespace {

// The parent's list; a clone names its own program files at the same places.
#define CIRCUSC_SET(p1, p2, p3, p4, p5)                                                                    \
    ROM_REGION(0x20000, MEMREGION_CPU1), ROM_LOAD(p1, 0x6000, 0x2000, 0), ROM_LOAD(p2, 0x8000, 0x2000, 0), \
        ROM_LOAD(p3, 0xA000, 0x2000, 0), ROM_LOAD(p4, 0xC000, 0x2000, 0), ROM_LOAD(p5, 0xE000, 0x2000, 0), \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("cd05_l14.bin", 0x0000, 0x2000, 0),                 \
        ROM_LOAD("cd07_l15.bin", 0x2000, 0x2000, 0), ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE), \
        ROM_LOAD("a04_j12.bin", 0x0000, 0x2000, 0), ROM_LOAD("a05_k13.bin", 0x2000, 0x2000, 0),            \
        ROM_REGION(0xC000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("e11_j06.bin", 0x0000, 0x2000, 0), \
        ROM_LOAD("e12_j07.bin", 0x2000, 0x2000, 0), ROM_LOAD("e13_j08.bin", 0x4000, 0x2000, 0),            \
        ROM_LOAD("e14_j09.bin", 0x6000, 0x2000, 0), ROM_LOAD("e15_j10.bin", 0x8000, 0x2000, 0),            \
        ROM_LOAD("e16_j11.bin", 0xA000, 0x2000, 0), ROM_REGION(0x0220, MEMREGION_PROMS),                   \
        ROM_LOAD("a02_j18.bin", 0x0000, 0x0020, 0), ROM_LOAD("c10_j16.bin", 0x0020, 0x0100, 0),            \
        ROM_LOAD("b07_j17.bin", 0x0120, 0x0100, 0)

// Five program files of 0x2000 bytes fill 0x6000-0xFFFF in order; sound, graphics and colour files
// are common to the four sets.
const RomModule rom_circusc[] = {CIRCUSC_SET("s05", "q04", "q03", "q02", "q01"), ROM_LIST_END()};
const RomModule rom_circusc2[] = {
    CIRCUSC_SET("h03_r05.bin", "h04_n04.bin", "h05_n03.bin", "h06_n02.bin", "h07_n01.bin"), ROM_LIST_END()};
const RomModule rom_circuscc[] = {CIRCUSC_SET("cc_u05.h3", "p04", "p03", "p02", "p01"), ROM_LIST_END()};
// Names the same last four program files as rom_circuscc; the two differ in the first, at 0x6000.
const RomModule rom_circusce[] = {CIRCUSC_SET("p05", "p04", "p03", "p02", "p01"), ROM_LIST_END()};

#undef CIRCUSC_SET

}  // namespace

// The name is both pasted into driver_##name and turned into the entry's name string. All sets
// share one machine and one input list, so a change to either reaches the four of them.
#define VORN_GAME(parent, name, desc, year, maker, rom)                                                        \
    extern const GameEntry driver_##name = {"circusc", parent, #name, desc, year, maker, &machine_circusc,     \
                                            input_ports_circusc, nullptr, rom, 5};

// The parent comes first because the clones below take the address of its entry.
VORN_GAME(&driver_root, circusc, "Circus Charlie", "1984", "Konami", rom_circusc)
VORN_GAME(&driver_circusc, circusc2, "Circus Charlie (no level select)", "1984", "Konami", rom_circusc2)
VORN_GAME(&driver_circusc, circuscc, "Circus Charlie (Centuri)", "1984", "Konami (Centuri licence)", rom_circuscc)
VORN_GAME(&driver_circusc, circusce, "Circus Charlie (Centuri, earlier)", "1984", "Konami (Centuri licence)",
          rom_circusce)

#undef VORN_GAME
