// Do! Castle boards: a main Z80 running the game with the video and sprites,
// and a second Z80 that reads the inputs, drives the flip latch and four
// SN76496, linked by two 9-byte handshake buffers. Mr. Do's Castle and its
// sets, Do! Run Run and its sets, Mr. Do's Wild Ride, Jumping Jack and Kick
// Rider, on two memory layouts. Game entries, machine descriptions, maps,
// graphics layouts, ROM lists and input ports. No checksums are known for
// these files; the loader checks names and lengths.
#include "drivers/docastle.h"

#include "boardlogic/docastle.h"
#include "boardvideo/docastle.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/sn76496.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Main CPU reads. Character and colour RAM are read back at 0xB800 and 0xBC00 but written at
// 0xB000 and 0xB400 in the write map, so the two maps must not be merged into one list. Sprite RAM
// at 0x9800 has no read range here. The empty entry ends the list, as in the other maps.
const ReadRange docastle_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x97FF, MAP_RAM},
    {0xA000, 0xA008, docastle_shared0_main_r},
    {0xB800, 0xBBFF, generic_videoram_r},
    {0xBC00, 0xBFFF, generic_colorram_r},
    {},
};

// The two 9-byte buffers each carry data one way: the main CPU writes shared1, which the second
// CPU reads, and reads shared0, which the second CPU writes. Crossing a pair would make a CPU read
// back its own bytes. The pointer entries publish the base of sprite, character and colour RAM,
// with a size for the first two, through the shared globals.
const WriteRange docastle_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x97FF, MAP_RAM},
    {0x9800, 0x99FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xA000, 0xA008, docastle_shared1_main_w},
    {0xA800, 0xA800, watchdog_kick_w},
    {0xB000, 0xB3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xB400, 0xB7FF, generic_colorram_w, &colorram},
    {0xE000, 0xE000, docastle_nmi_w},
    {},
};

// Work RAM sits at 0x2000 in the middle of the program space, so the ROM is split into
// 0x0000-0x1FFF and 0x4000-0x9FFF. RUNRUN_CPU1 loads its second, third and fourth files at 0x4000,
// 0x6000 and 0x8000 to match, and the two must change together.
const ReadRange dorunrun_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x2000, 0x37FF, MAP_RAM},
    {0x4000, 0x9FFF, MAP_ROM},
    {0xA000, 0xA008, docastle_shared0_main_r},
    {},
};

// Compared with docastle_writemem, sprite RAM moves to 0x3800 and the NMI trigger to 0xB800. The
// buffer, watchdog, character and colour addresses stay the same.
const WriteRange dorunrun_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x2000, 0x37FF, MAP_RAM},
    {0x3800, 0x39FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x4000, 0x9FFF, MAP_ROM},
    {0xA000, 0xA008, docastle_shared1_main_w},
    {0xA800, 0xA800, watchdog_kick_w},
    {0xB000, 0xB3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xB400, 0xB7FF, generic_colorram_w, &colorram},
    {0xB800, 0xB800, docastle_nmi_w},
    {},
};

// The second CPU's inputs and flip latch, each at two addresses.
#define DOCASTLE_SUB_INPUTS                                                                                   \
    {0xC003, 0xC003, read_input_port_0_r}, {0xC083, 0xC083, read_input_port_0_r},                               \
        {0xC005, 0xC005, read_input_port_1_r}, {0xC085, 0xC085, read_input_port_1_r},                          \
        {0xC007, 0xC007, read_input_port_2_r}, {0xC087, 0xC087, read_input_port_2_r},                           \
        {0xC002, 0xC002, read_input_port_3_r}, {0xC082, 0xC082, read_input_port_3_r},                           \
        {0xC001, 0xC001, read_input_port_4_r}, {0xC081, 0xC081, read_input_port_4_r},                           \
        {0xC004, 0xC004, docastle_flip_off_r}, {0xC084, 0xC084, docastle_flip_on_r}

// Second CPU reads. The port numbers in the shared input entries follow the order of PORT_START in
// the input lists: 0 sticks, 1 buttons and starts, 2 coins, 3 option switches, 4 coinage. The flip
// handlers sit in the read map as well as the write map, so a mere read of 0xC004 or 0xC084
// reaches the latch.
const ReadRange docastle_readmem2[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA000, 0xA008, docastle_shared1_sub_r},
    DOCASTLE_SUB_INPUTS,
    {},
};

