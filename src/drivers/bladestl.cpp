// Blades of Steel board: the main HD6309 at 3 MHz with 32 KB of fixed
// program ROM and four 8 KB banks at 0x6000 (writes there land in RAM under
// the bank), two trackballs and a K051733; the sound M6809 at 2 MHz with a
// YM2203 and two uPD7759s. No address reaches the uPD7759s' message or
// start lines, so they never play. No checksums are known for these files;
// the loader checks names and lengths.
#include "drivers/bladestl.h"

#include "boardvideo/bladestl.h"
#include "boardvideo/k007342.h"
#include "boardvideo/k007420.h"
#include "boardvideo/konami_smallchips.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/konami_coins.h"
#include "soundchips/upd7759.h"
#include "soundchips/ym2203.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

// Wires the board's two CPUs to memory, inputs, video and sound through tables that make_bladestl
// gathers into one machine description. The main CPU's accesses go through its address maps to the
// handlers here. A sound command goes into a latch and interrupts the second CPU, which reads it
// back through its own map. State kept between calls is small: the previous trackball readings in
// this array, the mapped ROM bank and the sprite bank. Handlers read input ports by number, so the
// port order in the input lists matters.
int bladestl_trackball_last[4] = {0, 0, 0, 0};

namespace {
// Returned by bladestl_interrupt to request a FIRQ, so it has to agree with the number the HD6309
// core uses for that line.
constexpr int32_t HD6309_FIRQ_VALUE = 2;
}

// Offsets 0 to 3 pick input ports 5 to 8: player 1 Y, player 1 X, player 2 Y, player 2 X. A read
// has a side effect, because the direction is measured from the previous read of the same axis.
// Last 0x10 and now 0x0D gives d = -3, so bit 7 is set, and 0x0D >> 1 = 6, so the result is 0x86.
uint32_t bladestl_trackball_r(uint32_t offset) {
    offset &= 3;
    const int cur = static_cast<int>(read_input_port(static_cast<int32_t>(5 + offset)));
    // Testing bit 7 of the plain difference also copes with the 8-bit wrap: from 0xFF to 0x02, d
    // is -253, whose low byte is 0x03, so the move counts as forward. This holds for moves shorter
    // than 128 between two reads.
    const int d = cur - bladestl_trackball_last[offset];
    bladestl_trackball_last[offset] = cur;
    // Bit 7: the direction of the last movement; bits 0-6 the position halved.
    return static_cast<uint32_t>((d & 0x80) | ((cur & 0xFF) >> 1));
}

// The latch is filled before the interrupt is raised, so that the sound program finds the new
// command at 0x6000 and not the previous one.
void bladestl_sound_command_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, 1);
}

// One byte controls several things: bits 0-1 the coin meters, bits 2-3 the LEDs, bits 5-6 the ROM
// bank and bit 7 the sprite bank. Data 0xE0 maps the bank at 0x10000 + 3 * 0x2000 = 0x16000 and
// sets the sprite bank to 0x400.
void bladestl_bankswitch_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 1);
    coin_meter_w(1, data & 2);
    host_led_set(0, (data >> 2) & 1);
    host_led_set(1, (data >> 3) & 1);
    uint8_t* m = memory_region_base(MEMREGION_CPU1);
    const uint32_t at = 0x10000 + ((data >> 5) & 3) * 0x2000;
    // The full 8 KB must lie inside the region before it is mapped; bank 3 ends at 0x18000,
    // exactly the size BLADESTL_SET gives the region. If the region is absent or too short, the
    // previous bank stays in place.
    if (m && memory_region_size(MEMREGION_CPU1) >= static_cast<int32_t>(at + 0x2000)) set_memory_bank(1, m + at);
    bladestl_spritebank = static_cast<int>(data & 0x80) * 8;
}

void bladestl_speech_ctrl_w(uint32_t, uint32_t) {}

// The machine's CPU slot asks for two calls a frame. A call with a non-zero loop index gives an
// NMI whatever the K007342 says; with index 0 the result is a FIRQ, or nothing while the K007342
// has its interrupt disabled.
int32_t bladestl_interrupt() {
    if (interrupt_loop_index() != 0) return interrupt_gen_nmi();
    return K007342_irq_enabled() ? HD6309_FIRQ_VALUE : interrupt_gen_none();
}

// A trackball reading left over from an earlier test would change the direction bit of the next
// test's first read.
void bladestl_reset_for_tests() {
    for (int& v : bladestl_trackball_last) v = 0;
    bladestl_video_reset_for_tests();
}

