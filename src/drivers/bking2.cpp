// Birdie King 2: a main Z80 on a character playfield, two balls and a crow,
// trackballs and a ball position port; a sound Z80 with two AY-3-8910 and a
// DAC. No checksums are known for its files; the loader checks names and
// lengths.
#include "drivers/bking2.h"

#include "boardvideo/bking2.h"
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

namespace {

// Describes a two Z80 board to the core: memory and port tables for the main processor, a memory
// table for the sound one, four graphics sets, the sound chips, the input list and the ROM list.
// The main program draws by writing video RAM and by sending positions and control values through
// output ports, and it reads switches, trackballs and the position ports back through input ports.
// Commands pass to the sound processor through a latch, and that processor drives the two
// AY-3-8910s, the second of which feeds the DAC.
const ReadRange bking2_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {0x9000, 0x97FF, MAP_RAM},
    {},
};

const WriteRange bking2_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {0x9000, 0x97FF, generic_videoram_w, &videoram, &videoram_size},
    {},
};

// Ports 0 to 4 return the input list directly, while the trackballs go through handlers. The same
// number can mean something else on output: port 5 reads a trackball here but is bking2_yld3_w in
// the write table.
const PortReadRange bking2_readport[] = {
    {0x00, 0x00, read_input_port_0_r}, {0x01, 0x01, read_input_port_1_r}, {0x02, 0x02, read_input_port_2_r},
    {0x03, 0x03, read_input_port_3_r}, {0x04, 0x04, read_input_port_4_r}, {0x05, 0x05, bking2_track_x_r},
    {0x06, 0x06, bking2_track_y_r},    {0x07, 0x1F, bking2_pos_r},        {},
};

const PortWriteRange bking2_writeport[] = {
    {0x00, 0x00, bking2_xld1_w},   {0x01, 0x01, bking2_yld1_w},  {0x02, 0x02, bking2_xld2_w},
    {0x03, 0x03, bking2_yld2_w},   {0x04, 0x04, bking2_xld3_w},  {0x05, 0x05, bking2_yld3_w},
    {0x06, 0x06, bking2_msk_w},    {0x07, 0x07, watchdog_kick_w}, {0x08, 0x08, bking2_cont1_w},
    {0x09, 0x09, bking2_cont2_w},  {0x0A, 0x0A, bking2_cont3_w},  {0x0B, 0x0B, bking2_soundlatch_w},
    {0x0D, 0x0D, bking2_hitclr_w}, {},
};

// Address 4802 calls one handler on a read and another on a write, so even a read whose value is
// dropped has an effect. The AY-3-8910 data reads return the register last selected through 4400
// or 4402.
const ReadRange sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},         {0x4000, 0x43FF, MAP_RAM},
    {0x4401, 0x4401, AY8910_data_0_r}, {0x4403, 0x4403, AY8910_data_1_r},
    {0x4800, 0x4800, read_sound_latch1_r}, {0x4802, 0x4802, bking2_sndnmi_disable_r},
    {0xE000, 0xEFFF, MAP_ROM},         {},
};

const WriteRange sound_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},          {0x4000, 0x43FF, MAP_RAM},
    {0x4400, 0x4400, AY8910_address_0_w}, {0x4401, 0x4401, AY8910_data_0_w},
    {0x4402, 0x4402, AY8910_address_1_w}, {0x4403, 0x4403, AY8910_data_1_w},
    {0x4802, 0x4802, bking2_sndnmi_enable_w}, {},
};

constexpr GraphicsLayout charlayout = [] {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 1024, l.planes = 3;
    // Each plane is a third of the region: 1024 characters of 64 bits make 0x10000 bits, or 0x2000
    // bytes, and three planes fill the 0x6000.
    l.planeoffset[0] = 0, l.planeoffset[1] = 0x10000, l.planeoffset[2] = 0x20000;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 7 - i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}();

