// Irem M92 family: a V33 main CPU at 18 MHz with three tile playfields and
// a sprite list drawn in bands by the interrupt generators. The board's
// sound section is not emulated: every machine has the one CPU and no sound
// chip. Game entries, the four machines, the input lists and the ROM lists.
//
// Alternate-byte pairs list their even file at the odd offset (the loader
// lays such files at offset XOR 1; the V33 reads its region as plain bytes).
// The clones come without a ROM list and refuse to start with a message;
// nbbatman and leaguemn are defined but not listed.
#include "boardlogic/m92.h"
#include "boardvideo/m92.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "drivers/unknown_roms.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/paletteram.h"

namespace {

// Tables and macros here describe the boards, and the emulation itself is done by the handlers
// they name. Memory and port maps, graphics layouts and an interrupt choice are combined by
// make_m92 into machines; separate macros build the input and ROM lists, and the entries at the
// end join one of each. The pieces depend on each other by number: port positions must match
// m92_readport, ROM offsets must match the plane offsets of the layouts, and the palette size must
// match the colour groups. Changing one side alone breaks the other.
#define M92_COMMON_READ                                                                                      \
    {0xE0000, 0xEFFFF, MAP_RAM}, {0xF8000, 0xF87FF, MAP_RAM}, {0xF8800, 0xF8FFF, read_palette_ram_r},          \
        {0xFFFF0, 0xFFFFF, MAP_ROM}
// Entries with a pointer also publish where that memory lies, for code that works on it outside
// the CPU. The palette range is 0x800 bytes, two for each of the 1024 colours. The last 16 bytes
// are mapped apart because a CPU of this family starts executing at 0xFFFF0, far above the main
// ROM ranges.
#define M92_COMMON_WRITE                                                                                     \
    {0xE0000, 0xEFFFF, MAP_RAM, &m92_ram}, {0xF8000, 0xF87FF, MAP_RAM, &spriteram, &spriteram_size},          \
        {0xF8800, 0xF8FFF, palette_ram_xbgr555_w, &palette_ram},                                              \
        {0xF9000, 0xF900F, m92_spritecontrol_w, &m92_spritecontrol}, {0xF9800, 0xF9801, m92_sprite_dma_w},     \
        {0xFFFF0, 0xFFFFF, MAP_ROM}

// Reads from 0xA0000 and 0xC0000 go through two bank pointers, so what they return depends on
// where those point and not on the address alone. The empty entry ends the table and must stay
// last.
const ReadRange m92_readmem[] = {
    {0x00000, 0x9FFFF, MAP_ROM},         {0xA0000, 0xBFFFF, MAP_BANK1}, {0xC0000, 0xCFFFF, MAP_BANK2},
    {0xD0000, 0xDFFFF, m92_videoram_r},  {0xF0000, 0xF3FFF, m92_eeprom_r}, M92_COMMON_READ, {},
};
// Banking matters only for reads, so the write side covers 0x00000-0xBFFFF with a single ROM
// entry.
const WriteRange m92_writemem[] = {
    {0x00000, 0xBFFFF, MAP_ROM}, {0xD0000, 0xDFFFF, m92_videoram_w, &m92_vram_data}, {0xF0000, 0xF3FFF, m92_eeprom_w},
    M92_COMMON_WRITE, {},
};
// This map ends its ROM at 0x7FFFF and has video RAM at 0x80000 instead of 0xD0000, with no banks
// and no EEPROM window. The video handlers are the same as in the other map, as they get offsets
// from the start of the range.
const ReadRange lethalth_readmem[] = {
    {0x00000, 0x7FFFF, MAP_ROM}, {0x80000, 0x8FFFF, m92_videoram_r}, M92_COMMON_READ, {}};
const WriteRange lethalth_writemem[] = {
    {0x00000, 0x7FFFF, MAP_ROM}, {0x80000, 0x8FFFF, m92_videoram_w, &m92_vram_data}, M92_COMMON_WRITE, {}};

// Gives ports 0x40-0x43 and 0xC0-0xC1 a handler, so that writes to them are accepted and dropped.
void ignore_w(uint32_t, uint32_t) {}

// CPU port numbers do not follow the order of the input lists: port 0x03 reads list block 7, 0x05
// reads block 5, and 0x06 and 0x07 read blocks 2 and 3. Block 4, the one with coins and start
// buttons, has no direct entry here. Reordering a list means changing this table too.
const PortReadRange m92_readport[] = {
    {0x00, 0x00, read_input_port_0_r}, {0x01, 0x01, read_input_port_1_r}, {0x02, 0x02, m92_status_r},
    {0x03, 0x03, read_input_port_7_r}, {0x04, 0x04, read_input_port_6_r}, {0x05, 0x05, read_input_port_5_r},
    {0x06, 0x06, read_input_port_2_r}, {0x07, 0x07, read_input_port_3_r}, {0x08, 0x09, m92_sound_status_r},
    {},
};
const PortWriteRange m92_writeport[] = {
    {0x00, 0x01, m92_soundlatch_w}, {0x02, 0x03, m92_coincounter_w}, {0x20, 0x21, m92_bankswitch_w},
    {0x40, 0x43, ignore_w},         {0x80, 0x87, m92_pf1_w},         {0x88, 0x8F, m92_pf2_w},
    {0x90, 0x97, m92_pf3_w},        {0x98, 0x9F, m92_pf_control_w},  {0xC0, 0xC1, ignore_w},
    {},
};

// Offsets are in bits. One plane holds 65536 tiles of 8 bytes, 0x80000 bytes or 0x400000 bits, so
// the first plane at 0xC00000 begins at byte 0x180000, where TILES loads its fourth file. The
// planes thus run from the last file to the first.
constexpr GraphicsLayout make_tiles() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 65536, l.planes = 4;
    const uint32_t planes[4] = {0xC00000, 0x800000, 0x400000, 0};
    for (int p = 0; p < 4; p++) l.planeoffset[p] = planes[p];
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}
// A 16x16 sprite takes 32 bytes in each plane in both forms. The normal plane is 32768 * 32 =
// 0x100000 bytes, or 0x800000 bits; the psoldier plane has twice the sprites and so twice the
// size. These sizes must agree with the offsets in the ROM lists.
constexpr GraphicsLayout make_sprites(bool psoldier) {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = psoldier ? 65536 : 32768, l.planes = 4;
    const uint32_t q = psoldier ? 0x1000000 : 0x800000;
    // Plane 0 comes from the highest quarter of the region: 3 * 0x800000 bits is byte 0x300000,
    // the fourth file of SPRITES. For psoldier, 3 * 0x1000000 bits is byte 0x600000, its last
    // pair.
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = (3 - p) * q;
    // Normal sprites store the left eight columns in the first 16 bytes and the right eight in the
    // next 16, hence the step of 128 bits. Psoldier sprites keep a whole row in two neighbouring
    // bytes, with the left half in the second one, so column 0 is bit 8 and column 8 is bit 0.
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = psoldier ? 8 + i : i;
        l.xoffset[8 + i] = psoldier ? i : 128 + i;
    }
    // The row step follows from that: one byte per row within a half, or two bytes when both
    // halves lie together.
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = psoldier ? 16 * i : 8 * i;
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout tiles = make_tiles();
constexpr GraphicsLayout sprites = make_sprites(false);
constexpr GraphicsLayout psoldier_sprites = make_sprites(true);
// Both sets start at colour 0 with 64 groups of 16 colours, so tiles and sprites share all 1024
// palette entries.
const GraphicsDecodeEntry m92_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &tiles, 0, 64}, {static_cast<int>(MEMREGION_GFX2), 0, &sprites, 0, 64}, {}};
const GraphicsDecodeEntry psoldier_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &tiles, 0, 64},
    {static_cast<int>(MEMREGION_GFX2), 0, &psoldier_sprites, 0, 64},
    {}};