namespace {

// Adapts the chip's int interface to the map's handler type; the mask 0x1F matches the 32
// addresses from 0x2F80 to 0x2F9F.
uint32_t k051733_r(uint32_t offset) { return static_cast<uint32_t>(K051733_r(static_cast<int>(offset & 0x1F))); }
void k051733_w(uint32_t offset, uint32_t data) { K051733_w(static_cast<int>(offset & 0x1F), static_cast<int>(data & 0xFF)); }
void nothing_w(uint32_t, uint32_t) {}

// The input ports are not in address order: 0x2E03 reads port 1 and 0x2E40 reads port 0. The empty
// last row ends the table.
const ReadRange bladestl_readmem[] = {
    {0x0000, 0x1FFF, K007342_ram_r},
    {0x2000, 0x21FF, K007420_ram_r},
    {0x2200, 0x23FF, K007342_scroll_ram_r},
    {0x2400, 0x245F, read_palette_ram_r},
    {0x2E00, 0x2E00, read_input_port_2_r},
    {0x2E01, 0x2E01, read_input_port_3_r},
    {0x2E02, 0x2E02, read_input_port_4_r},
    {0x2E03, 0x2E03, read_input_port_1_r},
    {0x2E40, 0x2E40, read_input_port_0_r},
    {0x2F00, 0x2F03, bladestl_trackball_r},
    {0x2F80, 0x2F9F, k051733_r},
    {0x4000, 0x5FFF, MAP_RAM},
    {0x6000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Differs from the read map on purpose at 0x6000-0x7FFF, where RAM takes the writes while reads
// see the ROM bank. The palette's 0x60 bytes are two for each of the machine's 48 colours.
const WriteRange bladestl_writemem[] = {
    {0x0000, 0x1FFF, K007342_ram_w},
    {0x2000, 0x21FF, K007420_ram_w},
    {0x2200, 0x23FF, K007342_scroll_ram_w},
    {0x2400, 0x245F, palette_ram_xbgr555_be_w, &palette_ram},
    {0x2600, 0x2607, K007342_register_w},
    {0x2E80, 0x2E80, bladestl_sound_command_w},
    {0x2EC0, 0x2EC0, watchdog_kick_w},
    {0x2F40, 0x2F40, bladestl_bankswitch_w},
    {0x2F80, 0x2F9F, k051733_w},
    {0x2FC0, 0x2FC0, nothing_w},
    {0x4000, 0x7FFF, MAP_RAM},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Fixes the chip number to 0, since a map handler receives just an offset.
uint32_t upd7759_busy_line_0_r(uint32_t) { return static_cast<uint32_t>(upd7759_busy_line_r(0)); }

const ReadRange bladestl_sound_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x1000, 0x1000, YM2203_status_0_r},
    {0x1001, 0x1001, YM2203_data_0_r},
    {0x4000, 0x4000, upd7759_busy_line_0_r},
    {0x6000, 0x6000, read_sound_latch1_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange bladestl_sound_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x1000, 0x1000, YM2203_address_0_w},
    {0x1001, 0x1001, YM2203_data_0_w},
    {0x3000, 0x3000, bladestl_speech_ctrl_w},
    {0x5000, 0x5000, nothing_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Both layouts pack four bits a pixel, 4 bytes a row and 32 bytes a cell, so 8192 cells fill
// 0x40000 bytes, one graphics ROM. They differ in the order of the pixels within a row.
constexpr GraphicsLayout make_layout(bool tiles) {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 8192;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // Tile rows have the two bytes of each 16-bit pair swapped: pixel 0 starts at bit 8, in the
    // second byte, and pixel 2 at bit 0, in the first. Sprite rows run straight on, with pixel i
    // at bit 4 * i.
    constexpr uint32_t tx[8] = {8, 12, 0, 4, 24, 28, 16, 20};
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = tiles ? tx[i] : 4 * i;
        l.yoffset[i] = 32 * i;
    }
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout tile_layout = make_layout(true);
constexpr GraphicsLayout sprite_layout = make_layout(false);

// Tiles take 2 sets of 16 colour table entries from 0, sprites 16 sets from 32, so the sprites end
// at entry 287. The offset 0x40000 is where BLADESTL_SET loads the second graphics ROM.
const GraphicsDecodeEntry bladestl_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &tile_layout, 0, 2},
    {MEMREGION_GFX1, 0x40000, &sprite_layout, 32, 16},
    {},
};

// SSG level 45 in the low half, FM level 45 in the high half; the port
// writes go nowhere.
const YM2203Config bladestl_ym2203_interface = {{1, 3579545, {(45 << 16) | 45}, {}, {}, {nullptr}, {nullptr}},
                                                {nullptr}};
// The order of the regions sets which chip gets which samples: chip 0 the 0x80000 bytes of
// MEMREGION_SOUND1, chip 1 the 0x40000 bytes of MEMREGION_SOUND2.
const UPD7759Config bladestl_upd7759_interface = {
    2, 640000, {60, 50}, {static_cast<int32_t>(MEMREGION_SOUND1), static_cast<int32_t>(MEMREGION_SOUND2)},
    UPD7759_STANDARD_MODE, {nullptr, nullptr}};

// Slot numbers matter: bladestl_sound_command_w interrupts CPU 1, which therefore has to be the
// sound M6809.
constexpr MachineDescription make_bladestl() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_HD6309, 3000000, bladestl_readmem, bladestl_writemem, nullptr, nullptr,
                       bladestl_interrupt, 2, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6809 | CPU_AUDIO_FLAG, 2000000, bladestl_sound_readmem, bladestl_sound_writemem,
                       nullptr, nullptr, interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 10;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    m.visible_area = {0, 32 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.gfxdecodeinfo = bladestl_gfxdecodeinfo;
    m.total_colors = 48;
    // Comes to 304 entries: 32 for tiles, 256 for sprites, and 16 beyond the ranges in
    // bladestl_gfxdecodeinfo.
    m.color_table_len = 32 + 16 * 16 + 16;
    m.vh_init_palette = bladestl_palette_setup;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = bladestl_video_start;
    m.vh_stop = bladestl_video_stop;
    m.vh_update = bladestl_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2203, &bladestl_ym2203_interface};
    m.sound[1] = SoundSlot{SOUND_UPD7759, &bladestl_upd7759_interface};
    return m;
}

using namespace port_templates;

// A follow-on entry with mask 0, so it claims no input bits. It has to stand directly after the
// trackball bit whose sensitivity and key step it carries.
constexpr InputPortTemplate trackball() {
    return {0x00, 0x00, IPT_KEYS_FOLLOW | ipf_sensitivity(100) | ipf_key_step(63), nullptr};
}

#define BLADESTL_COINAGE                                                                                      \
    PORT_START, label(0x0F, 0x0F, "Coin A"), KONAMI_COINS(0, "4 Coins/5 Credits"), label(0xF0, 0xF0, "Coin B"),  \
        KONAMI_COINS(4, "4 Coins/5 Credits")

// The arguments fill bits 3 and 4 (0x18), the two that the fixed switches leave free and that
// differ between the versions. With the defaults of either list the port reads 0x5B.
#define BLADESTL_PORT1_EDGES(...)                                                                          \
    PORT_START, label(0x01, 0x01, "Unknown"), choice(0x01, "Off"), choice(0x00, "On"), label(0x02, 0x02, "Unknown"), \
        choice(0x02, "Off"), choice(0x00, "On"), label(0x04, 0x00, "Cabinet"), choice(0x00, "Upright"),            \
        choice(0x04, "Cocktail"), __VA_ARGS__, label(0x60, 0x40, "Difficulty"), choice(0x60, "Easy"),                  \
        choice(0x40, "Normal"), choice(0x20, "Difficult"), choice(0x00, "Very difficult"),                       \
        label(0x80, 0x00, "Demo Sounds"), choice(0x80, "Off"), choice(0x00, "On")

// The inputs are active low, but the switch at 0x40 has 0 as its default, so the port reads 0xBF
// at rest.
#define BLADESTL_SYSTEM                                                                                       \
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),              \
        bit(0x08, 0x08, IPT_START1), bit(0x10, 0x10, IPT_START2), label(0x20, 0x20, "Flip Screen"),              \
        choice(0x20, "Off"), choice(0x00, "On"), label(0x40, 0x00, "Unknown"), choice(0x00, "Off"),              \
        choice(0x40, "On"), label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2),            \
        choice(0x80, "Off"), choice(0x00, "On")

