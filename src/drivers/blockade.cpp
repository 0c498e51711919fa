// Blockade, Comotion, Blasto and Hustle: an 8080 at 2.079 MHz with a screen
// of one-bit characters and one sample. A coin resets the CPU (a latch on
// port 1 bit 7 survives the reset and tells the program), and a video RAM
// write outside the vertical blank stalls the CPU until the next frame.
// Game entries, machines, maps, graphics layouts, ROM lists (4-bit program
// ROMs) and input ports.
#include "drivers/blockade.h"

#include "boardvideo/blockade.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "core/timer.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {
// Runs four games on one 8080 machine that varies in palette, character count and ROM preparation.
// The init functions first join nibble ROMs into program bytes. In play blockade_interrupt, called
// once a frame, releases a CPU stalled by blockade_videoram_w, and on a coin it sets reset_by_coin
// and pulses the reset line. The restarted program then writes port 1, which turns that flag into
// a low coin_latch, and reads the latch back through blockade_coin_port_r.
uint8_t coin_latch = 1;
// Set just before a coin's reset and cleared by the program's first port 1 write with bit 7 set,
// so one coin is reported once.
uint8_t reset_by_coin = 0;

// The program from its nibble ROMs: upper nibbles at `high`, lower at `low`.
void join_nibbles(uint8_t* rom, uint32_t to, uint32_t high, uint32_t low) {
    // Converts 1 KB. A high byte 0xFC and a low byte 0xF3 give 0xC3: the cast drops what the shift
    // pushes above bit 7, and the mask clears the upper half of the low byte. The target must not
    // overlap the sources, as bytes are written while later ones are still to be read.
    for (uint32_t i = 0; i < 0x400; i++)
        rom[to + i] = static_cast<uint8_t>((rom[high + i] << 4) + (rom[low + i] & 0x0F));
}

// Joins one pair of files into 1 KB at address 0. The size check covers the source area up to
// 0x17FF; with a missing or short region the program is left alone, but the coin state is still
// reset.
void blockade_game_init() {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    if (rom && memory_region_size(MEMREGION_CPU1) >= 0x10000) join_nibbles(rom, 0, 0x1000, 0x1400);
    blockade_reset_state();
}
// Also used by Blasto and Hustle, which have four program files like Comotion.
void comotion_game_init() {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    if (rom && memory_region_size(MEMREGION_CPU1) >= 0x10000) {
        join_nibbles(rom, 0, 0x1000, 0x1400);
        join_nibbles(rom, 0x400, 0x1800, 0x1C00);
        // The maps show ROM at 0x4000 as well, so the program is repeated there. This has to
        // follow both joins, or it would copy unfinished bytes.
        for (uint32_t i = 0; i < 0x800; i++) rom[0x4000 + i] = rom[i];
    }
    blockade_reset_state();
}

// The written value plays no part: a write to port 4 starts sample 0 on channel 0, without
// looping.
void blockade_boom_w(uint32_t, uint32_t) { sample_start(0, 0, 0); }
void ignore_w(uint32_t, uint32_t) {}
}  // namespace

// Input port 0 holds the coin switch in its own bit 7, but that is masked out: the program sees
// the latch there. With the switches at 0x7F it reads 0xFF normally and 0x7F after a coin.
uint32_t blockade_coin_port_r(uint32_t) { return static_cast<uint32_t>(coin_latch << 7) | (read_input_port(0) & 0x7F); }

// Writes with bit 7 clear do nothing. After a coin the first write of 0x80 finds reset_by_coin set
// and pulls the latch low, which is the active-low sign for a coin; the next write of 0x80 sets it
// high again.
void blockade_coin_latch_w(uint32_t, uint32_t data) {
    if (!(data & 0x80)) return;
    if (reset_by_coin) {
        reset_by_coin = 0;
        coin_latch = 0;
    } else {
        coin_latch = 1;
    }
}

// The byte is stored before the stall, so the write is not lost.
void blockade_videoram_w(uint32_t offset, uint32_t data) {
    generic_videoram_w(offset, data);
    // Input port 3 is the VBLANK_PORT of the input lists. Its bit 7 is high outside the vertical
    // blank and low during it, so a set bit means the beam is still drawing.
    if (read_input_port(3) & 0x80) {
        logerror("blockade_videoram_w: scanline %d\n", current_scanline());
        suspend_active_cpu_until_interrupt();
    }
}

