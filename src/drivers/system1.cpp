// Sega System 1 boards: a main Z80 at 4 MHz with an IRQ once a frame and a
// sound Z80 at 4 MHz driving two SN76496, interrupted four times a frame and
// by an NMI with every sound command. Later boards bank the program ROM
// (Choplifter, Heavy Metal, Brain, Monster Land), Choplifter boards scroll
// the background per row and Monster Land boards page their video RAM.
// Game entries, machines, maps, graphics layouts and input ports.
//
// The sets' ROM lists are not known here, so every entry is listed and
// refuses to start with a message; the machines run under test entries.
#include "drivers/system1.h"

#include "boardlogic/system1.h"
#include "boardvideo/system1.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/unknown_roms.h"
#include "soundchips/sn76496.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// The ranges must agree with standard_writemem: program ROM is fixed up to 0xBFFF, and of the
// background collision area written at 0xF000-0xF3FF only 0xF020-0xF03F can be read back. The
// empty entry ends the list, here and in the tables below.
const ReadRange standard_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM}, {0xC000, 0xEFFF, MAP_RAM}, {0xF020, 0xF03F, MAP_RAM}, {0xF800, 0xFBFF, MAP_RAM}, {},
};
// Same as the standard map except that 0x8000-0xBFFF reads through bank 1. It must be paired with
// a port table that has a bank write, because nothing in this map chooses the bank.
const ReadRange banked_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0xBFFF, MAP_BANK1}, {0xC000, 0xEFFF, MAP_RAM},
    {0xF020, 0xF03F, MAP_RAM}, {0xF800, 0xFBFF, MAP_RAM},   {},
};
// Reads of 0xE000-0xEFFF go through a handler, since the same address means a different byte on
// each video page. Plain RAM would return one fixed copy.
const ReadRange wbml_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},  {0x8000, 0xBFFF, MAP_BANK1},           {0xC000, 0xDFFF, MAP_RAM},
    {0xE000, 0xEFFF, wbml_paged_videoram_r}, {0xF020, 0xF03F, MAP_RAM}, {0xF800, 0xFBFF, MAP_RAM}, {},
};

// The optional third and fourth fields name the pointer and size variable bound to a range; the
// video code finds its memory through these. The scroll bytes at 0xEFBD and 0xEFFC lie above the
// foreground range, which ends at 0xEEFF, so they are not tile data.
const WriteRange standard_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCFFF, MAP_RAM_ROM},
    {0xD000, 0xD1FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xD800, 0xDFFF, system1_palette_ram_w, &system1_palette_ram},
    {0xE000, 0xE7FF, system1_backgroundram_w, &system1_backgroundram, &system1_backgroundram_size},
    {0xE800, 0xEEFF, MAP_RAM, &system1_foregroundram, &system1_foregroundram_size},
    {0xEFBD, 0xEFBD, MAP_RAM, &system1_scroll_y},
    {0xEFFC, 0xEFFD, MAP_RAM, &system1_scroll_x},
    {0xF000, 0xF3FF, system1_background_collision_reset_w, &system1_background_collisionram},
    {0xF800, 0xFBFF, system1_sprite_collision_reset_w, &system1_sprite_collisionram},
    {},
};
// Foreground and background swap places compared with the standard map, and both are written
// through handlers. The row scroll range 0xE7C0-0xE7FF lies inside the foreground range
// 0xE000-0xE7FF and is listed ahead of it; keep the narrow range first.
const WriteRange chplft_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCFFF, MAP_RAM_ROM},
    {0xD000, 0xD1FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xD800, 0xDFFF, system1_palette_ram_w, &system1_palette_ram},
    {0xE7C0, 0xE7FF, choplifter_scroll_w, &choplifter_scroll_x_ram},
    {0xE000, 0xE7FF, system1_foregroundram_w, &system1_foregroundram, &system1_foregroundram_size},
    {0xE800, 0xEEFF, system1_backgroundram_w, &system1_backgroundram, &system1_backgroundram_size},
    {0xF000, 0xF3FF, system1_background_collision_reset_w, &system1_background_collisionram},
    {0xF800, 0xFBFF, system1_sprite_collision_reset_w, &system1_sprite_collisionram},
    {},
};
// Palette RAM ends at 0xDDFF, giving 0x600 = 1536 bytes, the same number as this board's colours.
// This map binds no foreground, background or scroll pointer, so the drawing code for this board
// cannot rely on it for them.
const WriteRange wbml_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCFFF, MAP_RAM_ROM},
    {0xD000, 0xD1FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xD800, 0xDDFF, system1_palette_ram_w, &system1_palette_ram},
    {0xE000, 0xEFFF, wbml_paged_videoram_w},
    {0xF000, 0xF3FF, system1_background_collision_reset_w, &system1_background_collisionram},
    {0xF800, 0xFBFF, system1_sprite_collision_reset_w, &system1_sprite_collisionram},
    {},
};

