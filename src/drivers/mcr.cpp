// Midway MCR-I and MCR-II boards: a Z80 main CPU whose only interrupt source
// is its CTC, the two-AY sound board, a background of 16 x 16 tiles and
// 32 x 32 sprites. Solar Fox and Kick (mcr1), Satan's Hollow, Tron, Kozmik
// Kroozr, Domino Man, Wacko and Two Tigers (mcr2), and Journey (mcr2 with the
// mcr3 sprites). Game entries, machine descriptions, maps, graphics layouts,
// ROM lists and input ports. No checksums are known for these files; the
// loader checks their names and lengths.
#include "drivers/mcr.h"

#include "boardlogic/mcr.h"
#include "boardsound/mcr.h"
#include "boardvideo/mcr.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/mcr_ports.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

// ---------------------------------------------------------------------------
// Game inits

namespace {

// Ties each game to the hardware it runs on. A game entry names a machine description, an input
// port list, an init function and a ROM list. The init puts the game's own settings into the
// shared mcr_config, the sound board choice and the sprite globals, while mcr_machine builds the
// descriptions from a memory map, a graphics table and a few numbers. The layouts, the region
// sizes in the ROM lists and the colour counts depend on one another, so a change to one has to be
// carried through to the others.
constexpr uint8_t solarfox_defaults[16] = {0x00, 0x00, 0x01, 0x01, 0x01, 0x01, 0x01, 0x03,
                                           0x03, 0x03, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00};

// Resets mcr_config before filling it, so an init has to call this first and set its handlers or
// defaults afterwards; in the opposite order they would be overwritten. The size counts bytes:
// 0x7000 with 2048 covers 0x7000-0x77FF, exactly the work RAM of the mcr1 map, and 0xC000 with
// 2048 covers that of the mcr2 map.
void window(uint16_t offset, uint16_t size) {
    mcr_config_defaults();
    mcr_config.nvram_offset = offset;
    mcr_config.nvram_size = size;
    mcr_sound_boards = MCR_SOUND_TWO_AY;
}

}  // namespace

void solarfox_init() {
    window(0x7000, 2048);
    // The array has static storage, so this pointer stays valid after the init returns. Its length
    // is set beside it from sizeof and follows if bytes are added.
    mcr_config.nvram_defaults = solarfox_defaults;
    mcr_config.nvram_defaults_length = sizeof solarfox_defaults;
    mcr1_sprite_xoffset = 3;
}

void kick_init() {
    window(0x7000, 2048);
    // This global is shared with Solar Fox, which needs +3. Both mcr1 inits assign it, so no value
    // is left over from a game started earlier.
    mcr1_sprite_xoffset = -3;
}

void mcr2_game_init() {
    window(0xC000, 2048);
    // Assigned in the mcr2 inits because Wacko needs 0 here; a new mcr2 game has to choose a value
    // too, or it inherits the one from the game before.
    mcr2_sprite_color = 1;
}

void wacko_init() {
    window(0xC000, 2048);
    mcr2_sprite_color = 0;
}

void kroozr_init() {
    window(0xC000, 2048);
    mcr2_sprite_color = 1;
    // The handlers take the place of plain reads of ports 1, 2 and 4. They draw on ports 6 and 7
    // of input_ports_kroozr, which hold the raw stick and dial, so those two must keep their
    // positions in that list.
    mcr_config.input_handlers[1] = kroozr_dial_r;
    mcr_config.input_handlers[2] = kroozr_stick_x_r;
    mcr_config.input_handlers[4] = kroozr_stick_y_r;
}

void journey_init() {
    window(0xC000, 2048);
    // Keeps sprite codes within 0-127, matching the 128 sprites that mcr2_sprites decodes for this
    // machine.
    mcr3_sprite_code_mask = 127;
}

// Bits 4-6 of the dial appear as bits 0-2 of the port, bit 7 as bit 6.
uint32_t kroozr_dial_r(uint32_t) {
    const uint32_t dial = read_input_port(7);
    // Port 1 must read 0 in bits 0-2 and 6, or the OR would hide the dial. Example: dial 0xB5
    // gives 0x80 >> 1 = 0x40 and 0x30 >> 4 = 3, so 0x43 is merged in. The low four dial bits are
    // dropped, and the result therefore changes once per 16 counts.
    return (read_input_port(1) | ((dial & 0x80) >> 1) | ((dial & 0x70) >> 4)) & 0xFF;
}

// Turns two direction switches into one of three fixed analog positions: left gives 0x30, right
// 0x98 and the centre 0x64. Left is tested first and wins if both bits are set.
uint32_t kroozr_stick_x_r(uint32_t) {
    const uint32_t stick = read_input_port(6);
    if (stick & 0x02) return 0x30;
    if (stick & 0x01) return 0x98;
    return 0x64;
}

