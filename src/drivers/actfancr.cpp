// The Act-Fancer board: a HuC6280 main CPU at 7.16 MHz (IRQ1 once a frame),
// a tiled playfield, a text layer, the Data East sprite generator, a
// 768-colour palette in RAM and the Data East M6502 sound board with a
// YM2203, a YM3812 and an OKIM6295. Trio The Punch runs on the same board
// with another memory map, a square playfield with row scroll and an input
// selector. Game entries, machines, maps, graphics layouts, input ports and
// ROM lists.
//
// No file names are known for these sets: every file is named
// "<game>.<region>.<n>" and has no known CRC; the loader checks lengths.
#include "drivers/actfancr.h"

#include "boardlogic/actfancr.h"
#include "boardsound/decosnd.h"
#include "boardvideo/actfancr.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/video_services.h"
#include "cpu/h6280/h6280.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Each row maps one inclusive span of 21-bit physical addresses, and the empty row closes the
// table. Reads of playfields, controls and palette go through handlers, while sprite RAM and work
// RAM are read directly. Playfield 1 spans 0x2000 bytes and playfield 2 spans 0x800. This table
// must agree with the write map below, which covers the same memory and hands its location to the
// video code.
const ReadRange actfancr_readmem[] = {
    {0x000000, 0x02FFFF, MAP_ROM},
    {0x062000, 0x063FFF, actfancr_pf1_data_r},
    {0x072000, 0x0727FF, actfancr_pf2_data_r},
    {0x100000, 0x1007FF, MAP_RAM},
    {0x130000, 0x130003, actfancr_controls_r},
    {0x140000, 0x140001, actfancr_system_r},
    {0x120000, 0x1205FF, read_palette_ram_r},
    {0x1F0000, 0x1F3FFF, MAP_RAM},
    {},
};

// The trailing pointers publish where a span's memory sits and how long it is, so handlers and
// drawing code find it without knowing board addresses. The palette span is 0x600 bytes, which at
// two bytes a colour gives the 768 colours of the machine. A write to 0x110000 triggers the sprite
// buffer handler and so goes with the buffered sprite flag in make_machine.
const WriteRange actfancr_writemem[] = {
    {0x000000, 0x02FFFF, MAP_ROM},
    {0x060000, 0x06001F, actfancr_pf1_control_w},
    {0x062000, 0x063FFF, actfancr_pf1_data_w, &actfancr_pf1_data, &actfancr_pf1_data_size},
    {0x070000, 0x07001F, actfancr_pf2_control_w},
    {0x072000, 0x0727FF, actfancr_pf2_data_w, &actfancr_pf2_data, &actfancr_pf2_data_size},
    {0x100000, 0x1007FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x110000, 0x110001, generic_spriteram_buffer_w},
    {0x120000, 0x1205FF, palette_ram_xbgr_w, &palette_ram},
    {0x150000, 0x150001, deco_m6502_sound_w},
    {0x1F0000, 0x1F3FFF, MAP_RAM, &actfancr_ram},
    {},
};

// Compared with the first map the playfields trade sizes: here playfield 2 has the 0x2000 bytes
// and playfield 1 the 0x800. Reads at 0x140000 are mapped to nothing instead of a system port.
// Inputs come in through 0x1FF000, the same address that takes the selector write in the next
// table, so the value read goes with the last selection made.
const ReadRange triothep_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x044000, 0x045FFF, actfancr_pf2_data_r},
    {0x064000, 0x0647FF, actfancr_pf1_data_r},
    {0x120000, 0x1207FF, MAP_RAM},
    {0x130000, 0x1305FF, read_palette_ram_r},
    {0x140000, 0x140001, MAP_NOP},
    {0x1F0000, 0x1F3FFF, MAP_RAM},
    {0x1FF000, 0x1FF001, triothep_control_r},
    {},
};