// The numbers in the handler names follow the order of the PORT_START blocks in an input list: 0
// and 1 are the players, 2 is coins and starts, 3 and 4 are switches. Ports 3 and 4 each answer at
// two addresses.
const PortReadRange standard_readport[] = {
    {0x00, 0x00, read_input_port_0_r}, {0x04, 0x04, read_input_port_1_r}, {0x08, 0x08, read_input_port_2_r},
    {0x0C, 0x0C, read_input_port_3_r}, {0x0E, 0x0E, read_input_port_3_r}, {0x0D, 0x0D, read_input_port_4_r},
    {0x10, 0x10, read_input_port_4_r}, {0x15, 0x15, system1_videomode_r}, {0x19, 0x19, system1_videomode_r},
    {},
};
// 0x15 and 0x19 read the bank port here instead of the video mode, and 0x0E is not mapped. The
// Heavy Metal, Choplifter and Monster Land machines share this table, so a change for one reaches
// the other two.
const PortReadRange banked_readport[] = {
    {0x00, 0x00, read_input_port_0_r}, {0x04, 0x04, read_input_port_1_r}, {0x08, 0x08, read_input_port_2_r},
    {0x0C, 0x0C, read_input_port_3_r}, {0x0D, 0x0D, read_input_port_4_r}, {0x10, 0x10, read_input_port_4_r},
    {0x15, 0x15, system1_bank_port_r}, {0x19, 0x19, system1_bank_port_r}, {0x16, 0x16, wbml_bg_bankselect_r},
    {},
};
// Sound command and video mode each answer at two addresses, 0x14/0x18 and 0x15/0x19. The banked
// boards below list only one address of each pair.
const PortWriteRange standard_writeport[] = {
    {0x14, 0x14, system1_sound_command_w}, {0x18, 0x18, system1_sound_command_w},
    {0x15, 0x15, system1_videomode_w},     {0x19, 0x19, system1_videomode_w},
    {},
};
// The bank write takes the place of the video mode write at 0x19, with the sound command next to
// it at 0x18.
const PortWriteRange hvymetal_writeport[] = {
    {0x18, 0x18, system1_sound_command_w}, {0x19, 0x19, hvymetal_bank_w}, {},
};
// The same two jobs as on Heavy Metal, but at 0x14 and 0x15 and with a different bank handler.
const PortWriteRange chplft_writeport[] = {
    {0x14, 0x14, system1_sound_command_w}, {0x15, 0x15, system1_bank_w}, {},
};
// Uses the Heavy Metal addresses with its own bank handler, as the bank bits are decoded per
// board.
const PortWriteRange brain_writeport[] = {
    {0x18, 0x18, system1_sound_command_w}, {0x19, 0x19, brain_bank_w}, {},
};
// 0x16 selects the video page that the 0xE000-0xEFFF handlers of the Monster Land maps work on;
// 0x15 banks the program ROM.
const PortWriteRange wbml_writeport[] = {
    {0x14, 0x14, system1_sound_command_w}, {0x15, 0x15, system1_bank_w}, {0x16, 0x16, wbml_bg_bankselect_w}, {},
};

// The 2 KB of sound RAM shows up twice, at 0x8000 and 0x8800, and both ranges use one handler so
// that they reach the same bytes. The command latch can also be read at two addresses.
const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},           {0x8000, 0x87FF, system1_sound_ram_r}, {0x8800, 0x8FFF, system1_sound_ram_r},
    {0xE000, 0xE000, read_sound_latch1_r}, {0xFFFF, 0xFFFF, read_sound_latch1_r}, {},
};
// Only the first RAM range binds system1_sound_ram; the range at 0x8800 is a second view of it and
// needs no pointer of its own. Each sound chip takes writes at four addresses.
const WriteRange sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, system1_sound_ram_w, &system1_sound_ram},
    {0x8800, 0x8FFF, system1_sound_ram_w},
    {0xA000, 0xA003, SN76496_data_0_w},
    {0xC000, 0xC003, SN76496_data_1_w},
    {},
};

// 8 x 8 tiles of three planes, a third of the region apart.
constexpr GraphicsLayout tile_layout(uint32_t total, uint32_t plane_step) {
    // Fields that are not set below keep the defaults of the type, which a constexpr result needs.
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = total;
    l.planes = 3;
    // Offsets count bits, not bytes. With a step of 131072 the planes begin at bits 0, 131072 and
    // 262144.
    for (uint32_t p = 0; p < 3; p++) l.planeoffset[p] = p * plane_step;
    // The comma makes both assignments the loop body. Pixel (x, y) of tile t in plane p is
    // therefore bit p * plane_step + 64 * t + 8 * y + x.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    // One tile takes 8 rows of 8 bits in each plane, so the next tile starts 64 bits further on.
    l.charincrement = 64;
    return l;
}
// The step must equal total * 64 for the planes to meet without gap or overlap: 2048 * 64 = 131072
// bits, or 16384 bytes a plane and 49152 bytes in all. Plane 2 of tile 1 starts at bit 2 * 131072
// + 64 = 262208, which is byte 32776.
constexpr GraphicsLayout tiles_2048 = tile_layout(2048, 131072);
// Twice the tiles need twice the step: 4096 * 64 = 262144 bits, so the three planes take 98304
// bytes.
constexpr GraphicsLayout tiles_4096 = tile_layout(4096, 262144);
// Tiles use colours from 512 up, in 128 sets of 8 pens, as three planes give 8 values. The last
// one used is 512 + 128 * 8 - 1 = 1535, so a machine needs at least 1536 colours.
const GraphicsDecodeEntry gfxdecode_2048[] = {{static_cast<int>(MEMREGION_GFX1), 0, &tiles_2048, 512, 128}, {}};
// Only the layout differs from the smaller set; the colour range has to stay the same for the
// palette code to serve both.
const GraphicsDecodeEntry gfxdecode_4096[] = {{static_cast<int>(MEMREGION_GFX1), 0, &tiles_4096, 512, 128}, {}};

// Two chips at 2 MHz and 4 MHz, mixed at equal levels. These clocks are separate from
// Variant::sound_clock, so slowing the sound CPU does not lower the pitch of the chips.
const SN76496Config sn76496_interface = {2, {2000000, 4000000}, {50, 50}};

// Holds just what differs between the boards; make_machine supplies the rest. It stores pointers
// to the tables, so these must live as long as the machines do, which the namespace-scope arrays
// above ensure.
struct Variant {
    int32_t main_clock, sound_clock;
    const ReadRange* read;
    const WriteRange* write;
    const PortReadRange* port_read;
    const PortWriteRange* port_write;
    const GraphicsDecodeEntry* gfx;
    // Runs as the machine's init_machine; the boards differ in it, for example in sprite order.
    void (*init)();
    void (*update)(Bitmap*, int32_t);
    // Fills both the colour count and the colour table length, so the two cannot drift apart.
    int32_t colours;
    // First and last visible column, both inclusive: 0 and 255 show 256 columns, 8 and 247 show
    // 240.
    int min_x, max_x;
};