// Same scheme as the horizontal axis, on bits 2 and 3 of port 6: up gives 0x30, down 0x98. Up wins
// if both are set.
uint32_t kroozr_stick_y_r(uint32_t) {
    const uint32_t stick = read_input_port(6);
    if (stick & 0x08) return 0x30;
    if (stick & 0x04) return 0x98;
    return 0x64;
}

// ---------------------------------------------------------------------------
// Maps

namespace {

// The machine receives a bare pointer with no length, so the empty last entry is what marks the
// end. The palette at 0xF400 and 0xF800 appears only in the write map.
const ReadRange mcr1_readmem[] = {
    {0x0000, 0x6FFF, MAP_ROM},
    {0x7000, 0x77FF, MAP_RAM},
    {0xF000, 0xF1FF, MAP_RAM},
    {0xFC00, 0xFFFF, MAP_RAM},
    {},
};

// The two palette ranges hold 32 bytes each, one low and one high byte for each of the 32 colours
// given to machine_mcr1. The extra columns tie a range to the globals through which the video code
// finds it, here 512 bytes of sprite RAM and 1024 of video RAM.
const WriteRange mcr1_writemem[] = {
    {0x0000, 0x6FFF, MAP_ROM},
    {0x7000, 0x77FF, MAP_RAM},
    {0xF000, 0xF1FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xF400, 0xF41F, palette_ram_xrbg_lo_w, &palette_ram},
    {0xF800, 0xF81F, palette_ram_xrbg_hi_w, &palette_ram_upper},
    {0xFC00, 0xFFFF, generic_videoram_w, &videoram, &videoram_size},
    {},
};

// Reads see 0xF800-0xFFFF as one RAM range, although writes to it are divided between video RAM
// and palette.
const ReadRange mcr2_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xF000, 0xF1FF, MAP_RAM},
    {0xF800, 0xFFFF, MAP_RAM},
    {},
};

// Video RAM ends at 0xFF7F, which makes 0x780 = 1920 bytes, or two for each of the 32 x 30 tiles
// on a 512 x 480 screen. The remaining 128 bytes are two for each of the 64 colours.
const WriteRange mcr2_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xF000, 0xF1FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xF800, 0xFF7F, mcr2_videoram_w, &videoram, &videoram_size},
    {0xFF80, 0xFFFF, mcr2_palette_w},
    {},
};

// ---------------------------------------------------------------------------
// Graphics

// 16 x 16 tiles: every pixel of an 8 x 8 source tile shown as 2 x 2; two
// planes in each half of the region.
constexpr GraphicsLayout tile_layout(uint32_t total, uint32_t half_bits) {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = total;
    l.planes = 4;
    // Offsets are in bits. Planes 0 and 1 come from the second half of the region and planes 2 and
    // 3 from the first, so half_bits must equal half the region: 256 tiles of 128 bits make 0x8000
    // bits, or 4 KB of the 8 KB mcr1 region.
    l.planeoffset[0] = half_bits;
    l.planeoffset[1] = half_bits + 1;
    l.planeoffset[2] = 0;
    l.planeoffset[3] = 1;
    // Integer division gives neighbouring pixels the same source: x = 4 and x = 5 both read bit 4,
    // y = 2 and y = 3 both read the row at bit 16. A source row is 8 pixels of 2 bits, hence the
    // step of 16, and 8 such rows give the 128 bits between tiles.
    for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = (i / 2) * 2, l.yoffset[i] = (i / 2) * 16;
    l.charincrement = 128;
    return l;
}

// 32 x 32 sprites of packed 4-bit pixels; each quarter of the region holds
// two pixels of every group of eight.
constexpr GraphicsLayout sprite_layout(uint32_t total, uint32_t quarter_bits) {
    GraphicsLayout l;
    l.width = 32;
    l.height = 32;
    l.total = total;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // Bits 1-2 of x choose the quarter, x >> 3 the byte within the row and x & 1 the nibble.
    // Example: x = 13 gives quarter 2, byte 1, second nibble, so 2 * quarter_bits + 8 + 4. With
    // the mcr1 value 0x10000 that is bit 0x2000C.
    for (uint32_t x = 0; x < 32; x++) l.xoffset[x] = ((x >> 1) & 3) * quarter_bits + (x >> 3) * 8 + (x & 1) * 4;
    // A row of 32 pixels at 4 bits is spread over four quarters, leaving 32 bits per row in each.
    // 32 rows make the 1024 bits between sprites.
    for (uint32_t y = 0; y < 32; y++) l.yoffset[y] = 32 * y;
    l.charincrement = 1024;
    return l;
}