// Playfield 1 has its own data handler here, and its row scroll values lie in plain RAM at
// 0x066400 that is published through a pointer. Since that span has no handler, the drawing code
// has to look at the RAM itself to see a change. Writes to 0x046400-0x0467FF are dropped. 0x1FF402
// and 0x1FF403 belong to the interrupt controller inside the HuC6280, not to the board.
const WriteRange triothep_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x040000, 0x04001F, actfancr_pf2_control_w},
    {0x044000, 0x045FFF, actfancr_pf2_data_w, &actfancr_pf2_data, &actfancr_pf2_data_size},
    {0x046400, 0x0467FF, MAP_NOP},
    {0x060000, 0x06001F, actfancr_pf1_control_w},
    {0x064000, 0x0647FF, triothep_pf1_data_w, &actfancr_pf1_data, &actfancr_pf1_data_size},
    {0x066400, 0x0667FF, MAP_RAM, &triothep_pf1_rowscroll, &triothep_pf1_rowscroll_size},
    {0x100000, 0x100001, deco_m6502_sound_w},
    {0x110000, 0x110001, generic_spriteram_buffer_w},
    {0x120000, 0x1207FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x130000, 0x1305FF, palette_ram_xbgr_w, &palette_ram},
    {0x1F0000, 0x1F3FFF, MAP_RAM, &actfancr_ram},
    {0x1FF000, 0x1FF001, triothep_control_select_w},
    {0x1FF402, 0x1FF403, h6280_irq_control_w},
    {},
};

// Four planes, most significant first; a 16 x 16 element keeps its right
// half first (columns 8-15 at bits 0-7 of each row byte pair).
constexpr GraphicsLayout make_charlayout() {
    // The offsets below are in bits from the start of the region. One plane takes 4096 x 64 =
    // 0x40000 bits, or 32 KB, so the four planes exactly fill the 0x20000-byte character region.
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 4096;
    l.planes = 4;
    // The planes are the four quarters of the region, taken in the order second, fourth, first,
    // third. Changing this order keeps the shapes but scrambles the colours.
    l.planeoffset[0] = 0x40000, l.planeoffset[1] = 0xC0000, l.planeoffset[2] = 0, l.planeoffset[3] = 0x80000;
    // A row is one byte and the eight rows follow each other, so pixel x of row y is at bit 8 * y
    // + x.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}
// The planes lie one after another, so plane_bits has to equal total x 256, the bits one plane
// needs. For sprites that is 3072 x 256 = 0xC0000, for tiles 2048 x 256 = 0x80000. A total changed
// without its plane_bits would make planes overlap or leave gaps.
constexpr GraphicsLayout make_16x16(uint32_t total, uint32_t plane_bits) {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = total;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p * plane_bits;
    // Each 8-pixel half is a column of 16 bytes. In row 3, column 8 is at bit 24, which is byte 3,
    // and column 0 is at bit 128 + 24 = 152, which is byte 19.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 128 + i, l.xoffset[8 + i] = i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    // 256 bits are the 32 bytes one element uses in a single plane, not in all four.
    l.charincrement = 256;
    return l;
}
// The decode tables keep pointers to these layouts, so they need static lifetime and cannot be
// temporaries.
constexpr GraphicsLayout charlayout = make_charlayout();
constexpr GraphicsLayout spritelayout = make_16x16(3072, 0xC0000);
constexpr GraphicsLayout tilelayout = make_16x16(2048, 0x80000);

// The last two numbers are the first colour and the count of colour codes. Four planes give 16
// colours a code, so 16 codes span 256 colours: characters use 0-255, tiles 256-511 and sprites
// 512-767.
const GraphicsDecodeEntry actfancr_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &spritelayout, 512, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &tilelayout, 256, 16},
    {},
};
// Sprites and tiles swap their palette blocks here: sprites start at 256 and tiles at 512. The row
// order stays the same, so a set's index means the same kind of graphics on both machines.
const GraphicsDecodeEntry triothep_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &spritelayout, 256, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &tilelayout, 512, 16},
    {},
};