// Covers bits 0-6 and leaves the port open: the caller's next entry must define bit 7.
#define BLADESTL_PLAYER(p)                                                                                    \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),              \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_BUTTON3 | p)

// Must supply ports 5 to 8 in exactly this order, because bladestl_trackball_r adds its offset to
// 5.
#define BLADESTL_TRACKBALLS                                                                                   \
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_Y | IPF_REVERSE_DIRECTION | IPF_PLAYER1), trackball(), PORT_START, \
        bit(0xFF, 0x00, IPT_TRACKBALL_X | IPF_PLAYER1), trackball(), PORT_START,                              \
        bit(0xFF, 0x00, IPT_TRACKBALL_Y | IPF_REVERSE_DIRECTION | IPF_PLAYER2), trackball(), PORT_START,       \
        bit(0xFF, 0x00, IPT_TRACKBALL_X | IPF_PLAYER2), trackball()

}  // namespace

const InputPortTemplate input_ports_bladestl[] = {
    BLADESTL_COINAGE,
    BLADESTL_PORT1_EDGES(label(0x18, 0x18, "Bonus time set"), choice(0x18, "30 secs"), choice(0x10, "20 secs"),
                         choice(0x08, "15 secs"), choice(0x00, "10 secs")),
    BLADESTL_SYSTEM,
    BLADESTL_PLAYER(IPF_PLAYER1),
    label(0x80, 0x80, "Period time set"),
    choice(0x80, "4"),
    choice(0x00, "7"),
    BLADESTL_PLAYER(IPF_PLAYER2),
    bit(0x80, 0x80, IPT_UNKNOWN),
    BLADESTL_TRACKBALLS,
    LIST_END,
};