constexpr GraphicsLayout mcr1_tiles = tile_layout(256, 0x8000);
// 64 sprites of 1024 bits fill a quarter of 0x10000 bits, which is 8 KB of the 32 KB region.
constexpr GraphicsLayout mcr1_sprites = sprite_layout(64, 0x10000);
constexpr GraphicsLayout mcr2_tiles = tile_layout(512, 0x10000);
// 128 sprites need quarters of 0x20000 bits, or 16 KB. The regions made by SPRITES(0x10000) have
// that size.
constexpr GraphicsLayout mcr2_sprites = sprite_layout(128, 0x20000);

// Tiles use colours 0-15 and sprites 16-31, one set of 16 each, which together make the 32 colours
// of machine_mcr1.
const GraphicsDecodeEntry mcr1_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &mcr1_tiles, 0, 1},
    {MEMREGION_GFX2, 0, &mcr1_sprites, 16, 1},
    {},
};

// Tiles and sprites draw on the same four sets of 16 colours, so a palette change in colours 0-63
// can show in both.
const GraphicsDecodeEntry mcr2_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &mcr2_tiles, 0, 4},
    {MEMREGION_GFX2, 0, &mcr2_sprites, 0, 4},
    {},
};

// ---------------------------------------------------------------------------
// Machines

MachineDescription mcr_machine(int32_t clock, const ReadRange* readmem, const WriteRange* writemem,
                               const GraphicsDecodeEntry* gfx, int32_t height, int32_t colors,
                               void (*update)(Bitmap*, int32_t)) {
    MachineDescription m;
    // The vblank handler runs once per frame. The CTC's own interrupts reach the CPU by way of the
    // daisy chain given as the last member.
    m.cpu[0] = CpuSlot{CPU_Z80, clock, readmem, writemem, mcr_z80_readport, mcr_z80_writeport,
                       mcr_z80_vblank_interrupt, 1, nullptr, 0, mcr_daisy_chain};
    // This copy may run while static objects are still being initialised, since the machines below
    // are globals. The slot it reads therefore has to be constant-initialised in its own source
    // file; the order between source files is not defined.
    m.cpu[1] = mcr_two_ay_cpu_slot;
    m.frames_per_second = 30.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = mcr_z80_machine_start;
    m.screen_width = 512;
    m.screen_height = height;
    m.visible_area = {0, 511, 0, 479};
    m.gfxdecodeinfo = gfx;
    m.total_colors = colors;
    m.color_table_len = colors;
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_AY8910, &mcr_two_ay_config};
    // The handler is common to these machines; what differs per game is the offset and size that
    // window() stores in mcr_config.
    m.nvram_handler = mcr_board_nvram_io;
    return m;
}

}  // namespace

MachineDescription machine_mcr1 =
    mcr_machine(2500000, mcr1_readmem, mcr1_writemem, mcr1_gfxdecodeinfo, 512, 32, mcr1_video_update);
MachineDescription machine_mcr2 =
    mcr_machine(2500000, mcr2_readmem, mcr2_writemem, mcr2_gfxdecodeinfo, 480, 64, mcr2_video_update);
// Journey keeps the mcr2 maps and graphics table and differs in its clock, three times as fast,
// and its update function. An edit to the mcr2 tables therefore changes Journey as well.
MachineDescription machine_journey =
    mcr_machine(7500000, mcr2_readmem, mcr2_writemem, mcr2_gfxdecodeinfo, 480, 64, journey_video_update);

// ---------------------------------------------------------------------------
// Input ports

namespace {

using namespace mcr_ports;

// Expands to two entries that belong together, the port bits and then their analog settings. It
// claims the whole byte, so no other bits can be declared in the same port. The player argument is
// a flag ORed into the type, 0 for player 1.
#define DIAL(player, sensitivity, step) bit(0xFF, 0x00, IPT_DIAL | IPF_REVERSE_DIRECTION | (player)), analog(0, 0, sensitivity, step)
#define DIAL_KEYS keys(KEYCODE_Z), keys(KEYCODE_X)
#define KICK_PORT_0                                                                                            \
    PORT_START, lo(0x01, IPT_COIN1), lo(0x02, IPT_COIN2), lo(0x04, IPT_START1), lo(0x08, IPT_START2),          \
        lo(0x10, IPT_BUTTON1), lo(0x20, IPT_TILT), nc(0x40), MCR_SERVICE(0x80)
// Bit 0x10 is a parameter because the games wire it differently: a fire button, nothing, or a
// second start button.
#define TRON_PORT_0(b10)                                                                                       \
    PORT_START, lo(0x01, IPT_COIN1), lo(0x02, IPT_COIN2), lo(0x04, IPT_START1), lo(0x08, IPT_START2), b10,     \
        lo(0x20, IPT_TILT), lo(0x40, IPT_COIN3), MCR_SERVICE(0x80)
// The second argument of label is the setting in force by default, here 0x00 for Upright.
// CABINET_DOMINO is the same switch on bit 0x40.
#define CABINET_SHOLLOW label(0x02, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x02, "Cocktail")
#define CABINET_DOMINO label(0x40, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x40, "Cocktail")
#define COIN_METERS_80 label(0x80, 0x00, "Coin Meters"), choice(0x80, "1"), choice(0x00, "2")
// A port's number is its position in the list, so unused ports need a placeholder; dropping one
// would renumber those after it.
#define NC_PORT PORT_START, nc(0xFF)
// Lets one macro argument carry two list entries. A literal comma would split the argument, and
// TRON_PORT_0 accepts just one.
#define COMMA ,
#define UNKNOWN_PORT PORT_START, unk(0xFF)

}  // namespace