// Holds what both machines share; the memory maps, the graphics table and the two video functions
// are the parameters. A change in the body therefore reaches both games.
MachineDescription make_machine(const ReadRange* read, const WriteRange* write, const GraphicsDecodeEntry* gfx,
                                int32_t (*start)(), void (*update)(Bitmap*, int32_t)) {
    MachineDescription m;
    // One interrupt call a frame at 60 frames a second leaves about 7159066 / 60 = 119317 cycles
    // between calls.
    m.cpu[0] = CpuSlot{CPU_H6280, 7159066, read, write, nullptr, nullptr, actfancr_interrupt, 1, nullptr, 0, nullptr};
    // The sound CPU and its chips are not set up in this function; they come from the shared board
    // description passed here. The ROM lists supply their program in MEMREGION_CPU2.
    deco_install_sound_board(m, deco_m6502_board_actfancr);
    m.frames_per_second = 60.0f;
    m.vblank_duration = 529;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Both limits are inclusive, so 240 of the 256 lines show, with 8 cut at the top and 8 at the
    // bottom.
    m.visible_area = {0, 255, 8, 247};
    m.gfxdecodeinfo = gfx;
    // Must cover the highest colour the graphics tables reach, 512 + 16 x 16 - 1 = 767.
    m.total_colors = 768;
    m.color_table_len = 768;
    // The palette flag is needed because the program rewrites colours through palette RAM while it
    // runs. The buffering flag goes with the write handler at 0x110000, which lets the program
    // choose when a sprite list is taken over.
    m.video_attributes = VIDEO_MODIFIES_PALETTE | VIDEO_DRAW_AT_VBLANK_END | VIDEO_BUFFERED_SPRITE_RAM;
    m.vh_start = start;
    m.vh_update = update;
    return m;
}

}  // namespace

// make_machine is not constexpr, so this object may be filled only during program start-up. Taking
// its address early, as the game entries do, is fine, but a static initialiser in another file
// that copies it could run first and copy zeros.
MachineDescription machine_actfancr =
    make_machine(actfancr_readmem, actfancr_writemem, actfancr_gfxdecodeinfo, actfancr_video_start,
                 actfancr_draw_screen);
MachineDescription machine_triothep =
    make_machine(triothep_readmem, triothep_writemem, triothep_gfxdecodeinfo, triothep_video_start,
                 triothep_draw_screen);

// ---------------------------------------------------------------------------
// Input ports (active low unless marked)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
// The mask is 0 because a choice belongs to the label before it, which holds the mask.
constexpr InputPortTemplate cheat_choice(uint16_t value, const char* name) {
    return {0, value, IPT_DIP_CHOICE | IPF_CHEAT_ONLY, name};
}
// Stands directly after the cheat choice in the lives list; keep the two together when editing
// that list.
constexpr InputPortTemplate no_keys{0x8000, 0x8000, IPT_KEYS_FOLLOW, nullptr};
}  // namespace

// Each default equals its mask, so an idle port reads 0xFF and a pressed control clears its bit.
// The player flag is added to the stick and the first two buttons only; bit6 and start go in as
// given, so a caller wanting a second player's third button must add P2 itself.
#define PLAYER_PORT(player, bit6, start)                                                                     \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (player)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (player)),  \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (player)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (player)),        \
        bit(0x10, 0x10, IPT_BUTTON1 | (player)), bit(0x20, 0x20, IPT_BUTTON2 | (player)),                    \
        bit(0x40, 0x40, (bit6)), bit(0x80, 0x80, (start))
// Makes two ports, the third and fourth of each list. VBLANK is the exception to active low: its
// default is 0 and it reads 1 while active. The coinage switches default to 0x7F, with the cabinet
// bit clear for upright.
#define SYSTEM_AND_COINAGE_PORTS                                                                             \
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),          \
        bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),            \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x00, IPT_VBLANK),                                          \
    PORT_START, label(0x03, 0x03, "Coin A"), choice(0x00, "3 Coins/1 Credit"), choice(0x01, "2 Coins/1 Credit"), \
        choice(0x03, "1 Coin/1 Credit"), choice(0x02, "1 Coin/2 Credits"),                                   \
        label(0x0C, 0x0C, "Coin B"), choice(0x00, "3 Coins/1 Credit"), choice(0x04, "2 Coins/1 Credit"),     \
        choice(0x0C, "1 Coin/1 Credit"), choice(0x08, "1 Coin/2 Credits"),                                   \
        label(0x10, 0x10, "Unknown"), choice(0x10, "Off"), choice(0x00, "On"),                               \
        label(0x20, 0x20, "Demo Sounds"), choice(0x00, "Off"), choice(0x20, "On"),                           \
        label(0x40, 0x40, "Flip Screen"), choice(0x40, "Off"), choice(0x00, "On"),                           \
        label(0x80, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x80, "Cocktail")