constexpr MachineDescription make_m92(const ReadRange* read, const WriteRange* write, bool raster,
                                      const GraphicsDecodeEntry* gfx) {
    MachineDescription m;
    // With raster set, the interrupt function runs 256 times a frame, otherwise once. At 18 MHz
    // and 60 frames there are 300000 cycles a frame, so raster calls come about 1172 cycles apart.
    // The function and its count are chosen together and must stay matched.
    m.cpu[0] = CpuSlot{CPU_V33, 18000000, read, write, m92_readport, m92_writeport,
                       raster ? m92_raster_interrupt : m92_vblank_interrupt, raster ? 256 : 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 512;
    m.screen_height = 512;
    // Shows 320 by 240 pixels out of the 512 by 512 bitmap: 80 to 399 across and 136 to 375 down.
    m.visible_area = {80, 399, 136, 375};
    m.gfxdecodeinfo = gfx;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE | VIDEO_BUFFERED_SPRITE_RAM;
    m.vh_start = m92_vh_start;
    m.vh_stop = m92_vh_stop;
    m.vh_update = m92_vh_update;
    return m;
}

// The machines differ only in memory map, interrupt scheme and sprite layout. The raster form is
// machine_gunforce; the other three take one interrupt a frame.
MachineDescription machine_bmaster = make_m92(m92_readmem, m92_writemem, false, m92_gfxdecodeinfo);
MachineDescription machine_lethalth = make_m92(lethalth_readmem, lethalth_writemem, false, m92_gfxdecodeinfo);
MachineDescription machine_gunforce = make_m92(m92_readmem, m92_writemem, true, m92_gfxdecodeinfo);
MachineDescription machine_psoldier = make_m92(m92_readmem, m92_writemem, false, psoldier_gfxdecodeinfo);
// Used by the REFUSED entries. It has the same bitmap size and visible area as the real machines.
MachineDescription machine_unknown = make_unknown_roms_machine(512, 512, {80, 399, 136, 375}, 60.0f);

// ---------------------------------------------------------------------------
// Input ports (active low)

using namespace port_templates;
constexpr uint32_t P2 = IPF_PLAYER2, P3 = IPF_PLAYER3, P4 = IPF_PLAYER4;

// The player flag is added to the directions and to buttons 1 and 2, but b3 is used as given. A
// caller that wants a third button for player 2 must therefore pass IPT_BUTTON3 | P2 itself.
#define PLAYER(pl, b3)                                                                                        \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (pl)),         \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_UP | (pl)),                    \
        bit(0x10, 0x10, IPT_UNUSED), bit(0x20, 0x20, b3), bit(0x40, 0x40, IPT_BUTTON2 | (pl)),                 \
        bit(0x80, 0x80, IPT_BUTTON1 | (pl))
// Players 3 and 4 have their start button in bit 0x10 of their own port, because SYSTEM_PORT has
// start bits for players 1 and 2 only.
#define PLAYER_34(pl, start)                                                                                  \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (pl)),         \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_UP | (pl)),                    \
        bit(0x10, 0x10, start), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_BUTTON2 | (pl)),             \
        bit(0x80, 0x80, IPT_BUTTON1 | (pl))