// Port 0 is written out here because bits 0x04 and 0x10 carry the two buttons, and there are no
// start bits as in KICK_PORT_0.
const InputPortTemplate input_ports_solarfox[] = {
    PORT_START, lo(0x01, IPT_COIN1), lo(0x02, IPT_COIN2), lo(0x04, IPT_BUTTON2), nc(0x08), lo(0x10, IPT_BUTTON1),
    lo(0x20, IPT_TILT), nc(0x40), MCR_SERVICE(0x80),
    PORT_START, lo(0x01, IPT_JOYSTICK_RIGHT | WAY4), lo(0x02, IPT_JOYSTICK_LEFT | WAY4),
    lo(0x04, IPT_JOYSTICK_DOWN | WAY4), lo(0x08, IPT_JOYSTICK_UP | WAY4), nc(0xF0),
    NC_PORT, UNKNOWN_PORT, NC_PORT, UNKNOWN_PORT,
    LIST_END,
};

const InputPortTemplate input_ports_kick[] = {
    KICK_PORT_0,
    PORT_START, DIAL(0, 3, 50),
    NC_PORT,
    PORT_START, label(0x01, 0x00, "Music"), choice(0x01, "Off"), choice(0x00, "On"), unk(0xFE),
    NC_PORT, UNKNOWN_PORT,
    LIST_END,
};