// A set bit means off, so DIP_UNKNOWN(0x20) defaults to 0x20 and reads 0 when switched on.
#define DIP_UNKNOWN(mask) label(mask, mask, "Unknown"), choice(mask, "Off"), choice(0x00, "On")

// Ports are numbered by their order, so a new one must not be put between these. The switch values
// do not rise with the setting: difficulty runs 0x04, 0x0C, 0x08, 0x00 from easiest to hardest.
// All defaults together make 0xFF.
const InputPortTemplate input_ports_actfancr[] = {
    PLAYER_PORT(0, IPT_UNUSED, IPT_START1),
    PLAYER_PORT(P2, IPT_UNUSED, IPT_START2),
    SYSTEM_AND_COINAGE_PORTS,
    PORT_START,
    label(0x03, 0x03, "Lives"), choice(0x03, "3"), choice(0x02, "4"), choice(0x01, "5"),
    cheat_choice(0x00, "Infinite"), no_keys,
    label(0x0C, 0x0C, "Difficulty"), choice(0x04, "Easy"), choice(0x0C, "Normal"), choice(0x08, "Hard"),
    choice(0x00, "Hardest"),
    DIP_UNKNOWN(0x10), DIP_UNKNOWN(0x20), DIP_UNKNOWN(0x40), DIP_UNKNOWN(0x80),
    LIST_END,
};

// Same five-port order as above, but bit 6 is a third button for both players. The defaults again
// add up to 0xFF, which here means 12 lives, normal difficulty and the bonus setting of 3.
const InputPortTemplate input_ports_triothep[] = {
    PLAYER_PORT(0, IPT_BUTTON3, IPT_START1),
    PLAYER_PORT(P2, IPT_BUTTON3 | P2, IPT_START2),
    SYSTEM_AND_COINAGE_PORTS,
    PORT_START,
    label(0x03, 0x03, "Lives"), choice(0x00, "8"), choice(0x01, "10"), choice(0x03, "12"), choice(0x02, "14"),
    label(0x0C, 0x0C, "Difficulty (Time)"), choice(0x08, "Easy (130)"), choice(0x0C, "Normal (100)"),
    choice(0x04, "Hard (70)"), choice(0x00, "Hardest (60)"),
    label(0x10, 0x10, "Bonus Lives"), choice(0x00, "2"), choice(0x10, "3"),
    DIP_UNKNOWN(0x20), DIP_UNKNOWN(0x40), DIP_UNKNOWN(0x80),
    LIST_END,
};

#undef PLAYER_PORT
#undef SYSTEM_AND_COINAGE_PORTS
#undef DIP_UNKNOWN

// ---------------------------------------------------------------------------
// ROM lists