// The four sound chips are 0x400 apart, one write address per chip, and the buffer is at 0xA000.
// The dorunrun map swaps these two blocks.
const WriteRange docastle_writemem2[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA000, 0xA008, docastle_shared0_sub_w},
    {0xC004, 0xC004, docastle_flip_off_w},
    {0xC084, 0xC084, docastle_flip_on_w},
    {0xE000, 0xE000, SN76496_data_0_w},
    {0xE400, 0xE400, SN76496_data_1_w},
    {0xE800, 0xE800, SN76496_data_2_w},
    {0xEC00, 0xEC00, SN76496_data_3_w},
    {},
};

// Here the buffer is at 0xE000, where the docastle map has the first sound chip. The inputs keep
// their addresses, which is why both maps can share one macro.
const ReadRange dorunrun_readmem2[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xE000, 0xE008, docastle_shared1_sub_r},
    DOCASTLE_SUB_INPUTS,
    {},
};

// Sound chips at 0xA000-0xAC00 and the buffer at 0xE000, the reverse of docastle_writemem2. A
// second CPU program written for one layout would send sound data into the buffer on the other.
const WriteRange dorunrun_writemem2[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xE000, 0xE008, docastle_shared0_sub_w},
    {0xC004, 0xC004, docastle_flip_off_w},
    {0xC084, 0xC084, docastle_flip_on_w},
    {0xA000, 0xA000, SN76496_data_0_w},
    {0xA400, 0xA400, SN76496_data_1_w},
    {0xA800, 0xA800, SN76496_data_2_w},
    {0xAC00, 0xAC00, SN76496_data_3_w},
    {},
};

#undef DOCASTLE_SUB_INPUTS

// Packed 4-bit pixels: nibble n of a row is pixel n.
constexpr GraphicsLayout make_layout(uint16_t size, uint32_t total) {
    // Offsets are in bits. For size 16, a row takes 4 * 16 = 64 bits, so row 1 starts at bit 64
    // (byte 8), pixel 3 of a row starts at bit 12, and one sprite takes 1024 bits, or 128 bytes.
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = 4;
    // The four planes are the four neighbouring bits of one nibble, so plane p needs an offset of
    // just p.
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // The comma keeps both assignments in the loop body. The size must fit the offset arrays of
    // GraphicsLayout.
    for (uint32_t i = 0; i < size; i++) l.xoffset[i] = 4 * i, l.yoffset[i] = 4u * size * i;
    l.charincrement = 4u * size * size;
    return l;
}

// The totals fill the graphics regions exactly: 512 characters of 32 bytes are 0x4000 bytes
// (GFX1), and 256 sprites of 128 bytes are 0x8000 bytes (GFX2). A change of region size needs a
// matching change here.
constexpr GraphicsLayout charlayout = make_layout(8, 512);
constexpr GraphicsLayout spritelayout = make_layout(16, 256);

// Characters use 64 colour sets of 16 pens from entry 0, and sprites 32 sets from entry 1024. The
// end, 1024 + 512 = 1536, has to agree with color_table_len in make_machine.
const GraphicsDecodeEntry docastle_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &charlayout, 0, 64},
    {MEMREGION_GFX2, 0, &spritelayout, 64 * 16, 32},
    {},
};

// Four chips at 4 MHz, matching the four data handlers in the second CPU's write maps. The equal
// levels of 25 add up to 100.
const SN76496Config docastle_sn76496_interface = {4, {4000000, 4000000, 4000000, 4000000}, {25, 25, 25, 25}};

// Builds both machines from one description. The flag picks the four memory maps and the palette
// routine; timing, screen, graphics and sound are common, so an edit to those affects all the
// games here.
constexpr MachineDescription make_machine(bool dorunrun) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, dorunrun ? dorunrun_readmem : docastle_readmem,
                       dorunrun ? dorunrun_writemem : docastle_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    // The second CPU gets 8 interrupts a frame against 1 for the main CPU, which is 480 a second
    // at 60 frames.
    m.cpu[1] = CpuSlot{CPU_Z80, 4000000, dorunrun ? dorunrun_readmem2 : docastle_readmem2,
                       dorunrun ? dorunrun_writemem2 : docastle_writemem2, nullptr, nullptr, interrupt_gen_irq, 8,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    // Left, right, top and bottom, all inclusive: 240 by 192 pixels shown out of the 256 by 256
    // screen.
    m.visible_area = {8, 247, 32, 223};
    m.gfxdecodeinfo = docastle_gfxdecodeinfo;
    m.total_colors = 258;
    // 64 character sets plus 32 sprite sets, 16 entries each.
    m.color_table_len = 96 * 16;
    // The routine follows the machine, not the PROM size. Both machines serve some sets with a
    // 0x100-byte PROM region and some with 0x400, so neither routine can count on more than 0x100
    // bytes being there.
    m.vh_init_palette = dorunrun ? dorunrun_palette_init : docastle_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = docastle_video_start;
    m.vh_stop = docastle_video_stop;
    m.vh_update = docastle_video_update;
    m.sound[0] = SoundSlot{SOUND_SN76496, &docastle_sn76496_interface};
    return m;
}