// Holds a place in the numbering. Leaving it out would move every later block down by one, and the
// CPU would read the wrong switches. It rests at 0xFF.
#define UNUSED_PORT PORT_START, bit(0xFF, 0xFF, IPT_UNUSED)
#define PLAYERS PLAYER(0, IPT_UNUSED), PLAYER(P2, IPT_UNUSED)
// Bit 0x80 has a default of 0 while the others rest at 1, so the idle value is 0x7F.
#define SYSTEM_PORT                                                                                            \
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_COIN1),          \
        bit(0x08, 0x08, IPT_COIN2), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),                \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x00, IPT_UNUSED)
// The default equals the mask, so an unidentified switch starts as Off, which is the bit being
// set.
#define SW(mask) label(mask, mask, "Unknown"), choice(mask, "Off"), choice(0, "On")
#define SERVICE label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"), choice(0x00, "On")
// All sixteen values of the upper four bits are listed. The codes are not those of DIP7_HOOK: 0x50
// means six coins for one credit here, but one coin for six credits there.
#define COINAGE_BMASTER                                                                                          \
    label(0xF0, 0xF0, "Coinage"), choice(0x50, "6 Coins/1 Credit"), choice(0x40, "5 Coins/1 Credit"),           \
        choice(0x30, "4 Coins/1 Credit"), choice(0x20, "3 Coins/1 Credit"), choice(0x10, "2 Coins/1 Credit"),   \
        choice(0xE0, "2 to Start/1 to Continue"), choice(0xC0, "3 Coins/2 Credits"),                           \
        choice(0xD0, "4 Coins/3 Credits"), choice(0xF0, "1 Coin/1 Credit"), choice(0xB0, "2 Coins/3 Credits"),  \
        choice(0x60, "1 Coin/2 Credits"), choice(0x70, "1 Coin/3 Credits"), choice(0x80, "1 Coin/4 Credits"),   \
        choice(0x90, "1 Coin/5 Credits"), choice(0xA0, "1 Coin/6 Credits"), choice(0x00, "Free Play")
// Opens its own port, so it has to stand sixth in a list to become block 5.
#define DIP5_BMASTER(slots_sep)                                                                                   \
    PORT_START, label(0x01, 0x01, "Flip Screen"), choice(0x01, "Off"), choice(0x00, "On"),                       \
        label(0x02, 0x02, "Cabinet"), choice(0x02, "2 Players"), choice(0x00, "4 Players"),                      \
        label(0x04, 0x04, "Coin Slots"), choice(0x04, "Common"), choice(0x00, slots_sep),                        \
        label(0x08, 0x08, "Coin Mode"), choice(0x08, "1"), choice(0x00, "2"), COINAGE_BMASTER
// The two bits do not count upwards. The default 0x03 gives two lives here and three in
// LIVES_LETHALTH, and 0x00 gives one life here but five there, so the macros cannot be swapped.
#define LIVES_BMASTER label(0x03, 0x03, "Lives"), choice(0x00, "1"), choice(0x03, "2"), choice(0x02, "3"), choice(0x01, "4")
#define LIVES_LETHALTH label(0x03, 0x03, "Lives"), choice(0x02, "2"), choice(0x03, "3"), choice(0x01, "4"), choice(0x00, "5")
// The default 0x0C is Normal. The codes do not run in order of difficulty: 0x08 is Easy, 0x04 is
// Hard and 0x00 is Very Easy.
#define DIFFICULTY                                                                                               \
    label(0x0C, 0x0C, "Difficulty"), choice(0x00, "Very Easy"), choice(0x08, "Easy"), choice(0x0C, "Normal"),   \
        choice(0x04, "Hard")
