// The Super Burger Time board (Data East, 1990): a 68000 at 14 MHz (level 6
// once a frame), two playfields cached in bitmaps, 256 sprites, a
// 1,024-colour palette in RAM and a HuC6280 sound CPU with a YM2151 and an
// OKIM6295. Game entry, machine, maps, graphics layouts, input ports, ROM
// list and the board logic Tumble Pop shares.
//
// No file names are known for these sets: every file is named
// "<game>.<region>.<n>" and has no known CRC; the loader checks lengths.
#include "drivers/supbtime.h"

#include <cstring>

#include "boardsound/supbtime.h"
#include "boardvideo/supbtime.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

// Runs the 68000 side of the board: reads of the control area are assembled from the input ports,
// sound commands go through latch 1 to CPU 1, and a wait in the main program is cut short by
// suspending the CPU. The memory maps route the 68000 to those handlers and publish the RAM bases
// the handlers and video code use, supbtime_ram among them. One machine description ties maps,
// graphics layouts and video hooks together, and the game entry adds ports, ROM list and an init
// hook. That hook installs the idle handler over the map, so the map has to be in place first.
uint8_t* supbtime_ram = nullptr;

uint32_t supbtime_inputs_r(uint32_t offset) {
    // Dropping bit 0 makes both byte addresses of a word select the same case, so offset 3 is
    // handled as 2.
    switch (offset & ~1u) {
        // Player 1 fills the low byte and player 2 the high byte. Both ports idle at 0xFF, so an
        // untouched panel reads 0xFFFF.
        case 0: return (read_input_port(0) | read_input_port(1) << 8) & 0xFFFF;
        case 2: return (read_input_port(3) | read_input_port(4) << 8) & 0xFFFF;
        case 8: return read_input_port(2) & 0xFFFF;
        // These two words read as zero without a log line; the write map ignores writes to the
        // same addresses, 0x18000A-0x18000D.
        case 10:
        case 12: return 0;
        // Offsets 4, 6 and 14 end up here. All ones matches what the active-low inputs give when
        // nothing is pressed.
        default:
            logerror("CPU #0 PC %06x: warning - read unmapped control address %06x\n", active_cpu_pc(), offset);
            return 0xFFFF;
    }
}
uint32_t tumblep_inputs_r(uint32_t offset) { return supbtime_inputs_r(offset); }

// Only the low byte counts as the command, so 0x0101 is treated as command 1. The latch is filled
// before the interrupt is raised, so the sound CPU's handler finds the new command and not the
// previous one.
void supbtime_sound_cmd_w(uint32_t, uint32_t data) {
    write_sound_latch1_w(0, data & 0xFF);
    raise_cpu_interrupt(1, 3);  // the HuC6280's IRQ1
    // The machine asks for one slice per frame, so without this the 68000 could run far ahead
    // before the sound CPU gets to act on command 1.
    if ((data & 0xFF) == 1) suspend_active_cpu_for_timeslice();
}
void tumblep_sound_cmd_w(uint32_t offset, uint32_t data) { supbtime_sound_cmd_w(offset, data); }

void tumblepb_sample_w(uint32_t, uint32_t data) { OKIM6295_data_0_w(0, data & 0xFF); }
uint32_t tumblepb_sample_r(uint32_t) { return 0xFFFF; }

// The value comes from RAM except when the read is made at PC 0x7E2 and the word is zero. Then the
// CPU sleeps until its next interrupt and this read gives 1 while the RAM keeps its zero. Reads
// from other code get the stored word. A null base, before the write map has published it, reads
// as 0.
uint32_t supbtime_idle_r(uint32_t) {
    if (!supbtime_ram) return 0;
    uint16_t w;
    std::memcpy(&w, supbtime_ram, 2);
    if (active_cpu_pc() == 0x7E2 && w == 0) {
        suspend_active_cpu_until_interrupt();
        return 1;
    }
    return w;
}

// Replaces the read side of one word only; writes to 0x100000 still reach RAM directly, which is
// where the idle handler looks for the change.
void supbtime_game_init() { install_new_read_handler(0, 0x100000, 0x100001, supbtime_idle_r); }

// Works on the raw region, so it has to run before the graphics are decoded. In the first quarter,
// bytes 32-47 trade places with 48-63, and the last group starts at 8160. Group 0 stays as loaded.
// A second run would undo the first, and a region under 0x80000 bytes is left alone.
void tumblep_game_init() {
    uint8_t* rom = memory_region_base(MEMREGION_GFX1);
    if (!rom || memory_region_size(MEMREGION_GFX1) < 0x80000) return;
    for (uint32_t quarter = 0; quarter < 0x80000; quarter += 0x20000)
        for (uint32_t group = quarter + 32; group < quarter + 8192; group += 32) {
            // Holds the first half, which the move below overwrites.
            uint8_t half[16];
            std::memcpy(half, rom + group, 16);
            std::memmove(rom + group, rom + group + 16, 16);
            std::memcpy(rom + group + 16, half, 16);
        }
}