// Same port order as input_ports_bladestl, which the shared machine needs; the time settings of
// version T are unknown or unused bits here.
const InputPortTemplate input_ports_bladstle[] = {
    BLADESTL_COINAGE,
    BLADESTL_PORT1_EDGES(label(0x08, 0x08, "Unknown"), choice(0x08, "Off"), choice(0x00, "On"),
                         label(0x10, 0x10, "Unknown"), choice(0x10, "Off"), choice(0x00, "On")),
    BLADESTL_SYSTEM,
    BLADESTL_PLAYER(IPF_PLAYER1),
    bit(0x80, 0x80, IPT_UNKNOWN),
    BLADESTL_PLAYER(IPF_PLAYER2),
    bit(0x80, 0x80, IPT_UNKNOWN),
    BLADESTL_TRACKBALLS,
    LIST_END,
};

#undef BLADESTL_COINAGE
#undef BLADESTL_PORT1_EDGES
#undef BLADESTL_SYSTEM
#undef BLADESTL_PLAYER
#undef BLADESTL_TRACKBALLS

// Both game entries point to this one object, so a change to it reaches both versions.
MachineDescription machine_bladestl = make_bladestl();

namespace {

// The 64 KB program file is split: its first half goes to 0x10000 as the four banks, its second
// half to 0x8000 as the fixed ROM. The argument must be a string literal naming that file, the one
// difference between the sets.
#define BLADESTL_SET(prog)                                                                                    \
    ROM_REGION(0x18000, MEMREGION_CPU1), ROM_LOAD(prog, 0x10000, 0x8000, 0), ROM_CONTINUE(0x8000, 0x8000),    \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("797c02", 0x8000, 0x8000, 0),                           \
        ROM_REGION(0x80000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("797a05", 0x00000, 0x40000, 0),       \
        ROM_LOAD("797a06", 0x40000, 0x40000, 0), ROM_REGION(0x100, MEMREGION_PROMS),                          \
        ROM_LOAD("797a07", 0x0, 0x100, 0), ROM_REGION(0x80000, MEMREGION_SOUND1),                             \
        ROM_LOAD("797a03", 0x0, 0x80000, 0), ROM_REGION(0x40000, MEMREGION_SOUND2),                           \
        ROM_LOAD("797a04", 0x0, 0x40000, 0), ROM_LIST_END()

const RomModule rom_bladestl[] = {BLADESTL_SET("797t01.bin")};
const RomModule rom_bladstle[] = {BLADESTL_SET("797e01")};

#undef BLADESTL_SET

// Orientation 5 (x and y swapped, then x flipped); the sound is imperfect.
constexpr uint32_t BLADESTL_FLAGS = 5 | GAME_SOUND_INEXACT;

}  // namespace

// The extern is needed, since a const object at namespace scope would otherwise have internal
// linkage and be invisible to other source files.
extern const GameEntry driver_bladestl = {"bladestl", &driver_root, "bladestl", "Blades of Steel (version T)",
                                          "1987", "Konami", &machine_bladestl, input_ports_bladestl, nullptr,
                                          rom_bladestl, BLADESTL_FLAGS};
// Names driver_bladestl as its parent, so that entry has to be declared first.
extern const GameEntry driver_bladstle = {"bladestl", &driver_bladestl, "bladstle", "Blades of Steel (version E)",
                                          "1987", "Konami", &machine_bladestl, input_ports_bladstle, nullptr,
                                          rom_bladstle, BLADESTL_FLAGS};