using namespace port_templates;

// Port 0, active low: the idle value is 0xFF, and player 1 pushing right clears bit 0 to give
// 0xFE. Player 2 uses the same order in the high nibble. The argument is or-ed into each
// direction, so 0 leaves the sticks without a four-way limit.
#define DOCASTLE_STICKS(way)                                                                                 \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | way), bit(0x02, 0x02, IPT_JOYSTICK_UP | way),               \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | way), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | way),                      \
        bit(0x10, 0x10, IPT_JOYSTICK_RIGHT | way | IPF_PLAYER2), bit(0x20, 0x20, IPT_JOYSTICK_UP | way | IPF_PLAYER2), \
        bit(0x40, 0x40, IPT_JOYSTICK_LEFT | way | IPF_PLAYER2), bit(0x80, 0x80, IPT_JOYSTICK_DOWN | way | IPF_PLAYER2)

// Holds two PORT_STARTs, so it fills ports 1 and 2 and must directly follow the sticks. The Freeze
// switch shares port 2 with the coins. COIN3 is an impulse of length 32, so holding the key
// doesn't stretch it.
#define DOCASTLE_PORTS_1_2                                                                                   \
    PORT_START, bit(0x01, 0x01, IPT_BUTTON1), bit(0x06, 0x06, IPT_UNKNOWN), bit(0x08, 0x08, IPT_START1),         \
        bit(0x10, 0x10, IPT_BUTTON1 | IPF_PLAYER2), bit(0x60, 0x60, IPT_UNKNOWN), bit(0x80, 0x80, IPT_START2),   \
        PORT_START, bit(0x01, 0x01, IPT_TILT), bit(0x02, 0x02, IPT_UNKNOWN),                                      \
        bit(0x04, 0x04, IPT_COIN3 | IPF_IMPULSE | ipf_impulse_length(32)), label(0x08, 0x08, "Freeze"),            \
        choice(0x08, "Off"), choice(0x00, "On"), bit(0x10, 0x10, IPT_COIN2), bit(0x20, 0x20, IPT_COIN1),           \
        bit(0xC0, 0xC0, IPT_UNKNOWN)

// The setting counts down: 3 is the easiest and 0 the hardest. The title is a parameter because
// some lists show it with a question mark.
#define DIFFICULTY(name)                                                                                     \
    label(0x03, 0x03, name), choice(0x03, "Easy"), choice(0x02, "Medium"), choice(0x01, "Hard"),                  \
        choice(0x00, "Hardest")
#define RACK_TEST                                                                                            \
    label(0x04, 0x04, "Rack Test", IPF_CHEAT_ONLY), keys(KEYCODE_F1), choice(0x04, "Off"), choice(0x00, "On")
#define FLIP_SCREEN label(0x08, 0x08, "Flip Screen"), choice(0x08, "Off"), choice(0x00, "On")
#define EXTRA(name) label(0x10, 0x10, name), choice(0x10, "Easy"), choice(0x00, "Hard")
// Unlike the other port 3 switches, this one defaults to 0. With the rest at their set bits, port
// 3 starts at 0xDF in all five lists.
#define CABINET label(0x20, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x20, "Cocktail")
// The values are not in order of lives: 0x00 gives 2, while 0xC0, 0x80 and 0x40 give 3, 4 and 5.
// The default is 3.
#define LIVES_2_5                                                                                            \
    label(0xC0, 0xC0, "Lives"), choice(0x00, "2"), choice(0xC0, "3"), choice(0x80, "4"), choice(0x40, "5")
// The same two bits as LIVES_2_5, split into separate switches, so a list takes one macro or the
// other.
#define DORUNRUN_6_7                                                                                         \
    label(0x40, 0x40, "Special"), choice(0x40, "Given"), choice(0x00, "Not Given"), label(0x80, 0x80, "Lives"), \
        choice(0x80, "3"), choice(0x00, "5")