namespace {

const ReadRange supbtime_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x100000, 0x13FFFF, MAP_BANK1},
    {0x120000, 0x1207FF, MAP_BANK2},
    {0x140000, 0x1407FF, read_palette_ram_word_r},
    {0x180000, 0x18000F, supbtime_inputs_r},
    {0x320000, 0x321FFF, supbtime_pf1_ram_r},
    {0x322000, 0x323FFF, supbtime_pf2_ram_r},
    {},
};

// Rows with a pointer hand the base of their memory, and for some its size, to the code that draws
// or reads it. Handlers get offsets from the row's start, so a write to 0x300004 arrives as 4.
const WriteRange supbtime_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x100000, 0x103FFF, MAP_BANK1, &supbtime_ram},
    {0x104000, 0x11FFFF, MAP_NOP},
    {0x120000, 0x1207FF, MAP_BANK2, &spriteram, &spriteram_size},
    {0x120800, 0x13FFFF, MAP_NOP},
    {0x140000, 0x1407FF, palette_ram_xbgr_word_w, &palette_ram},
    {0x18000A, 0x18000D, MAP_NOP},
    {0x1A0000, 0x1A0001, supbtime_sound_cmd_w},
    {0x300000, 0x30000F, supbtime_pf_control_w},
    {0x320000, 0x321FFF, supbtime_pf1_ram_w, &supbtime_pf1_ram},
    {0x322000, 0x323FFF, supbtime_pf2_ram_w, &supbtime_pf2_ram},
    {0x340000, 0x3401FF, MAP_BANK3, &supbtime_pf1_linescroll, &supbtime_pf1_linescroll_size},
    {0x340400, 0x3405FF, MAP_NOP},
    {0x342000, 0x3421FF, MAP_NOP},
    {0x342400, 0x3425FF, MAP_NOP},
    {},
};

// Offsets are in bits: 0x200000 is byte 0x40000, the middle of GFX1. Each half supplies two
// planes, one from each byte of a row's pair.
constexpr uint32_t a_planes[4] = {0x200008, 0x200000, 8, 0};
// Same pairing with the halves taken in the other order; 0x400000 bits is byte 0x80000, where the
// second sprite file is loaded.
constexpr uint32_t sprite_planes[4] = {8, 0, 0x400008, 0x400000};
// A 16-pixel element is stored as two columns of 16 rows, two bytes a row, with the right column
// first. Pixel (0, 1) therefore sits at bit 256 + 16 = 272 from the element's start, before the
// plane offset is added.
constexpr GraphicsLayout make_layout(int size, uint32_t total, const uint32_t (&planes)[4]) {
    GraphicsLayout l;
    l.width = static_cast<uint16_t>(size), l.height = static_cast<uint16_t>(size), l.total = total, l.planes = 4;
    for (int p = 0; p < 4; p++) l.planeoffset[p] = planes[p];
    for (int i = 0; i < 8; i++) {
        l.xoffset[i] = size == 16 ? 256u + i : static_cast<uint32_t>(i);
        if (size == 16) l.xoffset[8 + i] = static_cast<uint32_t>(i);
    }
    for (int i = 0; i < size; i++) l.yoffset[i] = 16u * i;
    l.charincrement = size == 16 ? 512 : 128;
    return l;
}
// Characters and tiles are two views of one region: a tile spans 64 bytes in each half, a
// character 16, so tile 1 covers characters 4-7.
constexpr GraphicsLayout charlayout = make_layout(8, 4096, a_planes);
constexpr GraphicsLayout tilelayout = make_layout(16, 4096, a_planes);
constexpr GraphicsLayout spritelayout = make_layout(16, 8192, sprite_planes);

MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 14000000, supbtime_readmem, supbtime_writemem, nullptr, nullptr,
                       interrupt_gen_level6, 1, nullptr, 0, nullptr};
    // Receives the whole description, so assignments below this call override anything it sets in
    // the same fields.
    supbtime_install_sound_board(m);
    m.frames_per_second = 58.0f;
    m.vblank_duration = 529;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 320;
    m.screen_height = 256;
    m.visible_area = {0, 319, 8, 247};
    m.gfxdecodeinfo = supbtime_gfxdecodeinfo;
    // Matches palette RAM: 0x800 bytes at two bytes a colour.
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = supbtime_video_start;
    m.vh_stop = supbtime_video_stop;
    m.vh_update = supbtime_draw_screen;
    return m;
}

}  // namespace