constexpr GraphicsLayout crowlayout = [] {
    GraphicsLayout l;
    l.width = 16, l.height = 32, l.total = 16, l.planes = 2;
    l.planeoffset[0] = 0, l.planeoffset[1] = 4;
    // Each byte holds four pixels, a nibble per plane, and each strip of four columns takes 32
    // bytes. Strips and bits both run backwards: x = 0 gives 768 + 3 = 771 and x = 15 gives 0. As
    // yoffset also counts down from 248, the stored shape is turned by 180 degrees.
    for (uint32_t x = 0; x < 16; x++) l.xoffset[x] = 256 * (3 - (x >> 2)) + (3 - (x & 3));
    for (uint32_t y = 0; y < 32; y++) l.yoffset[y] = 248 - 8 * y;
    l.charincrement = 1024;
    return l;
}();

// Both ball regions use this layout. Eight shapes of 16 bytes need only the first 128 bytes of
// each 0x800 byte region.
constexpr GraphicsLayout balllayout = [] {
    GraphicsLayout l;
    l.width = 8, l.height = 16, l.total = 8, l.planes = 1;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 7 - i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 128;
    return l;
}();

// The colour ranges follow each other without gaps: characters 4 x 8 from 0, crow 4 x 4 from 32,
// balls 4 x 2 from 48 and from 56. They end at 64, the machine's color_table_len, so a change to
// one moves the others.
const GraphicsDecodeEntry bking2_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &charlayout, 0, 4},
    {MEMREGION_GFX2, 0, &crowlayout, 32, 4},
    {MEMREGION_GFX3, 0, &balllayout, 48, 4},
    {MEMREGION_GFX4, 0, &balllayout, 56, 4},
    {},
};

void dac_w(uint32_t, uint32_t data) { DAC_write_8bit_bipolar(0, static_cast<int32_t>(data & 0xFF)); }

// Only the second chip has its output ports connected: one drives the DAC through dac_w, the other
// goes to bking2_portb_w.
const AY8910Config ay8910_interface = {
    2, 2000000, {25, 25}, {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, dac_w}, {nullptr, bking2_portb_w},
};

const DACConfig dac_interface = {1, {25}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, bking2_readmem, bking2_writemem, bking2_readport, bking2_writeport,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    // The sound processor has no per-frame interrupt; its IRQ comes from the timed slot alone,
    // apart from the picture rate.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3000000, sound_readmem, sound_writemem, nullptr, nullptr, nullptr, 0,
                       interrupt_gen_irq, 27306667, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = bking2_gfxdecodeinfo;
    m.total_colors = 512;
    m.color_table_len = 64;
    m.vh_init_palette = bking2_palette_from_prom;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = bking2_video_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = bking2_draw_screen;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    m.sound[1] = SoundSlot{SOUND_DAC, &dac_interface};
    return m;
}

using namespace port_templates;

// Makes the record that extends an analog input, reusing the mask and default fields for the
// minimum and maximum. It must come directly after the trackball entry it belongs to.
constexpr InputPortTemplate analog(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t step) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}
constexpr uint32_t NO_INPUT = IPT_UNUSED | IPF_IGNORED;

// Values 8 to 15 mean value minus 6 coins for a credit, and 0 to 7 mean value plus 1 credits for a
// coin. With s = 4, C0 holds 12, so 6 Coins/1 Credit, and 30 holds 3, so 1 Coin/4 Credits.
#define COIN_FIELD(m, s, name)                                                                                  \
    label(m, 0x00, name), choice(15 << (s), "9 Coins/1 Credit"), choice(14 << (s), "8 Coins/1 Credit"),          \
        choice(13 << (s), "7 Coins/1 Credit"), choice(12 << (s), "6 Coins/1 Credit"),                           \
        choice(11 << (s), "5 Coins/1 Credit"), choice(10 << (s), "4 Coins/1 Credit"),                           \
        choice(9 << (s), "3 Coins/1 Credit"), choice(8 << (s), "2 Coins/1 Credit"), choice(0, "1 Coin/1 Credit"), \
        choice(1 << (s), "1 Coin/2 Credits"), choice(2 << (s), "1 Coin/3 Credits"),                             \
        choice(3 << (s), "1 Coin/4 Credits"), choice(4 << (s), "1 Coin/5 Credits"),                             \
        choice(5 << (s), "1 Coin/6 Credits"), choice(6 << (s), "1 Coin/7 Credits"),                             \
        choice(7 << (s), "1 Coin/8 Credits")

}  // namespace