// The shift places one table in either nibble: 2 Coins/1 Credit is 0x0A for s = 0 and 0xA0 for s =
// 4. Free Play is zero in both, so it needs no shift. Nibble values 1 to 5 have no choice listed.
#define UNIVERSAL_COINS(s)                                                                                   \
    choice(0x06 << s, "4 Coins/1 Credit"), choice(0x08 << s, "3 Coins/1 Credit"),                              \
        choice(0x0A << s, "2 Coins/1 Credit"), choice(0x07 << s, "3 Coins/2 Credits"),                         \
        choice(0x0F << s, "1 Coin/1 Credit"), choice(0x09 << s, "2 Coins/3 Credits"),                          \
        choice(0x0E << s, "1 Coin/2 Credits"), choice(0x0D << s, "1 Coin/3 Credits"),                          \
        choice(0x0C << s, "1 Coin/4 Credits"), choice(0x0B << s, "1 Coin/5 Credits"), choice(0x00, "Free Play")
// Port 4. The default 0xFF means 1 Coin/1 Credit in both slots, with Coin B in the low nibble and
// Coin A in the high one.
#define COIN_PORT                                                                                            \
    PORT_START, label(0x0F, 0x0F, "Coin B"), UNIVERSAL_COINS(0), label(0xF0, 0xF0, "Coin A"), UNIVERSAL_COINS(4)

}  // namespace

// Port order is fixed by the read_input_port_N handlers in the second CPU's maps; adding or moving
// a PORT_START shifts the ports after it. Bit 3 of port 3 is labelled Unknown here, where the
// other lists have Flip Screen.
const InputPortTemplate input_ports_docastle[] = {
    DOCASTLE_STICKS(WAY4), DOCASTLE_PORTS_1_2, PORT_START, DIFFICULTY("Difficulty"), RACK_TEST,
    label(0x08, 0x08, "Unknown"), choice(0x08, "Off"), choice(0x00, "On"), EXTRA("Extra"), CABINET, LIVES_2_5,
    COIN_PORT, LIST_END,
};

// Bit 2 of port 3 is Demo Sounds here, in place of the rack test switch, and its on value is the
// set bit.
const InputPortTemplate input_ports_dorunrun[] = {
    DOCASTLE_STICKS(WAY4), DOCASTLE_PORTS_1_2, PORT_START, DIFFICULTY("Difficulty"),
    label(0x04, 0x04, "Demo Sounds"), choice(0x00, "Off"), choice(0x04, "On"), FLIP_SCREEN, EXTRA("Extra"), CABINET,
    DORUNRUN_6_7, COIN_PORT, LIST_END,
};

const InputPortTemplate input_ports_dowild[] = {
    DOCASTLE_STICKS(WAY4), DOCASTLE_PORTS_1_2, PORT_START, DIFFICULTY("Difficulty"), RACK_TEST, FLIP_SCREEN,
    EXTRA("Extra"), CABINET, DORUNRUN_6_7, COIN_PORT, LIST_END,
};

const InputPortTemplate input_ports_jjack[] = {
    DOCASTLE_STICKS(WAY4), DOCASTLE_PORTS_1_2, PORT_START, DIFFICULTY("Difficulty?"), RACK_TEST, FLIP_SCREEN,
    EXTRA("Extra?"), CABINET, LIVES_2_5, COIN_PORT, LIST_END,
};

// Passes 0 for the sticks, so they aren't limited to four ways. The top two bits are plain
// switches, and DSW1 is on when its bit is set, the opposite of DSW2.
const InputPortTemplate input_ports_kickridr[] = {
    DOCASTLE_STICKS(0), DOCASTLE_PORTS_1_2, PORT_START, DIFFICULTY("Difficulty?"), RACK_TEST, FLIP_SCREEN,
    label(0x10, 0x10, "DSW4"), choice(0x10, "Off"), choice(0x00, "On"), CABINET, label(0x40, 0x40, "DSW2"),
    choice(0x40, "Off"), choice(0x00, "On"), label(0x80, 0x80, "DSW1"), choice(0x00, "Off"), choice(0x80, "On"),
    COIN_PORT, LIST_END,
};