// Four planes give 16 colours a set, so 16 sets take 256 entries: sprites 0-255, characters
// 256-511, tiles 512-767. The order of the rows is the index the drawing code uses.
const GraphicsDecodeEntry supbtime_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 256, 16},
    {static_cast<int>(MEMREGION_GFX1), 0, &tilelayout, 512, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &spritelayout, 0, 16},
    {},
};

MachineDescription machine_supbtime = make_machine();

// ---------------------------------------------------------------------------
// Input ports (active low unless marked): Tumble Pop's switches listed from
// the high bits down.

using namespace port_templates;

// Bits idle at their mask value and drop when pressed: up with button 1 turns 0xFF into 0xEE.
#define PLAYER_PORT(player, start)                                                                             \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (player)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (player)),  \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (player)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (player)),        \
        bit(0x10, 0x10, IPT_BUTTON1 | (player)), bit(0x20, 0x20, IPT_BUTTON2 | (player)),                    \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, (start))

// Port numbers follow the order of PORT_START, and supbtime_inputs_r reads by number, so ports
// must not be reordered. The default switches are 0xFF and 0xFE, Demo Sounds being on when clear,
// so offset 2 reads 0xFEFF.
const InputPortTemplate input_ports_supbtime[] = {
    PLAYER_PORT(0, IPT_START1),
    PLAYER_PORT(IPF_PLAYER2, IPT_START2),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x00, IPT_VBLANK), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    label(0xE0, 0xE0, "Coin A"), choice(0x00, "3 Coins/1 Credit"), choice(0x80, "2 Coins/1 Credit"),
    choice(0xE0, "1 Coin/1 Credit"), choice(0x60, "1 Coin/2 Credits"), choice(0xA0, "1 Coin/3 Credits"),
    choice(0x20, "1 Coin/4 Credits"), choice(0xC0, "1 Coin/5 Credits"), choice(0x40, "1 Coin/6 Credits"),
    label(0x1C, 0x1C, "Coin B"), choice(0x00, "3 Coins/1 Credit"), choice(0x10, "2 Coins/1 Credit"),
    choice(0x1C, "1 Coin/1 Credit"), choice(0x0C, "1 Coin/2 Credits"), choice(0x14, "1 Coin/3 Credits"),
    choice(0x04, "1 Coin/4 Credits"), choice(0x18, "1 Coin/5 Credits"), choice(0x08, "1 Coin/6 Credits"),
    label(0x02, 0x02, "Flip Screen"), choice(0x02, "Off"), choice(0x00, "On"),
    label(0x01, 0x01, "Unused"), choice(0x01, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0xC0, 0xC0, "Lives"), choice(0x80, "1"), choice(0x00, "2"), choice(0xC0, "3"), choice(0x40, "4"),
    label(0x30, 0x30, "Difficulty"), choice(0x10, "Easy"), choice(0x30, "Normal"), choice(0x20, "Hard"),
    choice(0x00, "Hardest"),
    label(0x08, 0x08, "Unused"), choice(0x08, "Off"), choice(0x00, "On"),
    label(0x04, 0x04, "Unused"), choice(0x04, "Off"), choice(0x00, "On"),
    label(0x02, 0x02, "Allow Continue"), choice(0x00, "No"), choice(0x02, "Yes"),
    label(0x01, 0x00, "Demo Sounds"), choice(0x01, "Off"), choice(0x00, "On"),
    LIST_END,
};

#undef PLAYER_PORT

// ---------------------------------------------------------------------------
// ROM list and entry

namespace {

constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// The two program files interleave, the first on even addresses and the second on odd, to fill
// 0x40000 bytes.
const RomModule rom_supbtime[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1),
    ROM_LOAD("supbtime.81.0", 0x00000, 0x20000 | ALT, 0),
    ROM_LOAD("supbtime.81.1", 0x00001, 0x20000 | ALT, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("supbtime.82.0", 0x00000, 0x10000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("supbtime.89.0", 0x00000, 0x80000, 0),
    ROM_REGION(0x100000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("supbtime.8a.0", 0x00000, 0x80000, 0),
    ROM_LOAD("supbtime.8a.1", 0x80000, 0x80000, 0),
    ROM_REGION(0x20000, MEMREGION_SOUND1),
    ROM_LOAD("supbtime.92.0", 0x00000, 0x20000, 0),
    ROM_LIST_END(),
};

}  // namespace

// A const at namespace scope is local to its file by default; extern lets other files refer to
// this entry.
extern const GameEntry driver_supbtime = {"supbtime", &driver_root, "supbtime", "Super Burger Time (Japan)", "1990",
                                          "Data East Corporation", &machine_supbtime, input_ports_supbtime,
                                          supbtime_game_init, rom_supbtime, GAME_NO_COCKTAIL_FLIP};