// The default 0x00 selects the On choice. Gunforce reads this bit the other way round and has its
// own entry.
#define DEMO_OFF_DEFAULT label(0x40, 0x00, "Demo Sounds"), choice(0x40, "Off"), choice(0x00, "On")
#define DIP7_UNKNOWN PORT_START, SW(0x01), SW(0x02), SW(0x04), SW(0x08), SW(0x10), SW(0x20), SW(0x40), SW(0x80)
// Only the texts of the Coin Slots choices vary between the games that use it, so these are the
// parameters.
#define DIP7_HOOK(common, separate)                                                                              \
    PORT_START, label(0x01, 0x01, "Flip Screen"), choice(0x01, "Off"), choice(0x00, "On"),                       \
        label(0x02, 0x02, "Number of Players"), choice(0x02, "2 Players"), choice(0x00, "4 Players"),            \
        label(0x04, 0x04, "Coin Slots"), choice(0x04, common), choice(0x00, separate),                           \
        label(0x08, 0x08, "Coin Mode"), choice(0x08, "Mode 1"), choice(0x00, "Mode 2"),                          \
        label(0xF0, 0xF0, "Coinage"), choice(0xA0, "6 Coins/1 Credit"), choice(0xB0, "5 Coins/1 Credit"),       \
        choice(0xC0, "4 Coins/1 Credit"), choice(0xD0, "3 Coins/1 Credit"), choice(0xE0, "2 Coins/1 Credit"),   \
        choice(0x30, "3 Coins/2 Credits"), choice(0x20, "4 Coins/3 Credits"), choice(0xF0, "1 Coin/1 Credit"),  \
        choice(0x40, "2 Coins/3 Credits"), choice(0x90, "1 Coin/2 Credits"), choice(0x80, "1 Coin/3 Credits"),  \
        choice(0x70, "1 Coin/4 Credits"), choice(0x60, "1 Coin/5 Credits"), choice(0x50, "1 Coin/6 Credits"),   \
        choice(0x10, "2 Start/1 Continue"), choice(0x00, "Free Play")