// Merges a variant with the parts all these boards share: the sound CPU's maps, the interrupt
// rates, palette set-up, video start and stop, and the two sound chips. A change here reaches each
// machine built below.
constexpr MachineDescription make_machine(const Variant& v) {
    MachineDescription m;
    // The 1 after the interrupt function is the number of calls per frame. At 4 MHz and 60 frames
    // a second the main CPU gets about 66667 cycles between interrupts.
    m.cpu[0] = CpuSlot{CPU_Z80, v.main_clock, v.read, v.write, v.port_read, v.port_write, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    // The audio flag is combined with the CPU type. Four interrupts a frame make 240 a second,
    // about 16667 cycles apart at 4 MHz. Both port tables are null because this CPU does all its
    // input and output through memory addresses.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, v.sound_clock, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 4, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = v.init;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {v.min_x, v.max_x, 0, 223};
    m.gfxdecodeinfo = v.gfx;
    m.total_colors = v.colours;
    // The table has one entry per colour, and system1_palette_init fills it.
    m.color_table_len = v.colours;
    m.vh_init_palette = system1_palette_init;
    // Needed because the game rewrites palette RAM while it runs, so colours change after
    // start-up.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = system1_video_start;
    m.vh_stop = system1_video_stop;
    m.vh_update = v.update;
    m.sound[0] = SoundSlot{SOUND_SN76496, &sn76496_interface};
    return m;
}

// The baseline from which the other boards are derived. Values are matched to the fields of
// Variant by position, and neighbours such as the two clocks have the same type, so swapping them
// would compile without complaint.
constexpr Variant standard{4000000, 4000000, standard_readmem, standard_writemem, standard_readport,
                           standard_writeport, gfxdecode_2048, system1_machine_init, system1_draw_screen, 2048,
                           0, 255};

// Takes the variant by value, so the callback edits a copy and the baseline stays as it is. Fields
// the callback leaves alone keep the baseline's values, and a change to the baseline passes on to
// the derived boards.
constexpr Variant with(Variant v, auto&& change) {
    change(v);
    return v;
}

// The one machine that the game entries at the end of the file point to. Its screen size and
// visible area match those of the standard board.
MachineDescription machine_system1_unknown_roms = make_unknown_roms_machine(256, 256, {0, 255, 0, 223});

}  // namespace

// Hides 8 columns at each side, leaving 240 of 256.
MachineDescription machine_system1_s_early =
    make_machine(with(standard, [](Variant& v) { v.min_x = 8, v.max_x = 247; }));
MachineDescription machine_system1_s = make_machine(standard);
// Only the CPU clocks change: the main CPU gets about 60833 cycles a frame, and the sound CPU
// 12500 between its four interrupts.
MachineDescription machine_system1_pitfall =
    make_machine(with(standard, [](Variant& v) { v.main_clock = 3650000, v.sound_clock = 3000000; }));
// The read map, port reads and port writes change together, because banking needs all three. The
// write map stays standard, as writes to the ROM area are treated alike with or without a bank.
MachineDescription machine_system1_hvymetal = make_machine(with(standard, [](Variant& v) {
    v.read = banked_readmem, v.port_read = banked_readport, v.port_write = hvymetal_writeport;
    v.gfx = gfxdecode_4096, v.init = system1_machine_init_sprite_order;
}));
// The swapped tile areas of chplft_writemem and the per-row scroll go with choplifter_draw_screen,
// so the write map and the update function have to be changed as a pair.
MachineDescription machine_system1_chplft = make_machine(with(standard, [](Variant& v) {
    v.read = banked_readmem, v.write = chplft_writemem, v.port_read = banked_readport;
    v.port_write = chplft_writeport, v.gfx = gfxdecode_4096, v.init = system1_machine_init_sprite_order;
    v.update = choplifter_draw_screen;
}));
// Banks its ROM but keeps the standard port reads, so 0x15 and 0x19 still read the video mode. It
// also keeps the 2048-tile layout and the plain machine init.
MachineDescription machine_system1_brain = make_machine(with(standard, [](Variant& v) {
    v.read = banked_readmem, v.port_write = brain_writeport;
}));
// Replaces all the maps as well as init and drawing, since paged video RAM touches each of them.
// The 1536 colours are exactly enough for the tiles, whose last colour is 1535.
MachineDescription machine_system1_wbml = make_machine(with(standard, [](Variant& v) {
    v.read = wbml_readmem, v.write = wbml_writemem, v.port_read = banked_readport, v.port_write = wbml_writeport;
    v.gfx = gfxdecode_4096, v.init = wbml_machine_init, v.update = wbml_draw_screen, v.colours = 1536;
}));

// ---------------------------------------------------------------------------
// Input ports (active low)

using namespace port_templates;

namespace {
// Zero, so combining it with an input type changes nothing: player 1 is the case without a flag.
constexpr uint32_t P1 = 0;
constexpr uint32_t P2 = IPF_PLAYER2;
constexpr uint32_t UNK = IPT_UNKNOWN;
constexpr uint32_t B1 = IPT_BUTTON1, B2 = IPT_BUTTON2, B3 = IPT_BUTTON3;
constexpr uint32_t DN = IPT_JOYSTICK_DOWN, UP = IPT_JOYSTICK_UP, RT = IPT_JOYSTICK_RIGHT, LT = IPT_JOYSTICK_LEFT;

// An active-low bit; the player flag is left off unknown bits.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type, uint32_t player, uint32_t flags = 0) {
    // The default equals the mask, so an idle input reads as 1 and a press pulls it to 0. An
    // unknown bit drops the extra flags along with the player flag.
    return bit(mask, mask, type == UNK ? UNK : type | player | flags);
}
}  // namespace

// A player port, bits 0-7 in order.
#define S1_PLAYER(pl, t1, t2, t4, t8, t10, t20, t40, t80, fl)                                                   \
    PORT_START, lo(0x01, t1, pl), lo(0x02, t2, pl), lo(0x04, t4, pl), lo(0x08, t8, pl), lo(0x10, t10, pl, fl), \
        lo(0x20, t20, pl, fl), lo(0x40, t40, pl, fl), lo(0x80, t80, pl, fl)
// Builds input ports 0 and 1 with the same layout. Right and left are fixed at bits 6 and 7, and
// fl reaches only bits 4 to 7, where the directions are.
#define S1_PLAYERS(t1, t2, t4, t8, t10, t20, fl) \
    S1_PLAYER(P1, t1, t2, t4, t8, t10, t20, RT, LT, fl), S1_PLAYER(P2, t1, t2, t4, t8, t10, t20, RT, LT, fl)