// Port 1 serves both players, player 1 in the low four bits and player 2 in the same order in the
// high four.
const InputPortTemplate input_ports_shollow[] = {
    PORT_START, lo(0x01, IPT_COIN1), lo(0x02, IPT_COIN2), lo(0x04, IPT_START1), lo(0x08, IPT_START2), nc(0x10),
    lo(0x20, IPT_TILT), nc(0x40), MCR_SERVICE(0x80),
    PORT_START, lo(0x01, IPT_JOYSTICK_LEFT), lo(0x02, IPT_JOYSTICK_RIGHT), lo(0x04, IPT_BUTTON2),
    lo(0x08, IPT_BUTTON1), lo(0x10, IPT_JOYSTICK_LEFT | IPF_PLAYER2), lo(0x20, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    lo(0x40, IPT_BUTTON2 | IPF_PLAYER2), lo(0x80, IPT_BUTTON1 | IPF_PLAYER2),
    NC_PORT,
    PORT_START, unk(0x01), CABINET_SHOLLOW, unk(0xFC),
    NC_PORT, UNKNOWN_PORT,
    LIST_END,
};

// The two players' controls are spread out: sticks share port 2, the dials are ports 1 and 4, and
// player 2's trigger sits alone in port 5 while player 1's is in port 0.
const InputPortTemplate input_ports_tron[] = {
    TRON_PORT_0(lo(0x10, IPT_BUTTON1)),
    PORT_START, DIAL(0, 50, 10), DIAL_KEYS,
    PORT_START, lo(0x01, IPT_JOYSTICK_LEFT), lo(0x02, IPT_JOYSTICK_RIGHT), lo(0x04, IPT_JOYSTICK_UP),
    lo(0x08, IPT_JOYSTICK_DOWN), lo(0x10, IPT_JOYSTICK_LEFT | IPF_PLAYER2), lo(0x20, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    lo(0x40, IPT_JOYSTICK_UP | IPF_PLAYER2), lo(0x80, IPT_JOYSTICK_DOWN | IPF_PLAYER2),
    PORT_START, label(0x01, 0x00, "Coin Meters"), choice(0x01, "1"), choice(0x00, "2"), CABINET_SHOLLOW,
    label(0x04, 0x00, "Allow Continue"), choice(0x04, "No"), choice(0x00, "Yes"), nc(0xF8),
    PORT_START, DIAL(IPF_PLAYER2, 50, 10),
    PORT_START, unk(0x0F), lo(0x10, IPT_BUTTON1 | IPF_PLAYER2), unk(0xE0),
    LIST_END,
};

// Port 1 leaves bits 0-2 and 6 to the dial, which kroozr_dial_r merges in. Ports 2 and 4 are
// placeholders, as their handlers compute the value from port 6 without looking at them.
const InputPortTemplate input_ports_kroozr[] = {
    KICK_PORT_0,
    PORT_START, nc(0x07, true), bit(0x08, 0x00, IPT_UNKNOWN), bit(0x10, 0x00, IPT_UNKNOWN),
    bit(0x20, 0x00, IPT_UNKNOWN), nc(0x40, true), lo(0x80, IPT_BUTTON2),
    PORT_START, nc(0xFF, true),
    PORT_START, unk(0x01), CABINET_SHOLLOW, unk(0xFC),
    PORT_START, nc(0xFF, true),
    UNKNOWN_PORT,
    PORT_START, hi(0x01, IPT_JOYSTICK_RIGHT), hi(0x02, IPT_JOYSTICK_LEFT), hi(0x04, IPT_JOYSTICK_DOWN),
    hi(0x08, IPT_JOYSTICK_UP), nc(0xF0, true),
    PORT_START, DIAL(0, 40, 10), DIAL_KEYS,
    LIST_END,
};

// Journey's game entry uses this list too, so a change made for Domino Man also reaches that game.
const InputPortTemplate input_ports_domino[] = {
    TRON_PORT_0(lo(0x10, IPT_BUTTON1)),
    PORT_START, lo(0x01, IPT_JOYSTICK_LEFT), lo(0x02, IPT_JOYSTICK_RIGHT), lo(0x04, IPT_JOYSTICK_UP),
    lo(0x08, IPT_JOYSTICK_DOWN),
    PORT_START, lo(0x01, IPT_JOYSTICK_LEFT | IPF_PLAYER2), lo(0x02, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    lo(0x04, IPT_JOYSTICK_UP | IPF_PLAYER2), lo(0x08, IPT_JOYSTICK_DOWN | IPF_PLAYER2),
    lo(0x10, IPT_BUTTON1 | IPF_PLAYER2),
    PORT_START, nc(0x01), label(0x02, 0x02, "Skin Color"), choice(0x02, "Light"), choice(0x00, "Dark"), nc(0x3C),
    CABINET_DOMINO, COIN_METERS_80,
    UNKNOWN_PORT, UNKNOWN_PORT,
    LIST_END,
};

// The trackball takes two whole ports, X in 1 and Y in 2, and only Y is reversed.
const InputPortTemplate input_ports_wacko[] = {
    TRON_PORT_0(nc(0x10)),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_X), analog(0, 0, 50, 10),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_Y | IPF_REVERSE_DIRECTION), analog(0, 0, 50, 10),
    PORT_START, nc(0x3F), CABINET_DOMINO, COIN_METERS_80,
    PORT_START, lo(0x01, IPT_JOYSTICKLEFT_RIGHT | WAY4), lo(0x02, IPT_JOYSTICKLEFT_LEFT | WAY4),
    lo(0x04, IPT_JOYSTICKLEFT_DOWN | WAY4), lo(0x08, IPT_JOYSTICKLEFT_UP | WAY4), nc(0xF0),
    UNKNOWN_PORT,
    LIST_END,
};

// Bit 0x10 has the same input type as the start button on bit 0x04, so it is given a name and a
// key of its own to tell the two apart.
const InputPortTemplate input_ports_twotiger[] = {
    TRON_PORT_0(bit(0x10, 0x10, IPT_START1, "Dogfight Start") COMMA keys(KEYCODE_6)),
    PORT_START, DIAL(0, 10, 10),
    PORT_START, lo(0x01, IPT_BUTTON1), lo(0x02, IPT_BUTTON2), lo(0x04, IPT_BUTTON1 | IPF_PLAYER2),
    lo(0x08, IPT_BUTTON2 | IPF_PLAYER2), nc(0xF0),
    NC_PORT,
    PORT_START, DIAL(IPF_PLAYER2, 10, 10),
    UNKNOWN_PORT,
    LIST_END,
};

#undef DIAL
#undef DIAL_KEYS
#undef KICK_PORT_0
#undef TRON_PORT_0
#undef CABINET_SHOLLOW
#undef CABINET_DOMINO
#undef COIN_METERS_80
#undef NC_PORT
#undef COMMA
#undef UNKNOWN_PORT

// ---------------------------------------------------------------------------
// ROM lists

namespace {

#define L(name, at, size) ROM_LOAD(name, at, size, 0)
// Opens a 64 KB region; the loads that follow go into it until the next region begins, so the
// order of entries in a list matters.
#define PROGRAM ROM_REGION(0x10000, MEMREGION_CPU1)
#define SOUND ROM_REGION(0x10000, MEMREGION_CPU2)
#define TILES(size) ROM_REGION(size, MEMREGION_GFX1 | MEMREGION_DISPOSE)
#define SPRITES(size) ROM_REGION(size, MEMREGION_GFX2 | MEMREGION_DISPOSE)
// The mcr2 sprite region: four 8 KB files, one in each quarter.
#define MCR2_SPRITES(a, b, c, d) SPRITES(0x10000), L(a, 0x0000, 0x2000), L(b, 0x4000, 0x2000), L(c, 0x8000, 0x2000), L(d, 0xC000, 0x2000)
// The second file starts at byte 0x2000, which is bit 0x10000, the half_bits value of mcr2_tiles.
// Moving it would separate planes 0 and 1 from the layout.
#define MCR2_TILES(a, b) TILES(0x4000), L(a, 0x0000, 0x2000), L(b, 0x2000, 0x2000)
#define SOUND3(a, b, c) SOUND, L(a, 0x0000, 0x1000), L(b, 0x1000, 0x1000), L(c, 0x2000, 0x1000)
// Six 8 KB files fill 0x0000-0xBFFF, the whole ROM range of the mcr2 map.
#define PROGRAM6_2K(a, b, c, d, e, f)                                                                        \
    PROGRAM, L(a, 0x0000, 0x2000), L(b, 0x2000, 0x2000), L(c, 0x4000, 0x2000), L(d, 0x6000, 0x2000),         \
        L(e, 0x8000, 0x2000), L(f, 0xA000, 0x2000)

// Seven 4 KB files fill the mcr1 ROM range up to 0x6FFF. The four sprite files are one quarter of
// the region each, so their order decides which pixels they supply.
const RomModule rom_solarfox[] = {
    PROGRAM, L("sfcpu.3b", 0x0000, 0x1000), L("sfcpu.4b", 0x1000, 0x1000), L("sfcpu.5b", 0x2000, 0x1000),
    L("sfcpu.4d", 0x3000, 0x1000), L("sfcpu.5d", 0x4000, 0x1000), L("sfcpu.6d", 0x5000, 0x1000),
    L("sfcpu.7d", 0x6000, 0x1000),
    SOUND3("sfsnd.7a", "sfsnd.8a", "sfsnd.9a"),
    TILES(0x2000), L("sfcpu.4g", 0x0000, 0x1000), L("sfcpu.5g", 0x1000, 0x1000),
    SPRITES(0x8000), L("sfvid.1a", 0x0000, 0x2000), L("sfvid.1b", 0x2000, 0x2000), L("sfvid.1d", 0x4000, 0x2000),
    L("sfvid.1e", 0x6000, 0x2000),
    ROM_LIST_END(),
};

// Both Kick sets use four sound files, one more than SOUND3 takes.
#define KICK_SOUND SOUND, L("4200-a.a7", 0x0000, 0x1000), L("4300-b.a8", 0x1000, 0x1000), L("4400-c.a9", 0x2000, 0x1000), L("4500-d.a10", 0x3000, 0x1000)

const RomModule rom_kick[] = {
    PROGRAM, L("1200a-v2.b3", 0x0000, 0x1000), L("1300b-v2.b4", 0x1000, 0x1000), L("1400c-v2.b5", 0x2000, 0x1000),
    L("1500d-v2.d4", 0x3000, 0x1000), L("1600e-v2.d5", 0x4000, 0x1000), L("1700f-v2.d6", 0x5000, 0x1000),
    KICK_SOUND,
    TILES(0x2000), L("1800g-v2.g4", 0x0000, 0x1000), L("1900h-v2.g5", 0x1000, 0x1000),
    SPRITES(0x8000), L("2600a-v2.1e", 0x0000, 0x2000), L("2700b-v2.1d", 0x2000, 0x2000),
    L("2800c-v2.1b", 0x4000, 0x2000), L("2900d-v2.1a", 0x6000, 0x2000),
    ROM_LIST_END(),
};

const RomModule rom_kicka[] = {
    PROGRAM, L("1200-a.b3", 0x0000, 0x1000), L("1300-b.b4", 0x1000, 0x1000), L("1400-c.b5", 0x2000, 0x1000),
    L("1500-d.d4", 0x3000, 0x1000), L("1600-e.d5", 0x4000, 0x1000), L("1700-f.d6", 0x5000, 0x1000),
    KICK_SOUND,
    TILES(0x2000), L("1000-g.g4", 0x0000, 0x1000), L("1100-h.g5", 0x1000, 0x1000),
    SPRITES(0x8000), L("2600-a.1e", 0x0000, 0x2000), L("2700-b.1d", 0x2000, 0x2000), L("2800-c.1b", 0x4000, 0x2000),
    L("2900-d.1a", 0x6000, 0x2000),
    ROM_LIST_END(),
};
#undef KICK_SOUND

// The two sets differ only in the names of their sound files, so program and graphics are shared
// here.
#define SHOLLOW_PROGRAM PROGRAM6_2K("sh-pro.00", "sh-pro.01", "sh-pro.02", "sh-pro.03", "sh-pro.04", "sh-pro.05")
#define SHOLLOW_GFX MCR2_TILES("sh-bg.00", "sh-bg.01"), MCR2_SPRITES("sh-fg.00", "sh-fg.01", "sh-fg.02", "sh-fg.03")

const RomModule rom_shollow[] = {
    SHOLLOW_PROGRAM, SOUND3("sh-snd.01", "sh-snd.02", "sh-snd.03"), SHOLLOW_GFX, ROM_LIST_END(),
};
const RomModule rom_shollow2[] = {
    SHOLLOW_PROGRAM, SOUND3("snd-0.a7", "snd-1.a8", "snd-2.a9"), SHOLLOW_GFX, ROM_LIST_END(),
};
#undef SHOLLOW_PROGRAM
#undef SHOLLOW_GFX

// Ends with the list terminator, so it has to be the last item wherever it is used.
#define TRON_REST                                                                                             \
    SOUND3("ssi_0a.bin", "ssi_0b.bin", "ssi_0c.bin"), MCR2_TILES("scpu_bgg.bin", "scpu_bgh.bin"),               \
        MCR2_SPRITES("vg_3.bin", "vg_2.bin", "vg_1.bin", "vg_0.bin"), ROM_LIST_END()

const RomModule rom_tron[] = {
    PROGRAM6_2K("scpu_pga.bin", "scpu_pgb.bin", "scpu_pgc.bin", "scpu_pgd.bin", "scpu_pge.bin", "scpu_pgf.bin"),
    TRON_REST,
};
// Only the first program file differs from set 1.
const RomModule rom_tron2[] = {
    PROGRAM6_2K("pro0.d2", "scpu_pgb.bin", "scpu_pgc.bin", "scpu_pgd.bin", "scpu_pge.bin", "scpu_pgf.bin"),
    TRON_REST,
};
#undef TRON_REST

const RomModule rom_kroozr[] = {
    PROGRAM, L("kozmkcpu.2d", 0x0000, 0x2000), L("kozmkcpu.3d", 0x2000, 0x2000), L("kozmkcpu.4d", 0x4000, 0x2000),
    L("kozmkcpu.5d", 0x6000, 0x2000), L("kozmkcpu.6d", 0x8000, 0x2000),
    SOUND3("kozmksnd.7a", "kozmksnd.8a", "kozmksnd.9a"),
    MCR2_TILES("kozmkcpu.3g", "kozmkcpu.4g"),
    MCR2_SPRITES("kozmkvid.1e", "kozmkvid.1d", "kozmkvid.1b", "kozmkvid.1a"),
    ROM_LIST_END(),
};

const RomModule rom_domino[] = {
    PROGRAM, L("dmanpg0.bin", 0x0000, 0x2000), L("dmanpg1.bin", 0x2000, 0x2000), L("dmanpg2.bin", 0x4000, 0x2000),
    L("dmanpg3.bin", 0x6000, 0x2000),
    SOUND, L("dm-a7.snd", 0x0000, 0x1000), L("dm-a8.snd", 0x1000, 0x1000), L("dm-a9.snd", 0x2000, 0x1000),
    L("dm-a10.snd", 0x3000, 0x1000),
    MCR2_TILES("dmanbg0.bin", "dmanbg1.bin"),
    MCR2_SPRITES("dmanfg0.bin", "dmanfg1.bin", "dmanfg2.bin", "dmanfg3.bin"),
    ROM_LIST_END(),
};

const RomModule rom_wacko[] = {
    PROGRAM, L("wackocpu.2d", 0x0000, 0x2000), L("wackocpu.3d", 0x2000, 0x2000), L("wackocpu.4d", 0x4000, 0x2000),
    L("wackocpu.5d", 0x6000, 0x2000),
    SOUND3("wackosnd.7a", "wackosnd.8a", "wackosnd.9a"),
    MCR2_TILES("wackocpu.3g", "wackocpu.4g"),
    MCR2_SPRITES("wackovid.1e", "wackovid.1d", "wackovid.1b", "wackovid.1a"),
    ROM_LIST_END(),
};

const RomModule rom_twotiger[] = {
    PROGRAM, L("2tgrpg0.bin", 0x0000, 0x2000), L("2tgrpg1.bin", 0x2000, 0x2000), L("2tgrpg2.bin", 0x4000, 0x2000),
    L("2tgrpg3.bin", 0x6000, 0x2000),
    SOUND3("2tgra7.bin", "2tgra8.bin", "2tgra9.bin"),
    MCR2_TILES("2tgrbg0.bin", "2tgrbg1.bin"),
    MCR2_SPRITES("2tgrfg0.bin", "2tgrfg1.bin", "2tgrfg2.bin", "2tgrfg3.bin"),
    ROM_LIST_END(),
};

// Here the 16 KB sprite quarters are filled completely, by two files each. Sprite 64 starts 64 *
// 128 = 0x2000 bytes into a quarter, where the second file of the pair begins; the single files of
// MCR2_SPRITES supply sprites 0-63 only.
const RomModule rom_journey[] = {
    PROGRAM, L("d2", 0x0000, 0x2000), L("d3", 0x2000, 0x2000), L("d4", 0x4000, 0x2000), L("d5", 0x6000, 0x2000),
    L("d6", 0x8000, 0x2000),
    SOUND, L("a", 0x0000, 0x1000), L("b", 0x1000, 0x1000), L("c", 0x2000, 0x1000), L("d", 0x3000, 0x1000),
    MCR2_TILES("g3", "g4"),
    SPRITES(0x10000), L("a7", 0x0000, 0x2000), L("a8", 0x2000, 0x2000), L("a5", 0x4000, 0x2000),
    L("a6", 0x6000, 0x2000), L("a3", 0x8000, 0x2000), L("a4", 0xA000, 0x2000), L("a1", 0xC000, 0x2000),
    L("a2", 0xE000, 0x2000),
    ROM_LIST_END(),
};

#undef L
#undef PROGRAM
#undef SOUND
#undef TILES
#undef SPRITES
#undef MCR2_SPRITES
#undef MCR2_TILES
#undef SOUND3
#undef PROGRAM6_2K

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

#define VORN_GAME(id, parent, desc, year, maker, machine, ports, init, flags)                                 \
    extern const GameEntry driver_##id = {"mcr", parent, #id, desc, year, maker, &machine, ports, init, rom_##id, \
                                          flags};

// The id yields the set name and the identifiers driver_<id> and rom_<id>, so a ROM list must
// carry the matching name. A clone takes the address of its parent's entry, which therefore has to
// be declared first. The extern in the macro is needed because a const object at namespace scope
// would otherwise be private to this source file.
VORN_GAME(solarfox, &driver_root, "Solar Fox", "1981", "Bally Midway", machine_mcr1, input_ports_solarfox,
          solarfox_init, 0x4)
VORN_GAME(kick, &driver_root, "Kick (mirror version)", "1981", "Midway", machine_mcr1, input_ports_kick, kick_init,
          0x4)
VORN_GAME(kicka, &driver_kick, "Kick (upright version)", "1981", "bootleg?", machine_mcr1, input_ports_kick,
          kick_init, 0x5)
VORN_GAME(shollow, &driver_root, "Satan's Hollow (set 1)", "1981", "Bally Midway", machine_mcr2,
          input_ports_shollow, mcr2_game_init, 0x5)
VORN_GAME(shollow2, &driver_shollow, "Satan's Hollow (set 2)", "1981", "Bally Midway", machine_mcr2,
          input_ports_shollow, mcr2_game_init, 0x5)
VORN_GAME(tron, &driver_root, "Tron (set 1)", "1982", "Bally Midway", machine_mcr2, input_ports_tron,
          mcr2_game_init, 0x5)
VORN_GAME(tron2, &driver_tron, "Tron (set 2)", "1982", "Bally Midway", machine_mcr2, input_ports_tron,
          mcr2_game_init, 0x5)
VORN_GAME(kroozr, &driver_root, "Kozmik Kroozr", "1982", "Bally Midway", machine_mcr2, input_ports_kroozr,
          kroozr_init, 0x0)
VORN_GAME(domino, &driver_root, "Domino Man", "1982", "Bally Midway", machine_mcr2, input_ports_domino,
          mcr2_game_init, 0x0)
VORN_GAME(wacko, &driver_root, "Wacko", "1982", "Bally Midway", machine_mcr2, input_ports_wacko, wacko_init, 0x0)
VORN_GAME(twotiger, &driver_root, "Two Tigers", "1984", "Bally Midway", machine_mcr2, input_ports_twotiger,
          mcr2_game_init, 0x0)
VORN_GAME(journey, &driver_root, "Journey", "1983", "Bally Midway", machine_journey, input_ports_domino,
          journey_init, 0x85)

#undef VORN_GAME