// This list and the ones after it have eight blocks in one order: players in 0 and 1, further
// controls or fillers in 2 and 3, the system port in 4, and switches in 5 to 7. The read port
// table relies on these positions.
const InputPortTemplate input_ports_bmaster[] = {
    PLAYERS, UNUSED_PORT, UNUSED_PORT, SYSTEM_PORT, DIP5_BMASTER("Seperate"),
    PORT_START, LIVES_BMASTER, SW(0x04), SW(0x08), SW(0x10), SW(0x20), SW(0x40), SERVICE,
    DIP7_UNKNOWN, LIST_END,
};
const InputPortTemplate input_ports_lethalth[] = {
    PLAYERS, UNUSED_PORT, UNUSED_PORT, SYSTEM_PORT, DIP5_BMASTER("Seperate"),
    PORT_START, LIVES_LETHALTH, DIFFICULTY, SW(0x10), SW(0x20), SW(0x40), SERVICE,
    DIP7_UNKNOWN, LIST_END,
};
// Bit 0x20 set means No for Allow Continue, the reverse of the rtypeleo list, so the two entries
// are not interchangeable.
const InputPortTemplate input_ports_gunforce[] = {
    PLAYERS, UNUSED_PORT, UNUSED_PORT, SYSTEM_PORT, DIP5_BMASTER("Seperate"),
    PORT_START, LIVES_LETHALTH, DIFFICULTY,
    label(0x10, 0x10, "Bonus Life"), choice(0x00, "15000 35000 75000 120000"), choice(0x10, "20000 40000 90000 150000"),
    label(0x20, 0x20, "Allow Continue"), choice(0x20, "No"), choice(0x00, "Yes"),
    label(0x40, 0x40, "Demo Sounds"), choice(0x00, "Off"), choice(0x40, "On"), SERVICE,
    UNUSED_PORT, LIST_END,
};
// Blocks 2 and 3 carry players 3 and 4. Two switches of block 6 default to zero, so its value at
// rest is 0x03 + 0x0C + 0x10 + 0x80 = 0x9F.
const InputPortTemplate input_ports_hook[] = {
    PLAYERS, PLAYER_34(P3, IPT_START3), PLAYER_34(P4, IPT_START4), SYSTEM_PORT, DIP5_BMASTER("Seperate"),
    PORT_START, LIVES_BMASTER, DIFFICULTY, SW(0x10),
    label(0x20, 0x00, "Any Button Starts"), choice(0x00, "No"), choice(0x20, "Yes"), DEMO_OFF_DEFAULT, SERVICE,
    DIP7_HOOK("Common Coins", "Separate Coins"), LIST_END,
};
const InputPortTemplate input_ports_mysticri[] = {
    PLAYERS, UNUSED_PORT, UNUSED_PORT, SYSTEM_PORT, DIP5_BMASTER("Seperate"),
    PORT_START, LIVES_LETHALTH, SW(0x04), SW(0x08), SW(0x10), SW(0x20), SW(0x40), SERVICE,
    DIP7_UNKNOWN, LIST_END,
};
// Three players: block 2 is in use, while block 3 stays as a filler to keep the system port at 4.
const InputPortTemplate input_ports_uccops[] = {
    PLAYERS, PLAYER_34(P3, IPT_START3), UNUSED_PORT, SYSTEM_PORT, DIP5_BMASTER("Seperate"),
    PORT_START, LIVES_BMASTER, SW(0x04), SW(0x08), SW(0x10), SW(0x20), SW(0x40), SERVICE,
    DIP7_UNKNOWN, LIST_END,
};
const InputPortTemplate input_ports_rtypeleo[] = {
    PLAYERS, UNUSED_PORT, UNUSED_PORT, SYSTEM_PORT, DIP5_BMASTER("Seperate"),
    PORT_START, LIVES_LETHALTH, DIFFICULTY, SW(0x10),
    label(0x20, 0x20, "Allow Continue"), choice(0x00, "No"), choice(0x20, "Yes"), DEMO_OFF_DEFAULT, SERVICE,
    UNUSED_PORT, LIST_END,
};
const InputPortTemplate input_ports_majtitl2[] = {
    PLAYERS, UNUSED_PORT, UNUSED_PORT, SYSTEM_PORT, DIP5_BMASTER("Seperate"),
    PORT_START, SW(0x01), SW(0x02), SW(0x04), SW(0x08), SW(0x10), SW(0x20), SW(0x40), SERVICE,
    DIP7_UNKNOWN, LIST_END,
};
// Lives are spelled out because neither macro fits: the default 0x03 is three, but 0x00 is two and
// 0x01 is five.
const InputPortTemplate input_ports_inthunt[] = {
    PLAYERS, UNUSED_PORT, UNUSED_PORT, SYSTEM_PORT, DIP5_BMASTER("Seperate"),
    PORT_START, label(0x03, 0x03, "Lives"), choice(0x00, "2"), choice(0x03, "3"), choice(0x02, "4"), choice(0x01, "5"),
    DIFFICULTY, label(0x10, 0x10, "Unused"), choice(0x10, "Off"), choice(0x00, "On"),
    label(0x20, 0x20, "Any Button starts game"), choice(0x00, "No"), choice(0x20, "Yes"), DEMO_OFF_DEFAULT, SERVICE,
    DIP7_HOOK("Common Coins", "Seperate Coins"), LIST_END,
};
const InputPortTemplate input_ports_nbbatman[] = {
    PLAYERS, UNUSED_PORT, UNUSED_PORT, SYSTEM_PORT, DIP5_BMASTER("Seperate"),
    PORT_START, SW(0x01), SW(0x02), SW(0x04), SW(0x08), SW(0x10), SW(0x20), SW(0x40), SERVICE,
    DIP7_UNKNOWN, LIST_END,
};
// Six buttons per player do not fit in one port. Buttons 1 to 3 are in the player blocks, and
// block 3 holds buttons 4 to 6 of both, with player 1 in bits 0x02-0x08 and player 2 in bits
// 0x20-0x80.
const InputPortTemplate input_ports_psoldier[] = {
    PLAYER(0, IPT_BUTTON3), PLAYER(P2, IPT_BUTTON3 | P2), UNUSED_PORT,
    PORT_START, bit(0x01, 0x01, IPT_UNUSED), bit(0x02, 0x02, IPT_BUTTON4), bit(0x04, 0x04, IPT_BUTTON5),
    bit(0x08, 0x08, IPT_BUTTON6), bit(0x10, 0x10, IPT_UNUSED), bit(0x20, 0x20, IPT_BUTTON4 | P2),
    bit(0x40, 0x40, IPT_BUTTON5 | P2), bit(0x80, 0x80, IPT_BUTTON6 | P2),
    SYSTEM_PORT, DIP5_BMASTER("Seperate"),
    PORT_START, SW(0x01), SW(0x02), SW(0x04), SW(0x08), SW(0x10), SW(0x20), SW(0x40), SERVICE,
    DIP7_UNKNOWN, LIST_END,
};

// ---------------------------------------------------------------------------
// ROM lists (no checksums known)

constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// The final 0 stands in the checksum place. The length may also carry the ALT flag, as PAIR passes
// both in one number.
constexpr RomModule LOAD(const char* name, uint32_t offset, uint32_t length) { return ROM_LOAD(name, offset, length, 0); }
// Each file supplies every second byte, so a pair covers twice its file length. With at = 0, the
// even file is listed at 1 and lands on bytes 0, 2, 4, while the odd file is listed at 0 and lands
// on 1, 3, 5.
#define PAIR(even, odd, at, each) LOAD(even, (at) + 1, (each) | ALT), LOAD(odd, (at), (each) | ALT)
#define PROGRAM(size) ROM_REGION(size, MEMREGION_CPU1)
// Fills the region of a second CPU, although the machines define only the first; two interleaved
// files of 0x80000 bytes make up its 0x100000.
#define SOUND(even, odd) ROM_REGION(0x100000, MEMREGION_CPU2), PAIR(even, odd, 0, 0x80000)
// File starts are fixed at steps of 0x80000 whatever the file length, since the tile layout
// expects a plane at each step. A shorter file, such as the 0x40000 ones of bmaster, leaves the
// upper part of its plane without data.
#define TILES(a, b, c, d, each)                                                                              \
    ROM_REGION(0x200000, MEMREGION_GFX1 | MEMREGION_DISPOSE), LOAD(a, 0, each), LOAD(b, 0x80000, each),         \
        LOAD(c, 0x100000, each), LOAD(d, 0x180000, each)