#undef DOCASTLE_STICKS
#undef DOCASTLE_PORTS_1_2
#undef DIFFICULTY
#undef RACK_TEST
#undef FLIP_SCREEN
#undef EXTRA
#undef CABINET
#undef LIVES_2_5
#undef DORUNRUN_6_7
#undef UNIVERSAL_COINS
#undef COIN_PORT

// Two machines serve all the game entries below, which find them by name through the machine
// argument of VORN_GAME.
MachineDescription machine_docastle = make_machine(false);
MachineDescription machine_dorunrun = make_machine(true);

namespace {

// Program offsets: 0, 0x2000, 0x4000, 0x6000 on the docastle machine;
// 0, 0x4000, 0x6000, 0x8000 on the dorunrun machine.
#define CPU1_SET(o1, o2, o3, a, b, c, d)                                                                     \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(a, 0x0000, 0x2000, 0), ROM_LOAD(b, o1, 0x2000, 0),           \
        ROM_LOAD(c, o2, 0x2000, 0), ROM_LOAD(d, o3, 0x2000, 0)
// The four 8K files lie end to end, filling the 0x0000-0x7FFF ROM range of docastle_readmem.
#define CASTLE_CPU1(a, b, c, d) CPU1_SET(0x2000, 0x4000, 0x6000, a, b, c, d)
// Leaves 0x2000-0x3FFF free for the work and sprite RAM of the dorunrun maps.
#define RUNRUN_CPU1(a, b, c, d) CPU1_SET(0x4000, 0x6000, 0x8000, a, b, c, d)
// The extra step expands CASTLE_GFX2 or RUNRUN_GFX2 into four file names before REST_ counts its
// arguments. Calling REST_ directly would pass such a macro as a single argument and fail to
// compile.
#define REST(...) REST_(__VA_ARGS__)
// Everything outside the main program and the PROMs: one 16K file for the second CPU, one 16K
// character file and four 8K sprite files loaded end to end.
#define REST_(cpu2, g1, g2a, g2b, g2c, g2d)                                                                   \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(cpu2, 0x0000, 0x4000, 0),                                    \
        ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g1, 0x0000, 0x4000, 0),               \
        ROM_REGION(0x8000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(g2a, 0x0000, 0x2000, 0),              \
        ROM_LOAD(g2b, 0x2000, 0x2000, 0), ROM_LOAD(g2c, 0x4000, 0x2000, 0), ROM_LOAD(g2d, 0x6000, 0x2000, 0)
#define PROMS2(a, b) ROM_REGION(0x400, MEMREGION_PROMS), ROM_LOAD(a, 0x000, 0x200, 0), ROM_LOAD(b, 0x200, 0x200, 0)
#define PROMS1(a) ROM_REGION(0x100, MEMREGION_PROMS), ROM_LOAD(a, 0x000, 0x100, 0)
#define CASTLE_GFX2 "04m_a6.bin", "04l_a7.bin", "04j_a8.bin", "04h_a9.bin"
#define RUNRUN_GFX2 "2764.m4", "2764.l4", "2764.j4", "2764.h4"

// A set is its program, the shared remainder and its PROMs, closed by ROM_LIST_END. The first two
// sets differ in the programs of both CPUs and share all graphics and PROM names.
const RomModule rom_docastle[] = {CASTLE_CPU1("01p_a1.bin", "01n_a2.bin", "01l_a3.bin", "01k_a4.bin"),
                                  REST("07n_a0.bin", "03a_a5.bin", CASTLE_GFX2), PROMS2("09c.bin", "01d.bin"),
                                  ROM_LIST_END()};
const RomModule rom_docastl2[] = {CASTLE_CPU1("a1", "a2", "a3", "a4"), REST("a10", "03a_a5.bin", CASTLE_GFX2),
                                  PROMS2("09c.bin", "01d.bin"), ROM_LIST_END()};
const RomModule rom_douni[] = {CASTLE_CPU1("dorev1.bin", "dorev2.bin", "dorev3.bin", "dorev4.bin"),
                               REST("dorev10.bin", "03a_a5.bin", "dorev6.bin", "dorev7.bin", "dorev8.bin", "dorev9.bin"),
                               PROMS2("dorevc9.bin", "01d.bin"), ROM_LIST_END()};
// Argument order is load order, not name order: n1 comes last because it belongs at 0x8000. The
// other RUNRUN_CPU1 sets likewise put their file numbered 2 last.
const RomModule rom_dorunrun[] = {RUNRUN_CPU1("2764.p1", "2764.l1", "2764.k1", "2764.n1"),
                                  REST("27128.p7", "27128.a3", RUNRUN_GFX2), PROMS1("dorunrun.clr"), ROM_LIST_END()};
const RomModule rom_dorunru2[] = {RUNRUN_CPU1("p1", "l1", "k1", "n1"), REST("27128.p7", "27128.a3", RUNRUN_GFX2),
                                  PROMS1("dorunrun.clr"), ROM_LIST_END()};
// The one Do! Run Run set on the docastle layout: the n1 file goes to 0x2000, not 0x8000, so this
// list must be paired with machine_docastle.
const RomModule rom_dorunruc[] = {CASTLE_CPU1("rev-0-1.p1", "rev-0-2.n1", "rev-0-3.l1", "rev-0-4.k1"),
                                  REST("rev-0-2.n7", "rev-0-5.a3", RUNRUN_GFX2), PROMS1("dorunrun.clr"),
                                  ROM_LIST_END()};
const RomModule rom_spiero[] = {RUNRUN_CPU1("sp1.bin", "sp3.bin", "sp4.bin", "sp2.bin"),
                                REST("27128.p7", "sp5.bin", "sp6.bin", "sp7.bin", "sp8.bin", "sp9.bin"),
                                PROMS2("bprom1.bin", "bprom2.bin"), ROM_LIST_END()};
const RomModule rom_dowild[] = {RUNRUN_CPU1("w1", "w3", "w4", "w2"), REST("w10", "w5", "w6", "w7", "w8", "w9"),
                                PROMS1("dowild.clr"), ROM_LIST_END()};
const RomModule rom_jjack[] = {RUNRUN_CPU1("j1.bin", "j3.bin", "j4.bin", "j2.bin"),
                               REST("j0.bin", "j5.bin", "j6.bin", "j7.bin", "j8.bin", "j9.bin"),
                               PROMS2("bprom1.bin", "bprom2.bin"), ROM_LIST_END()};
const RomModule rom_kickridr[] = {RUNRUN_CPU1("k1", "k3", "k4", "k2"), REST("k10", "k5", "k6", "k7", "k8", "k9"),
                                  PROMS1("kickridr.clr"), ROM_LIST_END()};

#undef CPU1_SET
#undef CASTLE_CPU1
#undef RUNRUN_CPU1
#undef REST
#undef REST_
#undef PROMS2
#undef PROMS1
#undef CASTLE_GFX2
#undef RUNRUN_GFX2

}  // namespace

