// Champion Baseball board: a Z80 with a character layer, eight sprites and
// an AY-3-8910, and a sound Z80 that plays a 6-bit DAC from commands in a
// latch. Champion Baseball and Champion Baseball II (listed as not working).
// No checksums are known for these files; the loader checks their names and
// lengths.
#include "drivers/champbas.h"

#include "boardvideo/champbas.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// The DAC takes six bits, at the top of its 8-bit input.
void champbas_dac_w(uint32_t, uint32_t data) { DAC_write_8bit_bipolar(0, static_cast<int32_t>((data & 0x3F) << 2)); }

namespace {

// The four input ports sit 0x40 apart from 0xA000 on; writes to those addresses do other work,
// such as 0xA080, which reads the option switches but writes the sound latch. 0x7800-0x7FFF is
// filled only by the extra program file of Champion Baseball II.
const ReadRange champbas_readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},           {0x7800, 0x7FFF, MAP_ROM},           {0x8000, 0x8FFF, MAP_RAM},
    {0xA000, 0xA000, read_input_port_0_r}, {0xA040, 0xA040, read_input_port_1_r}, {0xA080, 0xA080, read_input_port_2_r},
    {0xA0C0, 0xA0C0, read_input_port_3_r}, {},
};

// Sprite data is split over two 16-byte blocks, at 0x8FF0 and 0xA060, which gives each of the
// eight sprites 2 bytes in both. Reads see 0x8000-0x8FFF as one RAM range, but writes are divided
// so that video and colour RAM pass through their handlers.
const WriteRange champbas_writemem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x7000, 0x7000, AY8910_data_0_w},
    {0x7001, 0x7001, AY8910_address_0_w},
    {0x7800, 0x7FFF, MAP_ROM},
    {0x8000, 0x83FF, generic_videoram_w, &videoram, &videoram_size},
    {0x8400, 0x87FF, generic_colorram_w, &colorram},
    {0x8800, 0x8FEF, MAP_RAM},
    {0x8FF0, 0x8FFF, MAP_RAM, &spriteram, &spriteram_size},
    {0xA000, 0xA000, irq_enable_latch_w},
    {0xA002, 0xA002, champbas_gfxbank_w},
    {0xA060, 0xA06F, MAP_RAM, &champbas_spriteram2},
    {0xA080, 0xA080, write_sound_latch1_w},
    {0xA0C0, 0xA0C0, watchdog_kick_w},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM}, {0x6000, 0x6000, read_sound_latch1_r}, {0xE000, 0xE3FF, MAP_RAM}, {}};
// The write at 0xA000 goes to the same latch that the main CPU fills at 0xA080, so the sound CPU
// can replace a command it has read at 0x6000. A DAC write of 0x3F at 0xC000 is passed on as 0xFC.
const WriteRange sound_writemem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0xA000, 0xA000, write_sound_latch1_w},
    {0xC000, 0xC000, champbas_dac_w},
    {0xE000, 0xE3FF, MAP_RAM},
    {},
};

constexpr GraphicsLayout char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 256;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    // Each byte holds four pixels, one nibble per plane. The left half of a character comes from
    // its bytes 8-15 and the right half from bytes 0-7: pixel 0 of row 2 in character 1 is at bit
    // 128 + 16 + 64 = 208, in byte 26.
    constexpr uint32_t xs[8] = {64, 65, 66, 67, 0, 1, 2, 3};
    for (int i = 0; i < 8; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 8u * i;
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout sprite_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 64;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    constexpr uint32_t xs[16] = {64, 65, 66, 67, 128, 129, 130, 131, 192, 193, 194, 195, 0, 1, 2, 3};
    for (int i = 0; i < 16; i++) l.xoffset[i] = xs[i];
    // The lower eight rows lie 32 bytes after the upper ones, and the rightmost four pixels come
    // from the first bytes of each half. Pixel 12 of row 9 is at bit 0 + 256 + 8 = 264, in byte
    // 33.
    for (int i = 0; i < 8; i++) l.yoffset[i] = 8u * i, l.yoffset[8 + i] = 256u + 8u * i;
    l.charincrement = 512;
    return l;
}

constexpr GraphicsLayout champbas_char_layout = char_layout();
constexpr GraphicsLayout champbas_sprite_layout = sprite_layout();

// Each 0x2000 region holds 256 characters of 16 bytes, then 64 sprites of 64 bytes from 0x1000.
// Sets are numbered by position, so 0 and 1 are the characters of the two regions and 2 and 3
// their sprites. 64 codes of 4 entries fill the 256-entry colour table.
const GraphicsDecodeEntry champbas_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0x0000, &champbas_char_layout, 0, 64},
    {MEMREGION_GFX2, 0x0000, &champbas_char_layout, 0, 64},
    {MEMREGION_GFX1, 0x1000, &champbas_sprite_layout, 0, 64},
    {MEMREGION_GFX2, 0x1000, &champbas_sprite_layout, 0, 64},
    {},
};

const AY8910Config champbas_ay8910_interface = {
    1, 1500000, {30}, {read_input_port_0_r}, {read_input_port_1_r}, {nullptr}, {nullptr}};
const DACConfig champbas_dac_interface = {1, {70}};