// The same scheme with steps of 0x100000, the plane size of the normal sprite layout. Psoldier
// cannot use it, as its planes are twice as large.
#define SPRITES(a, b, c, d, each)                                                                            \
    ROM_REGION(0x400000, MEMREGION_GFX2 | MEMREGION_DISPOSE), LOAD(a, 0, each), LOAD(b, 0x100000, each),        \
        LOAD(c, 0x200000, each), LOAD(d, 0x300000, each)
#define SAMPLES(name, size) ROM_REGION(size, MEMREGION_SOUND1 | MEMREGION_SOUND_ONLY), LOAD(name, 0, size)

// The second pair holds 2 * 0x10000 bytes and ends at 0x9FFFF, the last address of the unbanked
// ROM range.
const RomModule rom_bmaster[] = {
    PROGRAM(0x100000), PAIR("bm_d-h0.rom", "bm_d-l0.rom", 0, 0x40000), PAIR("bm_d-h1.rom", "bm_d-l1.rom", 0x80000, 0x10000),
    SOUND("bm_d-sh0.rom", "bm_d-sl0.rom"),
    TILES("bm_c0.rom", "bm_c1.rom", "bm_c2.rom", "bm_c3.rom", 0x40000),
    SPRITES("bm_000.rom", "bm_010.rom", "bm_020.rom", "bm_030.rom", 0x80000),
    SAMPLES("bm_da.rom", 0x80000), ROM_LIST_END(),
};
// The second pair runs from 0x40000 for 2 * 0x60000 bytes, up to the end of the region. It
// therefore also covers the 16 bytes at 0xFFFF0, which this map reads although its main ROM range
// ends at 0x7FFFF.
const RomModule rom_lethalth[] = {
    PROGRAM(0x100000), PAIR("lt_d-h0.rom", "lt_d-l0.rom", 0, 0x20000), PAIR("lt_d-h1.rom", "lt_d-l1.rom", 0x40000, 0x60000),
    SOUND("lt_d-sh0.rom", "lt_d-sl0.rom"),
    TILES("lt_7a.rom", "lt_7b.rom", "lt_7d.rom", "lt_7h.rom", 0x80000),
    SPRITES("lt_7j.rom", "lt_7l.rom", "lt_7s.rom", "lt_7y.rom", 0x40000),
    SAMPLES("lt_8a.rom", 0x40000), ROM_LIST_END(),
};
const RomModule rom_gunforce[] = {
    PROGRAM(0x100000), PAIR("gf_h0-c.rom", "gf_l0-c.rom", 0, 0x20000), PAIR("gf_h1-c.rom", "gf_l1-c.rom", 0x40000, 0x60000),
    SOUND("gf_sh0.rom", "gf_sl0.rom"),
    TILES("gf_c0.rom", "gf_c1.rom", "gf_c2.rom", "gf_c3.rom", 0x80000),
    SPRITES("gf_000.rom", "gf_010.rom", "gf_020.rom", "gf_030.rom", 0x40000),
    SAMPLES("gf-da.rom", 0x20000), ROM_LIST_END(),
};
const RomModule rom_hook[] = {
    PROGRAM(0x100000), PAIR("h-h0-d.rom", "h-l0-d.rom", 0, 0x40000), PAIR("h-h1.rom", "h-l1.rom", 0x80000, 0x20000),
    SOUND("h-sh0.rom", "h-sl0.rom"),
    TILES("hook-c0.rom", "hook-c1.rom", "hook-c2.rom", "hook-c3.rom", 0x80000),
    SPRITES("hook-000.rom", "hook-010.rom", "hook-020.rom", "hook-030.rom", 0x100000),
    SAMPLES("hook-da.rom", 0x20000), ROM_LIST_END(),
};
const RomModule rom_mysticri[] = {
    PROGRAM(0x100000), PAIR("mr-h0-b.bin", "mr-l0-b.bin", 0, 0x40000), PAIR("mr-h1-b.bin", "mr-l1-b.bin", 0x80000, 0x10000),
    SOUND("mr-sh0.bin", "mr-sl0.bin"),
    TILES("mr-c0.bin", "mr-c1.bin", "mr-c2.bin", "mr-c3.bin", 0x80000),
    SPRITES("mr-o00.bin", "mr-o10.bin", "mr-o20.bin", "mr-o30.bin", 0x80000),
    SAMPLES("mr-da.bin", 0x40000), ROM_LIST_END(),
};
const RomModule rom_uccops[] = {
    PROGRAM(0x100000), PAIR("uc_h0.rom", "uc_l0.rom", 0, 0x40000), PAIR("uc_h1.rom", "uc_l1.rom", 0x80000, 0x20000),
    SOUND("uc_sh0.rom", "uc_sl0.rom"),
    TILES("uc_w38m.rom", "uc_w39m.rom", "uc_w40m.rom", "uc_w41m.rom", 0x80000),
    SPRITES("uc_k16m.rom", "uc_k17m.rom", "uc_k18m.rom", "uc_k19m.rom", 0x100000),
    SAMPLES("uc_w42.rom", 0x40000), ROM_LIST_END(),
};
const RomModule rom_rtypeleo[] = {
    PROGRAM(0x100000), PAIR("rtl-h0-d.bin", "rtl-l0-d.bin", 0, 0x40000),
    PAIR("rtl-h1-d.bin", "rtl-l1-d.bin", 0x80000, 0x20000),
    SOUND("rtl-sh0a.bin", "rtl-sl0a.bin"),
    TILES("rtl-c0.bin", "rtl-c1.bin", "rtl-c2.bin", "rtl-c3.bin", 0x80000),
    SPRITES("rtl-000.bin", "rtl-010.bin", "rtl-020.bin", "rtl-030.bin", 0x100000),
    SAMPLES("rtl-da.bin", 0x40000), ROM_LIST_END(),
};
// The region is larger than the 0x100000 bytes the CPU can address through the map. The second
// pair begins exactly at that limit, so the program can reach it only through a bank pointer.
const RomModule rom_majtitl2[] = {
    PROGRAM(0x180000), PAIR("mt2-ho-b.5m", "mt2-lo-b.5f", 0, 0x40000), PAIR("is-h1", "is-l1", 0x100000, 0x40000),
    SOUND("mt2sh0", "mt2sl0"),
    TILES("c0", "c1", "c2", "c3", 0x80000),
    SPRITES("k30", "k31", "k32", "k33", 0x100000),
    SAMPLES("da", 0x40000),
    ROM_REGION(0x4000, MEMREGION_USER1), LOAD("mt2eep", 0, 0x800), ROM_LIST_END(),
};
const RomModule rom_inthunt[] = {
    PROGRAM(0x100000), PAIR("ith-h0-d.rom", "ith-l0-d.rom", 0, 0x40000),
    PAIR("ith-h1-b.rom", "ith-l1-b.rom", 0x80000, 0x20000),
    SOUND("ith-sh0.rom", "ith-sl0.rom"),
    TILES("ith_ic26.rom", "ith_ic25.rom", "ith_ic24.rom", "ith_ic23.rom", 0x80000),
    SPRITES("ith_ic34.rom", "ith_ic35.rom", "ith_ic36.rom", "ith_ic37.rom", 0x100000),
    SAMPLES("ith_ic9.rom", 0x40000), ROM_LIST_END(),
};
const RomModule rom_nbbatman[] = {
    PROGRAM(0x180000), PAIR("a1-h0-a.34", "a1-l0-a.31", 0, 0x40000), PAIR("a1-h1-.33", "a1-l1-.32", 0x100000, 0x40000),
    SOUND("a1-sh0-.14", "a1-sl0-.17"),
    TILES("lh534k0c.9", "lh534k0e.10", "lh534k0f.11", "lh534k0g.12", 0x80000),
    SPRITES("lh538393.42", "lh538394.43", "lh538395.44", "lh538396.45", 0x100000),
    SAMPLES("lh534k0k.8", 0x40000), ROM_LIST_END(),
};
// Each sprite plane is a pair of interleaved 0x100000 files, 0x200000 bytes in all, which matches
// the plane step of psoldier_sprites. In each pair the second file named supplies the left eight
// columns, as it lands on the odd bytes.
const RomModule rom_psoldier[] = {
    PROGRAM(0x100000), PAIR("f3_h0d.h0", "f3_l0d.l0", 0, 0x40000), PAIR("f3_h1.h1", "f3_l1.l1", 0x80000, 0x40000),
    SOUND("f3_sh0.sh0", "f3_sl0.sl0"),
    TILES("f3_w50.c0", "f3_w51.c1", "f3_w52.c2", "f3_w53.c3", 0x80000),
    ROM_REGION(0x800000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    PAIR("f3_w38.001", "f3_w37.000", 0x000000, 0x100000), PAIR("f3_w40.011", "f3_w39.010", 0x200000, 0x100000),
    PAIR("f3_w42.021", "f3_w41.020", 0x400000, 0x100000), PAIR("f3_w44.031", "f3_w43.030", 0x600000, 0x100000),
    SAMPLES("f3_w95.da", 0x40000), ROM_LIST_END(),
};

}  // namespace