// The name argument does three jobs: it forms the driver_ symbol, the short name string and the
// rom_ list, so a ROM list must exist under the same name. Being declared extern gives the const
// entry external linkage, so other files can refer to it.
#define VORN_GAME(parent, name, desc, year, machine, ports, flags)                                          \
    extern const GameEntry driver_##name = {"docastle", parent, #name, desc, year, "Universal", &machine_##machine, \
                                            input_ports_##ports, nullptr, rom_##name, flags};

// Entries with driver_root as parent stand on their own; the others name the main set they are
// variants of. Machine and ports are chosen separately, which lets dorunruc run on the docastle
// machine with the dorunrun switches.
VORN_GAME(&driver_root, docastle, "Mr. Do's Castle (set 1)", "1983", docastle, docastle, 6)
VORN_GAME(&driver_docastle, docastl2, "Mr. Do's Castle (set 2)", "1983", docastle, docastle, 6)
VORN_GAME(&driver_docastle, douni, "Mr. Do vs. Unicorns", "1983", docastle, docastle, 6)
VORN_GAME(&driver_root, dorunrun, "Do! Run Run (set 1)", "1984", dorunrun, dorunrun, 0)
VORN_GAME(&driver_dorunrun, dorunru2, "Do! Run Run (set 2)", "1984", dorunrun, dorunrun, 0)
VORN_GAME(&driver_dorunrun, dorunruc, "Do! Run Run (Do's Castle hardware)", "1984", docastle, dorunrun, 0)
VORN_GAME(&driver_dorunrun, spiero, "Super Pierrot (Japan)", "1987", dorunrun, dorunrun, 0)
VORN_GAME(&driver_root, dowild, "Mr. Do's Wild Ride", "1984", dorunrun, dowild, 0)
VORN_GAME(&driver_root, jjack, "Jumping Jack", "1984", dorunrun, jjack, 6)
VORN_GAME(&driver_root, kickridr, "Kick Rider", "1984", dorunrun, kickridr, 0)

#undef VORN_GAME