// Ports are numbered by their PORT_START marks: 0 to 4 are read directly by the port table, and 5
// to 8 are X and Y for player 1, then for player 2. In port 1 each start button drives two bits,
// so start 1 alone clears 01 and 04 together and the port reads FA.
const InputPortTemplate input_ports_bking2[] = {
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0xFC, 0xFC, NO_INPUT),
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_START1),
    bit(0x08, 0x08, IPT_START2), bit(0x10, 0x10, IPT_SERVICE), bit(0x20, 0x20, IPT_TILT), bit(0xC0, 0xC0, NO_INPUT),
    PORT_START, label(0x01, 0x00, "Bonus Holes Awarded"), choice(0x00, "Fewer"), choice(0x01, "More"),
    label(0x02, 0x02, "Holes Awarded for Hole-in-One"), choice(0x00, "3"), choice(0x02, "9"),
    label(0x04, 0x04, "Free Play"), choice(0x04, "Off"), choice(0x00, "On"),
    label(0x18, 0x18, "Holes (Lives)"), choice(0x18, "3"), choice(0x08, "4"), choice(0x10, "5"), choice(0x00, "9"),
    label(0x20, 0x20, "Unused"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x40, "Flip Screen"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x80, "Cocktail"),
    PORT_START, COIN_FIELD(0x0F, 0, "Coin A"), COIN_FIELD(0xF0, 4, "Coin B"),
    PORT_START, label(0x01, 0x01, "Crow"), choice(0x00, "Off"), choice(0x01, "On"),
    label(0x06, 0x04, "Crow Flight Pattern"), choice(0x00, "1"), choice(0x02, "2"), choice(0x04, "3"),
    choice(0x06, "4"), label(0x08, 0x08, "Unused"), choice(0x00, "Off"), choice(0x08, "On"),
    label(0x10, 0x10, "Coinage Display"), choice(0x00, "Off"), choice(0x10, "On"),
    label(0x20, 0x20, "Year Display"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0x40, 0x40, "Check"), choice(0x00, "Check"), choice(0x40, "Normal"),
    label(0x80, 0x80, "Coin Chutes"), choice(0x00, "1"), choice(0x80, "2"),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_X), analog(0, 0, 25, 10),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_Y | IPF_REVERSE_DIRECTION), analog(0, 0, 25, 10),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_X | IPF_PLAYER2), analog(0, 0, 25, 10),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_Y | IPF_PLAYER2 | IPF_REVERSE_DIRECTION), analog(0, 0, 25, 10),
    LIST_END,
};

#undef COIN_FIELD

MachineDescription machine_bking2 = make_machine();

namespace {

// Both program files cover the full 64K, though the maps show only part: 0000 to 7FFF for the main
// processor, 0000 to 1FFF and E000 to EFFF for the sound one.
const RomModule rom_bking2[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("bking2.81.0", 0x0000, 0x10000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("bking2.82.0", 0x0000, 0x10000, 0),
    ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("bking2.89.0", 0x0000, 0x6000, 0),
    ROM_REGION(0x800, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("bking2.8a.0", 0x000, 0x800, 0),
    ROM_REGION(0x800, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("bking2.8b.0", 0x000, 0x800, 0),
    ROM_REGION(0x800, MEMREGION_GFX4 | MEMREGION_DISPOSE),
    ROM_LOAD("bking2.8c.0", 0x000, 0x800, 0),
    ROM_REGION(0x220, MEMREGION_PROMS),
    ROM_LOAD("bking2.91.0", 0x000, 0x220, 0),
    ROM_LIST_END(),
};

}  // namespace

// The extern gives this const object external linkage; without a prior extern declaration, a const
// at this scope would be visible in this source file only.
extern const GameEntry driver_bking2 = {"bking2", &driver_root, "bking2", "Birdie King 2", "1983",
                                        "Taito Corporation", &machine_bking2, input_ports_bking2, nullptr,
                                        rom_bking2, 5};