// The name argument is used twice, pasted into driver_name and turned into the text of the entry.
// The extern keyword gives the const object external linkage, which it would otherwise lack.
// Silence and the missing cocktail flip apply to every entry, so the flags argument holds only
// what is particular to a game.
#define VORN_GAME(parent, name, desc, year, maker, machine, inputs, init, rom, flags)                          \
    extern const GameEntry driver_##name = {"m92", parent, #name, desc, year, maker, &machine, inputs, init, rom, \
                                            GAME_SILENT | GAME_NO_COCKTAIL_FLIP | (flags)};
// Keeps the parent and input list but has null for both the init function and the ROM list, and
// always uses machine_unknown.
#define REFUSED(parent, name, desc, year, maker, inputs, flags)                                                \
    extern const GameEntry driver_##name = {"m92",  parent,  #name,   desc, year, maker, &machine_unknown,     \
                                            inputs, nullptr, nullptr, GAME_SILENT | GAME_NO_COCKTAIL_FLIP | (flags)};

// Games with the same hardware description share a machine and differ in inputs, init function and
// ROM list: hook and mysticri run on machine_bmaster. A clone follows its parent because it takes
// the address of the parent's entry, which the macro declares.
VORN_GAME(&driver_root, bmaster, "Blade Master (World)", "1991", "Irem", machine_bmaster, input_ports_bmaster, m92_init,
          rom_bmaster, 0)