constexpr MachineDescription make_champbas() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, champbas_readmem, champbas_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    // No interrupt routine is set for this CPU; commands reach its program through reads of the
    // latch at 0x6000.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3072000, sound_readmem, sound_writemem, nullptr, nullptr, nullptr, 0,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // The two Z80s share the sound latch, and this sets how finely their turns alternate: one
    // slice is 3072000 / 60 = 51200 cycles of each.
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = champbas_gfxdecodeinfo;
    // The PROM region is 0x120 = 288 bytes, which is 32 + 256, one for each colour and one for
    // each colour table entry.
    m.total_colors = 32;
    m.color_table_len = 256;
    m.vh_init_palette = champbas_palette_from_prom;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = champbas_video_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = champbas_draw_screen;
    m.sound[0] = SoundSlot{SOUND_AY8910, &champbas_ay8910_interface};
    m.sound[1] = SoundSlot{SOUND_DAC, &champbas_dac_interface};
    return m;
}

using namespace port_templates;

constexpr InputPortTemplate lo(uint16_t mask, uint32_t type) { return bit(mask, mask, type); }

#define CHAMPBAS_PLAYER(p)                                                                                     \
    PORT_START, lo(0x01, IPT_BUTTON1 | (p)), lo(0x02, IPT_BUTTON2 | (p)), lo(0x04, IPT_BUTTON3 | (p)),         \
        lo(0x08, IPT_BUTTON4 | (p)), lo(0x10, IPT_JOYSTICK_UP | (p)), lo(0x20, IPT_JOYSTICK_LEFT | (p)),         \
        lo(0x40, IPT_JOYSTICK_RIGHT | (p)), lo(0x80, IPT_JOYSTICK_DOWN | (p))

}  // namespace

// Ports count from 0 in PORT_START order, and each CHAMPBAS_PLAYER opens one: players are 0 and 1,
// option switches 2, start and coins 3. By default port 2 reads 0x02, from the coinage alone; the
// zero in bit 0x20 means Hard.
const InputPortTemplate input_ports_champbas[] = {
    CHAMPBAS_PLAYER(IPF_PLAYER1),
    CHAMPBAS_PLAYER(IPF_PLAYER2),
    PORT_START,
    label(0x03, 0x02, "Coinage"),
    choice(0x03, "A 2/1 B 3/2"),
    choice(0x02, "A 1/1 B 2/1"),
    choice(0x01, "A 1/2 B 1/6"),
    choice(0x00, "A 1/3 B 1/6"),
    label(0x04, 0x00, "Flip Screen"),
    choice(0x00, "Off"),
    choice(0x04, "On"),
    label(0x08, 0x00, "Demo Sounds"),
    choice(0x08, "Off"),
    choice(0x00, "On"),
    label(0x10, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x10, "Cocktail"),
    label(0x20, 0x00, "Difficulty"),
    choice(0x20, "Easy"),
    choice(0x00, "Hard"),
    label(0x40, 0x00, "Unknown"),
    choice(0x00, "Off"),
    choice(0x40, "On"),
    label(0x80, 0x00, "Unknown"),
    choice(0x00, "Off"),
    choice(0x80, "On"),
    PORT_START,
    lo(0x01, IPT_START1),
    lo(0x02, IPT_START2),
    lo(0x04, IPT_COIN1),
    lo(0x08, IPT_COIN2),
    lo(0xF0, IPT_UNKNOWN),
    LIST_END,
};

#undef CHAMPBAS_PLAYER

MachineDescription machine_champbas = make_champbas();

namespace {

// Opens the CPU2 region at once and closes the list at the end, so it must come last, after all
// files for CPU1. The argument is a bare word because # turns it into the file name prefix:
// champbas gives "champbas.82.0".
#define CHAMPBAS_COMMON(g)                                                                                      \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(#g ".82.0", 0x0000, 0x6000, 0),                                 \
        ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(#g ".89.0", 0x0000, 0x2000, 0),          \
        ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(#g ".8a.0", 0x0000, 0x2000, 0),          \
        ROM_REGION(0x0120, MEMREGION_PROMS), ROM_LOAD(#g ".91.0", 0x0000, 0x0120, 0), ROM_LIST_END()

const RomModule rom_champbas[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("champbas.81.0", 0x0000, 0x6000, 0), CHAMPBAS_COMMON(champbas)};
const RomModule rom_champbb2[] = {ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("champbb2.81.0", 0x0000, 0x6000, 0),
                                  ROM_LOAD("champbb2.81.1", 0x7800, 0x0800, 0), CHAMPBAS_COMMON(champbb2)};

#undef CHAMPBAS_COMMON

}  // namespace

extern const GameEntry driver_champbas = {"champbas", &driver_root, "champbas", "Champion Baseball", "1983", "Sega",
                                          &machine_champbas, input_ports_champbas, nullptr, rom_champbas, 0x0};
// Its parent is driver_root, so it counts as a game of its own and not as a variant of
// driver_champbas, though both use the same machine and inputs. GAME_BROKEN goes in the flags
// field, where the first game has 0.
extern const GameEntry driver_champbb2 = {"champbas", &driver_root, "champbb2", "Champion Baseball II", "1983",
                                          "Sega / Alpha Denshi", &machine_champbas, input_ports_champbas, nullptr,
                                          rom_champbb2, GAME_BROKEN};