// Button 2 sits on bit 1 and button 1 on bit 2.
#define S1_STD_PLAYERS S1_PLAYERS(UNK, B2, B1, UNK, DN, UP, 0)
// The two buttons trade bits compared with S1_STD_PLAYERS; choosing the wrong macro swaps the
// player's buttons.
#define S1_B1B2_PLAYERS S1_PLAYERS(UNK, B1, B2, UNK, DN, UP, 0)
// Has no up or down: bits 4 and 5 are unknown.
#define S1_WBOY_PLAYERS S1_PLAYERS(UNK, B1, B2, UNK, UNK, UNK, 0)
// Must come third in a list, because it is read as input port 2. Service Mode is an ordinary
// active-low bit that is also given the F2 key.
#define S1_SYSTEM                                                                                              \
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2),                                        \
        bit(0x04, 0x04, IPT_SERVICE, "Service Mode"), keys(KEYCODE_F2), bit(0x08, 0x08, IPT_COIN3),            \
        bit(0x10, 0x10, IPT_START1), bit(0x20, 0x20, IPT_START2), bit(0x40, 0x40, UNK), bit(0x80, 0x80, UNK)
// Describes one 4-bit coin switch, moved up by s bits. For Coin B, s is 4, so "2 Coins/1 Credit"
// is 9 << 4 = 0x90. The default is the full mask, one coin for one credit; the value 0 has no
// choice.
#define S1_COIN(name, mask, s)                                                                                 \
    label(mask, mask, name), choice(7 << s, "4 Coins/1 Credit"), choice(8 << s, "3 Coins/1 Credit"),           \
        choice(9 << s, "2 Coins/1 Credit"), choice(5 << s, "2 Coins/1 Credit 5/3 6/4"),                        \
        choice(4 << s, "2 Coins/1 Credit 4/3"), choice(0x0F << s, "1 Coin/1 Credit"),                          \
        choice(3 << s, "1 Coin/1 Credit 5/6"), choice(2 << s, "1 Coin/1 Credit 4/5"),                          \
        choice(1 << s, "1 Coin/1 Credit 2/3"), choice(6 << s, "2 Coins/3 Credits"),                            \
        choice(0x0E << s, "1 Coin/2 Credits"), choice(0x0D << s, "1 Coin/3 Credits"),                          \
        choice(0x0C << s, "1 Coin/4 Credits"), choice(0x0B << s, "1 Coin/5 Credits"),                          \
        choice(0x0A << s, "1 Coin/6 Credits")
// Coin A takes the low half of the byte and Coin B the high half, so the two together fill one
// port.
#define S1_COINAGE S1_COIN("Coin A", 0x0F, 0), S1_COIN("Coin B", 0xF0, 4)
// Lays out ports 0 to 3 and then opens port 4 without filling it, so the switches must follow
// directly. The players argument may expand to a list with commas, because it is not handed on to
// another macro.
#define S1_HEAD(players) players, S1_SYSTEM, PORT_START, S1_COINAGE, PORT_START
// Off is the set bit and On the clear one. The default must therefore be either the mask itself or
// 0.
#define OFF_ON(name, mask, def) label(mask, def, name), choice(mask, "Off"), choice(0, "On")
// Defaults to the set bit, the state of an open switch on an active-low port.
#define UNKNOWN_SW(mask) OFF_ON("Unknown", mask, mask)
#define CABINET label(0x01, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x01, "Cocktail")
#define DEMO_SOUNDS OFF_ON("Demo Sounds", 0x02, 0x00)
// The mask value means 3 lives and is the default; a, b and c are the other settings of the same
// two bits, already in position.
#define LIVES_345I(mask, a, b, c) \
    label(mask, mask, "Lives"), choice(mask, "3"), choice(a, "4"), choice(b, "5"), choice(c, "Infinite")
#define LIVES_6 LIVES_345I(0x06, 0x04, 0x02, 0x00)
#define LIVES_C LIVES_345I(0x0C, 0x08, 0x04, 0x00)
#define DIFF4                                                                                                   \
    label(0xC0, 0xC0, "Difficulty"), choice(0xC0, "Easy"), choice(0x80, "Medium"), choice(0x40, "Hard"),       \
        choice(0x00, "Hardest")
#define DIFF2(mask) label(mask, mask, "Difficulty"), choice(mask, "Easy"), choice(0x00, "Hard")
// Here the clear bit means Yes and is the default. Lists whose switch works the other way round
// write it out instead.
#define CONTINUE(mask) label(mask, 0x00, "Allow Continue"), choice(mask, "No"), choice(0x00, "Yes")
// A full coin port for lists that have the game switches on port 3 and the coins on port 4, the
// reverse of S1_HEAD.
#define S1_CHPLFT_COINAGE_PORTS PORT_START, S1_COINAGE

// Bit 3 chooses between two bonus lives and one: 0x30 is "20000 50000" and 0x38 is "20000" alone.
// The default is 0x30, not the full mask. The masks 0x01, 0x06, 0x38 and 0xC0 fill the byte
// without overlap.
const InputPortTemplate input_ports_starjack[] = {
    S1_HEAD(S1_STD_PLAYERS), CABINET, LIVES_6,
    label(0x38, 0x30, "Bonus Life"), choice(0x30, "20000 50000"), choice(0x20, "30000 70000"),
    choice(0x10, "40000 90000"), choice(0x00, "50000 110000"), choice(0x38, "20000"), choice(0x28, "30000"),
    choice(0x18, "40000"), choice(0x08, "50000"), DIFF4, LIST_END,
};