int32_t blockade_interrupt() {
    // Ends a stall from blockade_videoram_w. It must be done by hand because this function returns
    // no interrupt, so nothing else here would wake the CPU.
    timer_cpu_suspend_reason(0, 0, SUSPEND_ANY);
    // The coin is active low. The flag is set before the reset so that it is in place when the
    // program starts again.
    if (!(read_input_port(0) & 0x80)) {
        reset_by_coin = 1;
        drive_reset_line(0, LINE_PULSE);
    }
    return interrupt_gen_none();
}

// Called when a game is loaded and not on a coin's reset; otherwise the coin would be forgotten
// before the program could see it.
void blockade_reset_state() {
    coin_latch = 1;
    reset_by_coin = 0;
}

namespace {

// The nibble ROMs loaded from 0x1000 up have no row, so the program sees just the joined bytes.
const ReadRange readmem[] = {
    {0x0000, 0x07FF, MAP_ROM}, {0x4000, 0x47FF, MAP_ROM}, {0xE000, 0xE3FF, generic_videoram_r},
    {0xFF00, 0xFFFF, MAP_RAM}, {},
};
// Video RAM writes go through blockade_videoram_w for the stall, while reads use the generic
// handler and cost nothing extra.
const WriteRange writemem[] = {
    {0x0000, 0x07FF, MAP_ROM},
    {0x4000, 0x47FF, MAP_ROM},
    {0xE000, 0xE3FF, blockade_videoram_w, &videoram, &videoram_size},
    {0xFF00, 0xFFFF, MAP_RAM},
    {},
};
// Ports 2 and 4 read input ports 1 and 2. Input port 3, the blank signal, has no row:
// blockade_videoram_w is its reader.
const PortReadRange readport[] = {
    {0x01, 0x01, blockade_coin_port_r}, {0x02, 0x02, read_input_port_1_r}, {0x04, 0x04, read_input_port_2_r}, {},
};
const PortWriteRange writeport[] = {
    {0x01, 0x01, blockade_coin_latch_w}, {0x02, 0x02, ignore_w}, {0x04, 0x04, blockade_boom_w},
    {0x08, 0x08, ignore_w}, {},
};

// The left half of a character from bits 4-7 of its bytes, the right half
// from the same bits `half` bytes later.
constexpr GraphicsLayout char_layout(uint32_t total, uint32_t half) {
    // A character takes 8 bytes in each half, so `half` must be total * 8: 32 characters need 256
    // bytes and 64 need 512.
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = total;
    l.planes = 1;
    // For 32 characters the right half starts at bit 8 * 256 + 4 = 2052, in the second character
    // ROM.
    for (uint32_t i = 0; i < 4; i++) l.xoffset[i] = 4 + i, l.xoffset[4 + i] = 8 * half + 4 + i;
    for (uint32_t i = 0; i < 8; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}
constexpr GraphicsLayout chars_32 = char_layout(32, 256);
constexpr GraphicsLayout chars_64 = char_layout(64, 512);
const GraphicsDecodeEntry gfx_32[] = {{static_cast<int>(MEMREGION_GFX1), 0, &chars_32, 0, 2}, {}};
const GraphicsDecodeEntry gfx_64[] = {{static_cast<int>(MEMREGION_GFX1), 0, &chars_64, 0, 2}, {}};

// The starred first entry names the sample directory and is not counted, so BOOM.wav is sample 0.
// A null ends the list.
const char* sample_names[] = {"*blockade", "BOOM.wav", nullptr};
// One channel, matching the channel 0 that blockade_boom_w uses.
const SamplesConfig samples_interface = {1, 25, sample_names};

// The four machines differ just in these two arguments.
constexpr MachineDescription make_machine(void (*palette)(uint8_t*, uint16_t*, const uint8_t*),
                                          const GraphicsDecodeEntry* gfx) {
    MachineDescription m;
    // The count 1 gives one blockade_interrupt a frame, so a stalled CPU waits until the next
    // frame's call.
    m.cpu[0] = CpuSlot{CPU_8080, 2079000, readmem, writemem, readport, writeport, blockade_interrupt, 1, nullptr, 0,
                       nullptr};
    m.frames_per_second = 60.0f;
    // A program that writes its video RAM within this time avoids the stall, so the value affects
    // game speed.
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 224;
    m.visible_area = {0, 255, 0, 223};
    m.gfxdecodeinfo = gfx;
    m.total_colors = 2;
    m.color_table_len = 2;
    m.vh_init_palette = palette;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = blockade_draw_screen;
    m.sound[0] = SoundSlot{SOUND_SAMPLES, &samples_interface};
    return m;
}

// The graphics argument must fit the ROM list: gfx_32 goes with a 0x200 character region, gfx_64
// with 0x400.
MachineDescription machine_blockade = make_machine(blockade_palette_green, gfx_32);
MachineDescription machine_comotion = make_machine(blockade_palette_white, gfx_32);
MachineDescription machine_blasto = make_machine(blockade_palette_white, gfx_64);
MachineDescription machine_hustle = make_machine(blockade_palette_green, gfx_64);

// ---------------------------------------------------------------------------
// Input ports (active low)

using namespace port_templates;

constexpr uint32_t P2 = IPF_PLAYER2, P3 = IPF_PLAYER3, P4 = IPF_PLAYER4, W4 = IPF_FOUR_WAY;
// The default equals the mask, which makes an input active low.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type) { return bit(mask, mask, type); }
constexpr InputPortTemplate coin(uint16_t mask) {
    // The impulse lasts one frame however long the key is held. A longer one would make
    // blockade_interrupt reset the CPU again on the following frames.
    return bit(mask, mask, IPT_COIN1 | IPF_IMPULSE | ipf_impulse_length(1));
}

}  // namespace

// Up, right, down, left from `first` upwards (or right, down, left, up).
#define URDL(first, pl)                                                                                      \
    lo(first, IPT_JOYSTICK_UP | W4 | (pl)), lo((first) << 1, IPT_JOYSTICK_RIGHT | W4 | (pl)),              \
        lo((first) << 2, IPT_JOYSTICK_DOWN | W4 | (pl)), lo((first) << 3, IPT_JOYSTICK_LEFT | W4 | (pl))
// RDLU(0x10, 0) puts right on 0x10, down on 0x20, left on 0x40 and up on 0x80.
#define RDLU(first, pl)                                                                                      \
    lo(first, IPT_JOYSTICK_RIGHT | W4 | (pl)), lo((first) << 1, IPT_JOYSTICK_DOWN | W4 | (pl)),            \
        lo((first) << 2, IPT_JOYSTICK_LEFT | W4 | (pl)), lo((first) << 3, IPT_JOYSTICK_UP | W4 | (pl))
#define BOOM label(0x04, 0x04, "Boom Switch"), choice(0x00, "Off"), choice(0x04, "On")
#define COINAGE                                                                                              \
    label(0x03, 0x03, "Coinage"), choice(0x00, "4 Coins/1 Credit"), choice(0x01, "3 Coins/1 Credit"),          \
        choice(0x02, "2 Coins/1 Credit"), choice(0x03, "1 Coin/1 Credit")
// Has to be the fourth port of a list, because blockade_videoram_w reads it as number 3.
#define VBLANK_PORT PORT_START, lo(0x7F, IPT_UNKNOWN), bit(0x80, 0x80, IPT_VBLANK)

namespace {
// The third port has no inputs but must stay, or VBLANK_PORT would become number 2. Lives are
// coded by which of bits 4-6 is low: 0x60 is 3, 0x50 is 4, 0x30 is 5, and none low is 6.
const InputPortTemplate input_ports_blockade[] = {
    PORT_START, lo(0x03, IPT_UNKNOWN), BOOM, lo(0x08, IPT_UNKNOWN),
    label(0x70, 0x70, "Lives"), choice(0x60, "3"), choice(0x50, "4"), choice(0x30, "5"), choice(0x70, "6"), coin(0x80),
    PORT_START, URDL(0x01, P2), URDL(0x10, 0),
    PORT_START, lo(0xFF, IPT_UNKNOWN),
    VBLANK_PORT, LIST_END,
};
const InputPortTemplate input_ports_comotion[] = {
    PORT_START, lo(0x03, IPT_UNKNOWN), BOOM, label(0x08, 0x08, "Lives"), choice(0x00, "3"), choice(0x08, "4"),
    lo(0x10, IPT_START1), lo(0x60, IPT_UNKNOWN), coin(0x80),
    PORT_START, URDL(0x01, 0), URDL(0x10, P3),
    PORT_START, URDL(0x01, P2), URDL(0x10, P4),
    VBLANK_PORT, LIST_END,
};
const InputPortTemplate input_ports_blasto[] = {
    PORT_START, COINAGE, BOOM, label(0x08, 0x08, "Game Time"), choice(0x00, "70 Secs"), choice(0x08, "90 Secs"),
    lo(0x70, IPT_UNKNOWN), coin(0x80),
    PORT_START, lo(0x01, IPT_BUTTON1 | P2), lo(0x1E, IPT_UNKNOWN), lo(0x20, IPT_START1), lo(0x40, IPT_START2),
    lo(0x80, IPT_BUTTON1),
    PORT_START, RDLU(0x01, P2), RDLU(0x10, 0),
    VBLANK_PORT, LIST_END,
};
// The free game switch spans bit 0 and bits 4-7, hence the mask 0xF1. A score sets bit 0 and
// clears one upper bit (0xB1 for 13000); 0xF0, with bit 0 clear, disables it.
const InputPortTemplate input_ports_hustle[] = {
    PORT_START, COINAGE, label(0x04, 0x04, "Game Time"), choice(0x00, "1.5 mins"), choice(0x04, "2 mins"),
    lo(0x08, IPT_START1), lo(0x10, IPT_START2), lo(0x60, IPT_UNKNOWN), coin(0x80),
    PORT_START, URDL(0x01, P2), URDL(0x10, 0),
    PORT_START, label(0xF1, 0xF0, "Free Game"), choice(0x71, "11000"), choice(0xB1, "13000"), choice(0xD1, "15000"),
    choice(0xE1, "17000"), choice(0xF0, "Disabled"), lo(0x0E, IPT_UNKNOWN),
    VBLANK_PORT, LIST_END,
};
}  // namespace

#undef URDL
#undef RDLU
#undef BOOM
#undef COINAGE
#undef VBLANK_PORT

// The input lists have internal linkage, so this table gathers them for use by other code; a null
// ends it.
const InputPortTemplate* const blockade_input_lists[] = {input_ports_blockade, input_ports_comotion, input_ports_blasto,
                                                         input_ports_hustle, nullptr};

// ---------------------------------------------------------------------------
// ROM lists: 4-bit program ROMs (upper nibbles, then lower) and the two
// halves of the character ROM.

namespace {
#define NIBBLES(name, n, at) ROM_LOAD(name ".81." #n, at, 0x400, 0)
const RomModule rom_blockade[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), NIBBLES("blockade", 0, 0x1000), NIBBLES("blockade", 1, 0x1400),
    ROM_REGION(0x200, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("blockade.89.0", 0, 0x100, 0),
    ROM_LOAD("blockade.89.1", 0x100, 0x100, 0), ROM_LIST_END(),
};
// Files 0 and 1 are the first pair of nibbles and 2 and 3 the second, at the addresses
// comotion_game_init expects. The character region is cut in two, one file for the left halves and
// one for the right.
#define FOUR_NIBBLE_ROMS(name, gfx)                                                                          \
    ROM_REGION(0x10000, MEMREGION_CPU1), NIBBLES(name, 0, 0x1000), NIBBLES(name, 1, 0x1400),                 \
        NIBBLES(name, 2, 0x1800), NIBBLES(name, 3, 0x1C00), ROM_REGION(gfx, MEMREGION_GFX1 | MEMREGION_DISPOSE), \
        ROM_LOAD(name ".89.0", 0, (gfx) / 2, 0), ROM_LOAD(name ".89.1", (gfx) / 2, (gfx) / 2, 0), ROM_LIST_END()
const RomModule rom_comotion[] = {FOUR_NIBBLE_ROMS("comotion", 0x200)};
const RomModule rom_blasto[] = {FOUR_NIBBLE_ROMS("blasto", 0x400)};
const RomModule rom_hustle[] = {FOUR_NIBBLE_ROMS("hustle", 0x400)};
#undef FOUR_NIBBLE_ROMS
#undef NIBBLES
}  // namespace

// Needs input_ports_ and rom_ arrays named after the game. The machine and the init function are
// passed separately, since Blasto and Hustle borrow Comotion's init.
#define VORN_GAME(name, desc, year, machine, init)                                                           \
    extern const GameEntry driver_##name = {"blockade", &driver_root, #name, desc, year, "Gremlin", &machine, \
                                            input_ports_##name, init, rom_##name,                          \
                                            GAME_SOUND_INEXACT | GAME_NO_COCKTAIL_FLIP};
// Blockade has two program files, so it takes the init that joins a single pair.
VORN_GAME(blockade, "Blockade", "1976", machine_blockade, blockade_game_init)
VORN_GAME(comotion, "Comotion", "1976", machine_comotion, comotion_game_init)
VORN_GAME(blasto, "Blasto", "1978", machine_blasto, comotion_game_init)
VORN_GAME(hustle, "Hustle", "1977", machine_hustle, comotion_game_init)
#undef VORN_GAME