VORN_GAME(&driver_root, lethalth, "Lethal Thunder (World)", "1991", "Irem", machine_lethalth, input_ports_lethalth,
          lethalth_init, rom_lethalth, 6)
REFUSED(&driver_lethalth, thndblst, "Thunder Blaster (Japan)", "1991", "Irem", input_ports_lethalth, 6)
VORN_GAME(&driver_root, gunforce, "Gunforce - Battle Fire Engulfed Terror Island (World)", "1991", "Irem",
          machine_gunforce, input_ports_gunforce, gunforce_init, rom_gunforce, 0)
REFUSED(&driver_gunforce, gunforcu, "Gunforce - Battle Fire Engulfed Terror Island (US)", "1991", "Irem America",
        input_ports_gunforce, 0)
VORN_GAME(&driver_root, hook, "Hook (World)", "1992", "Irem", machine_bmaster, input_ports_hook, hook_init, rom_hook, 0)
REFUSED(&driver_hook, hooku, "Hook (US)", "1992", "Irem America", input_ports_hook, 0)
VORN_GAME(&driver_root, mysticri, "Mystic Riders (World)", "1992", "Irem", machine_bmaster, input_ports_mysticri,
          m92_init, rom_mysticri, 0)
REFUSED(&driver_mysticri, gunhohki, "Gun Hohki (Japan)", "1992", "Irem", input_ports_mysticri, 0)
VORN_GAME(&driver_root, uccops, "Undercover Cops (World)", "1992", "Irem", machine_gunforce, input_ports_uccops,
          uccops_init, rom_uccops, GAME_PREFERS_16BIT)
REFUSED(&driver_uccops, uccopsj, "Undercover Cops (Japan)", "1992", "Irem", input_ports_uccops, GAME_PREFERS_16BIT)
VORN_GAME(&driver_root, rtypeleo, "R-Type Leo (Japan)", "1992", "Irem", machine_gunforce, input_ports_rtypeleo,
          rtypeleo_init, rom_rtypeleo, GAME_PREFERS_16BIT)
VORN_GAME(&driver_root, majtitl2, "Major Title 2 (World)", "1992", "Irem", machine_gunforce, input_ports_majtitl2,
          m92_init, rom_majtitl2, GAME_COLOURS_INEXACT)
REFUSED(&driver_majtitl2, skingame, "The Irem Skins Game (US set 1)", "1992", "Irem America", input_ports_majtitl2, 0)
REFUSED(&driver_majtitl2, skingam2, "The Irem Skins Game (US set 2)", "1992", "Irem America", input_ports_majtitl2, 0)
VORN_GAME(&driver_root, inthunt, "In The Hunt (World)", "1993", "Irem", machine_gunforce, input_ports_inthunt,
          inthunt_init, rom_inthunt, GAME_PREFERS_16BIT)
REFUSED(&driver_inthunt, kaiteids, "Kaitei Daisensou (Japan)", "1993", "Irem", input_ports_inthunt, GAME_PREFERS_16BIT)
VORN_GAME(&driver_root, nbbatman, "Ninja Baseball Batman (US)", "1993", "Irem America", machine_gunforce,
          input_ports_nbbatman, m92_init, rom_nbbatman, GAME_BROKEN)
REFUSED(&driver_nbbatman, leaguemn, "Yakyuu Kakutou League-Man (Japan)", "1993", "Irem", input_ports_nbbatman,
        GAME_BROKEN)
VORN_GAME(&driver_root, psoldier, "Perfect Soldiers (Japan)", "1993", "Irem", machine_psoldier, input_ports_psoldier,
          psoldier_init, rom_psoldier, GAME_PREFERS_16BIT)

#undef VORN_GAME
#undef REFUSED