namespace {
// Bit 3 is the Ship switch in this set, which leaves only bits 4 and 5 for the bonus life.
const InputPortTemplate input_ports_starjacs[] = {
    S1_HEAD(S1_STD_PLAYERS), CABINET, LIVES_6,
    label(0x08, 0x08, "Ship"), choice(0x08, "Single"), choice(0x00, "Multi"),
    label(0x30, 0x30, "Bonus Life"), choice(0x30, "30000 70000"), choice(0x20, "40000 90000"),
    choice(0x10, "50000 110000"), choice(0x00, "60000 130000"), DIFF4, LIST_END,
};
// With the default settings the port reads 0x7E: Cabinet and Allow Continue are the two bits that
// start at 0.
const InputPortTemplate input_ports_regulus[] = {
    S1_HEAD(S1_STD_PLAYERS), CABINET, UNKNOWN_SW(0x02), LIVES_C, UNKNOWN_SW(0x10), UNKNOWN_SW(0x20), DIFF2(0x40),
    CONTINUE(0x80), LIST_END,
};
// The bonus score rises by 10000 for each step of 0x08 downwards, from 0x38 for 10000 to 0x08 for
// 70000; 0x00 turns it off. Only one button is wired, on bit 2.
const InputPortTemplate input_ports_upndown[] = {
    S1_HEAD(S1_PLAYERS(UNK, UNK, B1, UNK, DN, UP, 0)), CABINET, LIVES_6,
    label(0x38, 0x38, "Bonus Life"), choice(0x38, "10000"), choice(0x30, "20000"), choice(0x28, "30000"),
    choice(0x20, "40000"), choice(0x18, "50000"), choice(0x10, "60000"), choice(0x08, "70000"),
    choice(0x00, "None"), DIFF4, LIST_END,
};
const InputPortTemplate input_ports_mrviking[] = {
    S1_HEAD(S1_B1B2_PLAYERS), CABINET, UNKNOWN_SW(0x02), LIVES_C,
    label(0x30, 0x30, "Bonus Life"), choice(0x30, "10000 30000 60000"), choice(0x20, "20000 40000 70000"),
    choice(0x10, "30000 60000 90000"), choice(0x00, "40000 70000 100000"), UNKNOWN_SW(0x40), DIFF2(0x80), LIST_END,
};
// The four-way flag lands on bits 4 to 7, so it limits the stick directions and leaves the buttons
// alone.
const InputPortTemplate input_ports_swat[] = {
    S1_HEAD(S1_PLAYERS(UNK, B2, B1, UNK, DN, UP, IPF_FOUR_WAY)), CABINET, LIVES_6,
    label(0x38, 0x38, "Bonus Life"), choice(0x38, "30000"), choice(0x30, "40000"), choice(0x28, "50000"),
    choice(0x20, "60000"), choice(0x18, "70000"), choice(0x10, "80000"), choice(0x08, "90000"),
    choice(0x00, "None"), UNKNOWN_SW(0x40), UNKNOWN_SW(0x80), LIST_END,
};
const InputPortTemplate input_ports_flicky[] = {
    S1_HEAD(S1_PLAYERS(UNK, UNK, B1, UNK, UNK, UNK, 0)), CABINET, UNKNOWN_SW(0x02), LIVES_C,
    label(0x30, 0x30, "Bonus Life"), choice(0x30, "30000 80000 160000"), choice(0x20, "30000 100000 200000"),
    choice(0x10, "40000 120000 240000"), choice(0x00, "40000 140000 280000"),
    label(0xC0, 0xC0, "Difficulty?"), choice(0xC0, "Easy?"), choice(0x80, "Medium?"), choice(0x40, "Hard?"),
    choice(0x00, "Hardest?"), LIST_END,
};
const InputPortTemplate input_ports_bullfgtj[] = {
    S1_HEAD(S1_STD_PLAYERS), CABINET, DEMO_SOUNDS, LIVES_C,
    label(0x30, 0x30, "Bonus Life"), choice(0x30, "30000"), choice(0x20, "50000"), choice(0x10, "70000"),
    choice(0x00, "None"), UNKNOWN_SW(0x40), UNKNOWN_SW(0x80), LIST_END,
};
// Covers bits 5 to 7 and also ends the list, so nothing may follow it.
#define PITFALL_TAIL                                                                                            \
    CONTINUE(0x20), label(0x40, 0x40, "Time"), choice(0x00, "2 Minutes"), choice(0x40, "3 Minutes"),           \
        UNKNOWN_SW(0x80), LIST_END
const InputPortTemplate input_ports_pitfall2[] = {
    S1_HEAD(S1_STD_PLAYERS), CABINET, DEMO_SOUNDS, LIVES_C,
    label(0x10, 0x10, "Bonus Life"), choice(0x10, "20000 50000"), choice(0x00, "30000 70000"), PITFALL_TAIL,
};
// Lives are on bits 1 and 2 here, so there is no Demo Sounds switch, and bits 3 and 4 choose the
// starting stage.
const InputPortTemplate input_ports_pitfallu[] = {
    S1_HEAD(S1_STD_PLAYERS), CABINET, LIVES_6,
    label(0x18, 0x18, "Starting Stage"), choice(0x18, "1"), choice(0x10, "2"), choice(0x08, "3"), choice(0x00, "4"),
    PITFALL_TAIL,
};
#undef PITFALL_TAIL
// The only player layout here with a third button, placed on bit 0.
const InputPortTemplate input_ports_seganinj[] = {
    S1_HEAD(S1_PLAYERS(B3, B2, B1, UNK, DN, UP, 0)), CABINET, DEMO_SOUNDS, LIVES_C,
    label(0x10, 0x10, "Bonus Life"), choice(0x10, "20k 70k 120k 170k"), choice(0x00, "60k 100k 160k 200k"),
    CONTINUE(0x20), DIFF2(0x40), UNKNOWN_SW(0x80), LIST_END,
};
const InputPortTemplate input_ports_imsorry[] = {
    S1_HEAD(S1_STD_PLAYERS), CABINET, DEMO_SOUNDS, LIVES_C,
    label(0x30, 0x30, "Bonus Life"), choice(0x30, "30000"), choice(0x20, "40000"), choice(0x10, "50000"),
    choice(0x00, "None"), UNKNOWN_SW(0x40), UNKNOWN_SW(0x80), LIST_END,
};
// Demo Sounds works the other way round, with the set bit meaning On, so DEMO_SOUNDS cannot be
// used. The lives values are not in order either: 0x08 is 2 and 0x0C, the default, is 3.
const InputPortTemplate input_ports_teddybb[] = {
    S1_HEAD(S1_B1B2_PLAYERS), CABINET,
    label(0x02, 0x02, "Demo Sounds"), choice(0x00, "Off"), choice(0x02, "On"),
    label(0x0C, 0x0C, "Lives"), choice(0x08, "2"), choice(0x0C, "3"), choice(0x04, "4"), choice(0x00, "Infinite"),
    label(0x30, 0x30, "Bonus Life"), choice(0x30, "100k 400k"), choice(0x20, "200k 600k"),
    choice(0x10, "400k 800k"), choice(0x00, "600k"), DIFF2(0x40), UNKNOWN_SW(0x80), LIST_END,
};
const InputPortTemplate input_ports_hvymetal[] = {
    S1_HEAD(S1_B1B2_PLAYERS), CABINET, DEMO_SOUNDS, LIVES_C,
    label(0x30, 0x30, "Bonus Life"), choice(0x30, "50000 100000"), choice(0x20, "60000 120000"),
    choice(0x10, "70000 150000"), choice(0x00, "100000"), DIFF2(0x40), CONTINUE(0x80), LIST_END,
};
const InputPortTemplate input_ports_myhero[] = {
    S1_HEAD(S1_B1B2_PLAYERS), CABINET, DEMO_SOUNDS, LIVES_C,
    label(0x30, 0x30, "Bonus Life"), choice(0x30, "30000"), choice(0x20, "50000"), choice(0x10, "70000"),
    choice(0x00, "90000"), DIFF2(0x40), UNKNOWN_SW(0x80), LIST_END,
};
}  // namespace