namespace {

// Marks the three graphics regions, which serve as input to the decode tables; the program and
// sound regions go without it.
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// The argument becomes both the array name and the file prefix: actfancj gives rom_actfancj and
// "actfancj.81.0". The first region is 0x200000 bytes, the whole 21-bit space of the CPU, though
// the program fills only the 0x30000 bytes the map declares as ROM. The sound program goes in the
// upper half of its 64 KB, where the 6502 fetches its vectors.
#define ACTFANCR_ROMS(g)                                           \
    const RomModule rom_##g[] = {                                  \
        ROM_REGION(0x200000, MEMREGION_CPU1),                      \
        ROM_LOAD(#g ".81.0", 0x00000, 0x10000, 0),                 \
        ROM_LOAD(#g ".81.1", 0x10000, 0x10000, 0),                 \
        ROM_LOAD(#g ".81.2", 0x20000, 0x10000, 0),                 \
        ROM_REGION(0x10000, MEMREGION_CPU2),                       \
        ROM_LOAD(#g ".82.0", 0x08000, 0x08000, 0),                 \
        ROM_REGION(0x20000, MEMREGION_GFX1 | DISPOSE),             \
        ROM_LOAD(#g ".89.0", 0x00000, 0x20000, 0),                 \
        ROM_REGION(0x60000, MEMREGION_GFX2 | DISPOSE),             \
        ROM_LOAD(#g ".8a.0", 0x00000, 0x60000, 0),                 \
        ROM_REGION(0x40000, MEMREGION_GFX3 | DISPOSE),             \
        ROM_LOAD(#g ".8b.0", 0x00000, 0x40000, 0),                 \
        ROM_REGION(0x10000, MEMREGION_SOUND1),                     \
        ROM_LOAD(#g ".92.0", 0x00000, 0x10000, 0),                 \
        ROM_LIST_END(),                                            \
    };

// These sets differ only in file names, so one macro serves them. The Trio list is written out
// because its main program is 0x40000 bytes in pieces of 0x20000, 0x10000 and 0x10000, and its
// sound program fills the full 64 KB.
ACTFANCR_ROMS(actfancr)
ACTFANCR_ROMS(actfanc1)
ACTFANCR_ROMS(actfancj)
#undef ACTFANCR_ROMS

const RomModule rom_triothep[] = {
    ROM_REGION(0x200000, MEMREGION_CPU1),
    ROM_LOAD("triothep.81.0", 0x00000, 0x20000, 0),
    ROM_LOAD("triothep.81.1", 0x20000, 0x10000, 0),
    ROM_LOAD("triothep.81.2", 0x30000, 0x10000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("triothep.82.0", 0x00000, 0x10000, 0),
    ROM_REGION(0x20000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("triothep.89.0", 0x00000, 0x20000, 0),
    ROM_REGION(0x60000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("triothep.8a.0", 0x00000, 0x60000, 0),
    ROM_REGION(0x40000, MEMREGION_GFX3 | DISPOSE),
    ROM_LOAD("triothep.8b.0", 0x00000, 0x40000, 0),
    ROM_REGION(0x10000, MEMREGION_SOUND1),
    ROM_LOAD("triothep.92.0", 0x00000, 0x10000, 0),
    ROM_LIST_END(),
};

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_actfancr = {"actfancr", &driver_root, "actfancr",
                                          "Act-Fancer Cybernetick Hyper Weapon (World revision 2)", "1989",
                                          "Data East Corporation", &machine_actfancr, input_ports_actfancr,
                                          actfancr_game_init, rom_actfancr, 0};
// The second field names the parent set, so that entry has to be declared earlier. The extern is
// needed because a const object at namespace scope is otherwise private to its file.
extern const GameEntry driver_actfanc1 = {"actfancr", &driver_actfancr, "actfanc1",
                                          "Act-Fancer Cybernetick Hyper Weapon (World revision 1)", "1989",
                                          "Data East Corporation", &machine_actfancr, input_ports_actfancr,
                                          actfancr_game_init, rom_actfanc1, 0};
// Shares the machine and inputs of its parent but runs its own init function, so a change to
// actfancr_game_init does not carry over to this set by itself.
extern const GameEntry driver_actfancj = {"actfancr", &driver_actfancr, "actfancj",
                                          "Act-Fancer Cybernetick Hyper Weapon (Japan revision 1)", "1989",
                                          "Data East Corporation", &machine_actfancr, input_ports_actfancr,
                                          actfancj_game_init, rom_actfancj, 0};
// A parent set of its own, attached to driver_root, with no init function.
extern const GameEntry driver_triothep = {"actfancr", &driver_root, "triothep",
                                          "Trio The Punch - Never Forget Me... (Japan)", "1989",
                                          "Data East Corporation", &machine_triothep, input_ports_triothep, nullptr,
                                          rom_triothep, 0};