// Game switches come before the coin port, so S1_HEAD does not fit. With the defaults port 3 reads
// 0x9C, as Bonus Life and Difficulty both start at 0.
const InputPortTemplate input_ports_chplft[] = {
    S1_STD_PLAYERS, S1_SYSTEM, PORT_START, CABINET, DEMO_SOUNDS,
    label(0x0C, 0x0C, "Lives"), choice(0x08, "2"), choice(0x0C, "3"), choice(0x04, "4"), choice(0x00, "Infinite"),
    UNKNOWN_SW(0x10), label(0x20, 0x00, "Bonus Life"), choice(0x00, "20000 70000"), choice(0x20, "50000 100000"),
    label(0x40, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x40, "Hard"), UNKNOWN_SW(0x80),
    S1_CHPLFT_COINAGE_PORTS, LIST_END,
};

namespace {
const InputPortTemplate input_ports_4dwarrio[] = {
    S1_HEAD(S1_STD_PLAYERS), CABINET, LIVES_6,
    label(0x38, 0x38, "Bonus Life"), choice(0x38, "30000"), choice(0x30, "40000"), choice(0x28, "50000"),
    choice(0x20, "60000"), choice(0x18, "70000"), choice(0x10, "80000"), choice(0x08, "90000"),
    choice(0x00, "None"), DIFF2(0x40), UNKNOWN_SW(0x80), LIST_END,
};
const InputPortTemplate input_ports_brain[] = {
    S1_HEAD(S1_STD_PLAYERS), CABINET, DEMO_SOUNDS, LIVES_C, UNKNOWN_SW(0x10), UNKNOWN_SW(0x20), UNKNOWN_SW(0x40),
    UNKNOWN_SW(0x80), LIST_END,
};
// Fills bits 0 to 6 and leaves 0x80 to the list that uses it. Allow Continue is written out
// because the set bit means Yes here, the opposite of CONTINUE.
#define WBOY_DIPS                                                                                               \
    CABINET, DEMO_SOUNDS, LIVES_C, label(0x10, 0x00, "Bonus Life"), choice(0x10, "30k 100k 170k 240k"),        \
        choice(0x00, "30k 120k 210k 300k"), label(0x20, 0x20, "Allow Continue"), choice(0x00, "No"),           \
        choice(0x20, "Yes"), DIFF2(0x40)
const InputPortTemplate input_ports_wboy[] = {S1_HEAD(S1_WBOY_PLAYERS), WBOY_DIPS, UNKNOWN_SW(0x80), LIST_END};
// Player 1 is spelled out bit by bit because bit 0 idles at 0 instead of 1, which the player
// macros cannot express. Bit 7 of the switches, unknown in the list above, sets the energy
// consumption.
const InputPortTemplate input_ports_wbdeluxe[] = {
    PORT_START, bit(0x01, 0x00, UNK), lo(0x02, B1, P1), lo(0x04, B2, P1), lo(0x08, UNK, P1), lo(0x10, UNK, P1),
    lo(0x20, UNK, P1), lo(0x40, RT, P1), lo(0x80, LT, P1),
    S1_PLAYER(P2, UNK, B1, B2, UNK, UNK, UNK, RT, LT, 0), S1_SYSTEM, PORT_START, S1_COINAGE, PORT_START,
    WBOY_DIPS, label(0x80, 0x00, "Energy Consumption"), choice(0x00, "Slow"), choice(0x80, "Fast"), LIST_END,
};
#undef WBOY_DIPS
}  // namespace

namespace {
// Port 4 has a single 3-bit coin setting for both slots instead of two halves, and shares its byte
// with Allow Continue and the game mode. With the defaults port 3 reads 0xBE and port 4 reads
// 0xFF.
const InputPortTemplate input_ports_wboyu[] = {
    S1_WBOY_PLAYERS, S1_SYSTEM, PORT_START, CABINET,
    label(0x06, 0x06, "Lives"), choice(0x00, "2"), choice(0x06, "3"), choice(0x04, "4"), choice(0x02, "5"),
    UNKNOWN_SW(0x08), UNKNOWN_SW(0x10), UNKNOWN_SW(0x20), OFF_ON("Demo Sounds", 0x40, 0x00), UNKNOWN_SW(0x80),
    PORT_START,
    label(0x07, 0x07, "Coinage"), choice(0x04, "4 Coins/1 Credit"), choice(0x05, "3 Coins/1 Credit"),
    choice(0x00, "4 Coins/2 Credits"), choice(0x06, "2 Coins/1 Credit"), choice(0x01, "3 Coins/2 Credits"),
    choice(0x02, "2 Coins/2 Credits"), choice(0x07, "1 Coin/1 Credit"), choice(0x03, "1 Coin/2 Credits"),
    UNKNOWN_SW(0x08), label(0x10, 0x10, "Allow Continue"), choice(0x00, "No"), choice(0x10, "Yes"),
    UNKNOWN_SW(0x20),
    label(0xC0, 0xC0, "Mode"), choice(0xC0, "Normal Game"), choice(0x80, "Free Play"), choice(0x40, "Test Mode"),
    choice(0x00, "Endless Game"), LIST_END,
};
}  // namespace

// The dial is an 8-bit count turning the other way.
#define S1_DIAL(pl) \
    PORT_START, bit(0xFF, 0x00, IPT_DIAL | IPF_REVERSE_DIRECTION | (pl)), \
        InputPortTemplate{0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(60) | ipf_key_step(15), nullptr}
// The dials take all of ports 0 and 1, so both players' buttons move to the top bits of port 2,
// beside the coins and starts. Service Mode is a switch on port 3 here, not a bit of the coin
// port.
const InputPortTemplate input_ports_blockgal[] = {
    S1_DIAL(P1), S1_DIAL(P2),
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_COIN4), bit(0x10, 0x10, IPT_START1), bit(0x20, 0x20, IPT_START2),
    bit(0x40, 0x40, IPT_BUTTON1), bit(0x80, 0x80, IPT_BUTTON1 | P2),
    PORT_START, UNKNOWN_SW(0x01), UNKNOWN_SW(0x02), UNKNOWN_SW(0x04), UNKNOWN_SW(0x08), UNKNOWN_SW(0x10),
    UNKNOWN_SW(0x20), UNKNOWN_SW(0x40), OFF_ON("Service Mode", 0x80, 0x80),
    PORT_START, UNKNOWN_SW(0x01), UNKNOWN_SW(0x02), UNKNOWN_SW(0x04), UNKNOWN_SW(0x08), UNKNOWN_SW(0x10),
    UNKNOWN_SW(0x20), UNKNOWN_SW(0x40), UNKNOWN_SW(0x80), LIST_END,
};
#undef S1_DIAL

namespace {
// The lives setting offers 1 to 4, with 0x00 giving a single life where most lists here have the
// infinite setting.
const InputPortTemplate input_ports_tokisens[] = {
    S1_STD_PLAYERS, S1_SYSTEM, PORT_START, CABINET, DEMO_SOUNDS,
    label(0x0C, 0x0C, "Lives"), choice(0x00, "1"), choice(0x08, "2"), choice(0x0C, "3"), choice(0x04, "4"),
    UNKNOWN_SW(0x10), UNKNOWN_SW(0x20), UNKNOWN_SW(0x40), UNKNOWN_SW(0x80), S1_CHPLFT_COINAGE_PORTS, LIST_END,
};
}  // namespace

// Lives has three choices for its two bits; 0x00 is not offered. The default 0x0C means 4 lives,
// not 3 as in the other lists. Test Mode is marked as available only with cheats.
const InputPortTemplate input_ports_wbml[] = {
    S1_STD_PLAYERS, S1_SYSTEM, PORT_START, CABINET,
    label(0x02, 0x02, "Demo Sounds"), choice(0x00, "Off"), choice(0x02, "On"),
    label(0x0C, 0x0C, "Lives"), choice(0x04, "3"), choice(0x0C, "4"), choice(0x08, "5"),
    label(0x10, 0x10, "Bonus Life"), choice(0x10, "30000 100000 200000"), choice(0x00, "50000 150000 250000"),
    DIFF2(0x20), label(0x40, 0x40, "Test Mode", IPF_CHEAT_ONLY), choice(0x40, "Off"), choice(0x00, "On"),
    UNKNOWN_SW(0x80), S1_CHPLFT_COINAGE_PORTS, LIST_END,
};

// Lets code elsewhere walk over the lists, including those in unnamed namespaces that cannot be
// named from outside. A null pointer ends it, so a new list has to be added before that.
const InputPortTemplate* const system1_input_lists[] = {
    input_ports_starjack, input_ports_starjacs, input_ports_regulus,  input_ports_upndown,  input_ports_mrviking,
    input_ports_swat,     input_ports_flicky,   input_ports_bullfgtj, input_ports_pitfall2, input_ports_pitfallu,
    input_ports_seganinj, input_ports_imsorry,  input_ports_teddybb,  input_ports_hvymetal, input_ports_myhero,
    input_ports_chplft,   input_ports_4dwarrio, input_ports_brain,    input_ports_wboy,     input_ports_wboyu,
    input_ports_wbdeluxe, input_ports_blockgal, input_ports_tokisens, input_ports_wbml,     nullptr,
};

#undef S1_PLAYER
#undef S1_PLAYERS
#undef S1_STD_PLAYERS
#undef S1_B1B2_PLAYERS
#undef S1_WBOY_PLAYERS
#undef S1_SYSTEM
#undef S1_COIN
#undef S1_COINAGE
#undef S1_HEAD
#undef OFF_ON
#undef UNKNOWN_SW
#undef CABINET
#undef DEMO_SOUNDS
#undef LIVES_345I
#undef LIVES_6
#undef LIVES_C
#undef DIFF4
#undef DIFF2
#undef CONTINUE
#undef S1_CHPLFT_COINAGE_PORTS

// ---------------------------------------------------------------------------
// Game entries: every set refuses to start, its ROM list not being known.

namespace {
// Left and right both swap the axes and differ only in which axis is flipped; the upright games
// below pass neither.
constexpr uint32_t LEFT = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y;
constexpr uint32_t RIGHT = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X;
// Combined with the orientation in an entry's flags, as in LEFT | NW.
constexpr uint32_t NW = GAME_BROKEN;
}  // namespace

// The name makes both the variable and the text, so 4dwarrio works although it starts with a
// digit: it becomes driver_4dwarrio and "4dwarrio". The extern keyword gives the const object
// outside linkage. Parentheses keep combined flags together before the cocktail flag is added.
#define VORN_GAME(parent, name, desc, year, maker, ports, flags)                                                  \
    extern const GameEntry driver_##name = {"system1", parent, #name, desc, year, maker,                      \
                                            &machine_system1_unknown_roms, input_ports_##ports, nullptr, nullptr, \
                                            (flags) | GAME_NO_COCKTAIL_FLIP};
// The same entry with an init function in place of the first null pointer; keep the two macros in
// step when GameEntry changes.
#define VORN_INIT_GAME(parent, name, desc, year, maker, ports, flags, init)                                       \
    extern const GameEntry driver_##name = {"system1", parent, #name, desc, year, maker,                      \
                                            &machine_system1_unknown_roms, input_ports_##ports, init, nullptr,    \
                                            (flags) | GAME_NO_COCKTAIL_FLIP};

// Lines have no semicolon because the macro supplies it. Parents stand before their clones, and
// the ports argument need not match the name: gardia uses the wboy list, and shtngmst, dakkochn
// and ufosensi use the chplft list.
VORN_GAME(&driver_root, starjack, "Star Jacker (Sega)", "1983", "Sega", starjack, LEFT)
VORN_GAME(&driver_starjack, starjacs, "Star Jacker (Stern)", "1983", "Stern", starjacs, LEFT)
VORN_GAME(&driver_root, regulus, "Regulus", "1983", "Sega", regulus, LEFT | NW)
VORN_GAME(&driver_regulus, regulusu, "Regulus (not encrypted)", "1983", "Sega", regulus, LEFT)
VORN_GAME(&driver_root, upndown, "Up'n Down", "1983", "Sega", upndown, LEFT)
VORN_GAME(&driver_root, mrviking, "Mister Viking", "1984", "Sega", mrviking, LEFT)
VORN_GAME(&driver_mrviking, mrvikinj, "Mister Viking (Japan)", "1984", "Sega", mrviking, LEFT)
VORN_GAME(&driver_root, swat, "SWAT", "1984", "Coreland / Sega", swat, LEFT)
VORN_GAME(&driver_root, flicky, "Flicky (set 1)", "1984", "Sega", flicky, 0)
VORN_GAME(&driver_flicky, flicky2, "Flicky (set 2)", "1984", "Sega", flicky, 0)
VORN_GAME(&driver_root, bullfgtj, "The Tougyuu (Japan)", "1984", "Sega / Coreland", bullfgtj, 0)
VORN_GAME(&driver_root, pitfall2, "Pitfall II", "1985", "Sega", pitfall2, NW)
VORN_GAME(&driver_pitfall2, pitfallu, "Pitfall II (not encrypted)", "1985", "Sega", pitfallu, 0)
VORN_GAME(&driver_root, seganinj, "Sega Ninja", "1985", "Sega", seganinj, NW)
VORN_GAME(&driver_seganinj, seganinu, "Sega Ninja (not encrypted)", "1985", "Sega", seganinj, 0)
VORN_GAME(&driver_seganinj, nprinces, "Ninja Princess", "1985", "Sega", seganinj, NW)
VORN_GAME(&driver_seganinj, nprincsu, "Ninja Princess (not encrypted)", "1985", "Sega", seganinj, 0)
VORN_GAME(&driver_seganinj, nprincsb, "Ninja Princess (bootleg?)", "1985", "bootleg?", seganinj, 0)
VORN_GAME(&driver_root, imsorry, "I'm Sorry (US)", "1985", "Coreland / Sega", imsorry, 0)
VORN_GAME(&driver_imsorry, imsorryj, "I'm Sorry (Japan)", "1985", "Coreland / Sega", imsorry, 0)
VORN_GAME(&driver_root, teddybb, "TeddyBoy Blues", "1985", "Sega", teddybb, 0)
VORN_GAME(&driver_root, hvymetal, "Heavy Metal", "1985", "Sega", hvymetal, 0)
VORN_GAME(&driver_root, myhero, "My Hero (US)", "1985", "Sega", myhero, 0)
VORN_GAME(&driver_myhero, myheroj, "Seishun Scandal (Japan)", "1985", "Coreland / Sega", myhero, 0)
VORN_GAME(&driver_myhero, myherok, "My Hero (Korea)", "1985", "Coreland / Sega", myhero, 0)
VORN_GAME(&driver_root, shtngmst, "Shooting Master", "1985", "Sega", chplft, NW)
VORN_GAME(&driver_root, chplft, "Choplifter", "1985", "Sega", chplft, NW)
VORN_GAME(&driver_chplft, chplftb, "Choplifter (alternate)", "1985", "Sega", chplft, 0)
VORN_GAME(&driver_chplft, chplftbl, "Choplifter (bootleg)", "1985", "bootleg", chplft, 0)
VORN_GAME(&driver_root, 4dwarrio, "4-D Warriors", "1985", "Coreland / Sega", 4dwarrio, 0)
VORN_GAME(&driver_root, brain, "Brain", "1986", "Coreland / Sega", brain, 0)
VORN_GAME(&driver_root, wboy, "Wonder Boy (set 1)", "1986", "Sega (Escape license)", wboy, NW)
VORN_GAME(&driver_wboy, wboy2, "Wonder Boy (set 2)", "1986", "Sega (Escape license)", wboy, 0)
VORN_GAME(&driver_wboy, wboy3, "Wonder Boy (set 3)", "????", "<unknown>", wboy, NW)
VORN_GAME(&driver_wboy, wboy4, "Wonder Boy (set 4)", "1986", "Sega (Escape license)", wboy, NW)
VORN_GAME(&driver_wboy, wboyu, "Wonder Boy (not encrypted)", "1986", "Sega (Escape license)", wboyu, 0)
VORN_GAME(&driver_wboy, wboy4u, "Wonder Boy (set 4 not encrypted)", "1986", "Sega (Escape license)", wboy, 0)
VORN_GAME(&driver_wboy, wbdeluxe, "Wonder Boy Deluxe", "1986", "Sega (Escape license)", wbdeluxe, 0)
VORN_GAME(&driver_root, gardia, "Gardia", "1986", "Sega / Coreland", wboy, LEFT | NW)
VORN_GAME(&driver_gardia, gardiab, "Gardia (bootleg)", "1986", "bootleg", wboy, LEFT | NW)
VORN_GAME(&driver_root, blockgal, "Block Gal", "1987", "Sega / Vic Tokai", blockgal, RIGHT | NW)
VORN_INIT_GAME(&driver_blockgal, blckgalb, "Block Gal (bootleg)", "1987", "bootleg", blockgal, RIGHT | NW,
               system1_opcodes_high_half_init)
VORN_GAME(&driver_root, tokisens, "Toki no Senshi - Chrono Soldier", "1987", "Sega", tokisens, RIGHT)
VORN_INIT_GAME(&driver_root, wbml, "Wonder Boy in Monster Land", "1987", "bootleg", wbml, 0,
               system1_opcodes_high_half_init)
VORN_GAME(&driver_wbml, wbmlj, "Wonder Boy in Monster Land (Japan set 1)", "1987", "Sega / Westone", wbml, NW)
VORN_GAME(&driver_wbml, wbmlj2, "Wonder Boy in Monster Land (Japan set 2)", "1987", "Sega / Westone", wbml, NW)
VORN_INIT_GAME(&driver_wbml, wbmlju, "Wonder Boy in Monster Land (Japan not encrypted)", "1987", "Sega / Westone",
               wbml, 0, system1_opcodes_high_half_init)
VORN_GAME(&driver_root, dakkochn, "DakkoChan Jansoh", "1987", "Sega", chplft, NW)
VORN_GAME(&driver_root, ufosensi, "Ufo Senshi Yohko Chan", "1988", "Sega", chplft, NW)

#undef VORN_GAME
#undef VORN_INIT_GAME
