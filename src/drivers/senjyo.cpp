// The Senjyo and Star Force board: a main Z80 at 4 MHz whose first ten frames
// after a reset raise no interrupt, and a sound Z80 at 2 MHz with three
// SN76496s, a PIO that takes the main CPU's command at its port A and a CTC
// whose channel 2 pitches the Tone channel. Game entries, machine, maps,
// graphics layouts, ROM lists and input ports. No names or checksums are
// known for the files: each is named <game>.<region>.<n> and checked by its
// length.
#include "drivers/senjyo.h"

#include "boardlogic/z80fmly.h"
#include "boardsound/senjyo.h"
#include "boardvideo/senjyo.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/sn76496.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

// Describes one two-Z80 board and the five games that run on it. make_senjyo joins the memory
// maps, graphics layouts, interrupt function and sound settings into machine_senjyo, which all
// five entries share. A game differs by its input list, its ROM list and an init function that
// sets two flags for the video code. Sound commands leave the main CPU at D004 and reach the sound
// CPU through the PIO. The counter below is loaded by machine init and run down by the frame
// interrupt.
int32_t senjyo_irq_delay = 0;

// Installed as init_machine, so the count starts afresh with the machine. With 10 loaded, calls 1
// to 10 of senjyo_vblank_interrupt bring it down to 0 and call 11 is the first to return an
// interrupt.
void senjyo_machine_init() { senjyo_irq_delay = 10; }

// Called once a frame through the main CPU's slot. The zero test comes before the decrement, so
// the counter rests at 0 and cannot go negative; from then on each call asks for an IRQ until
// machine init reloads it.
int32_t senjyo_vblank_interrupt() {
    if (senjyo_irq_delay == 0) return interrupt_gen_irq();
    senjyo_irq_delay--;
    return interrupt_gen_none();
}

// Each of the three game inits writes both flags, even the one it clears, so a value left by a
// game run earlier in the same process does not carry over.
void senjyo_game_init() {
    senjyo_is_senjyo = 1;
    senjyo_bg2_follows_bg1 = 0;
}

// Shared by the starforc, megaforc and baluba entries. A change made here for one of them reaches
// the other two.
void starforc_game_init() {
    senjyo_is_senjyo = 0;
    senjyo_bg2_follows_bg1 = 1;
}

// Differs from starforc_game_init in the second flag alone: here the second background does not
// take its scroll from the first.
void starfore_game_init() {
    senjyo_is_senjyo = 0;
    senjyo_bg2_follows_bg1 = 0;
}

namespace {

// The video RAMs read back as plain memory, because only writes to them need a handler. The input
// ports run 0, 1, 2 at D000 to D002 and then 3, 4 at D004 and D005, with D003 left out, so port
// numbers and addresses part after the third. The empty entry ends the list.
const ReadRange senjyo_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8FFF, MAP_RAM},
    {0x9000, 0x987F, MAP_RAM},
    {0x9C00, 0x9D8F, MAP_RAM},
    {0x9E00, 0x9E3F, MAP_RAM},
    {0xA000, 0xA37F, MAP_RAM},
    {0xA800, 0xAAFF, MAP_RAM},
    {0xB000, 0xB1FF, MAP_RAM},
    {0xB800, 0xBBFF, MAP_RAM},
    {0xD000, 0xD000, read_input_port_0_r},
    {0xD001, 0xD001, read_input_port_1_r},
    {0xD002, 0xD002, read_input_port_2_r},
    {0xD004, 0xD004, read_input_port_3_r},
    {0xD005, 0xD005, read_input_port_4_r},
    {},
};

// The wide 9E00-9E3F range stands after the narrow ones inside it. They must be matched first to
// keep their own handler, such as senjyo_stripes_w at 9E27; the wide range takes the bytes between
// them. D004 has two meanings: a write sends the sound command into the PIO, while a read returns
// input port 3.
const WriteRange senjyo_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8FFF, MAP_RAM},
    {0x9000, 0x93FF, senjyo_fg_code_w, &senjyo_fg_codes},
    {0x9400, 0x97FF, senjyo_fg_attr_w, &senjyo_fg_attrs},
    {0x9800, 0x987F, MAP_RAM, &spriteram, &spriteram_size},
    {0x9C00, 0x9D8F, palette_ram_ibgr2222_w, &palette_ram},
    {0x9E00, 0x9E1F, MAP_RAM, &senjyo_fg_colscroll},
    {0x9E20, 0x9E21, MAP_RAM, &senjyo_bg3_yscroll},
    {0x9E25, 0x9E25, MAP_RAM, &senjyo_bg3_xscroll},
    {0x9E27, 0x9E27, senjyo_stripes_w, &senjyo_stripes_ram},
    {0x9E28, 0x9E29, MAP_RAM, &senjyo_bg2_yscroll},
    {0x9E2D, 0x9E2D, MAP_RAM, &senjyo_bg2_xscroll},
    {0x9E30, 0x9E31, MAP_RAM, &senjyo_bg1_yscroll},
    {0x9E35, 0x9E35, MAP_RAM, &senjyo_bg1_xscroll},
    {0x9E00, 0x9E3F, MAP_RAM},
    {0xA000, 0xA37F, senjyo_bg3_code_w, &senjyo_bg3_codes},
    {0xA800, 0xAAFF, senjyo_bg2_code_w, &senjyo_bg2_codes},
    {0xB000, 0xB1FF, senjyo_bg1_code_w, &senjyo_bg1_codes},
    {0xB800, 0xBBFF, MAP_RAM, &senjyo_radar_ram},
    {0xD000, 0xD000, senjyo_flip_w},
    {0xD004, 0xD004, PIO_chip0_porta_in_w},
    {},
};

// No sound latch appears in memory here. The sound CPU picks up its command through the PIO in its
// I/O space.
const ReadRange sound_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {},
};

// Each SN76496 has one write address of its own and no read entry. D000 goes to the Tone channel,
// which is a separate custom sound device.
const WriteRange sound_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0x8000, 0x8000, SN76496_data_0_w},
    {0x9000, 0x9000, SN76496_data_1_w},
    {0xA000, 0xA000, SN76496_data_2_w},
    {0xD000, 0xD000, senjyo_tone_volume_w},
    {},
};

// Four ports belong to the PIO and four to the CTC. The same two chips form the interrupt side of
// this CPU, through senjyo_daisy_chain in its slot.
const PortReadRange sound_readport[] = {
    {0x00, 0x03, PIO_chip0_r},
    {0x08, 0x0B, CTC_chip0_port_r},
    {},
};

// The same port ranges as for reading, so both chips are set up and read back at the same
// addresses.
const PortWriteRange sound_writeport[] = {
    {0x00, 0x03, PIO_chip0_w},
    {0x08, 0x0B, CTC_chip0_port_w},
    {},
};

// Three planes at the thirds of the region; 16 x 16 tiles are four 8 x 8
// quarters: top left, bottom left at 128 bits, then the right halves at 64.
constexpr GraphicsLayout char_layout{8,  8, 512, 3, {0, 0x8000, 0x10000}, {0, 1, 2, 3, 4, 5, 6, 7},
                                     {0, 8, 16, 24, 32, 40, 48, 56}, 64};

// Builds a three-plane 16 x 16 layout. The third argument to the planes is in bits, not bytes, and
// must be a third of the region: 0x6000 bytes are 0x30000 bits, so 0x10000. One tile takes 256
// bits in each plane, so count times 256 must fit in that third.
constexpr GraphicsLayout tile_layout(uint32_t count, uint32_t third) {
    GraphicsLayout l{16, 16, count, 3, {0, third, 2 * third}, {}, {}, 256};
    // One pass fills both halves of each axis. Pixel x = 9, y = 10 gives 64 + 1 and 128 + 16,
    // together bit 209 of the tile, which is in byte 26.
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i;
        l.xoffset[8 + i] = 64 + i;
        l.yoffset[i] = 8 * i;
        l.yoffset[8 + i] = 128 + 8 * i;
    }
    return l;
}

// A 32 x 32 sprite is four consecutive 16 x 16 ones in the order top left, top right, bottom left,
// bottom right. Number n therefore covers small sprites 4n to 4n + 3. Pixel x = 20, y = 9 gives
// 260 + 136 = 396, which is bit 140 of the second small sprite.
constexpr GraphicsLayout big_sprite_layout() {
    GraphicsLayout l{32, 32, 128, 3, {0, 0x20000, 0x40000}, {}, {}, 1024};
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i;
        l.xoffset[8 + i] = 64 + i;
        l.xoffset[16 + i] = 256 + i;
        l.xoffset[24 + i] = 320 + i;
        l.yoffset[i] = 8 * i;
        l.yoffset[8 + i] = 128 + 8 * i;
        l.yoffset[16 + i] = 512 + 8 * i;
        l.yoffset[24 + i] = 640 + 8 * i;
    }
    return l;
}

// 256 tiles of 256 bits fill 0x10000 bits, or 0x2000 bytes, per plane. The senjyo set loads 0x1000
// bytes per plane, so its files cover tiles 0 to 127.
constexpr GraphicsLayout bg_layout = tile_layout(256, 0x10000);
// Half as many tiles, so the planes lie 0x8000 bits (0x1000 bytes) apart in a region of 0x3000
// bytes.
constexpr GraphicsLayout bg3_layout = tile_layout(128, 0x8000);
// 512 sprites of 256 bits make 0x20000 bits, or 0x4000 bytes, per plane: a third of the
// 0xC000-byte region.
constexpr GraphicsLayout sprite_layout = tile_layout(512, 0x20000);
// Its planes must sit at the same offsets as those of sprite_layout, since both decode the same
// region: 128 x 1024 bits is again 0x20000.
constexpr GraphicsLayout big_layout = big_sprite_layout();

// Three planes give 8 colours, and 8 sets of them take 64 entries, so the bases step by 64. The
// sprites start at 320, which leaves 256 to 319 without a graphics set. Both sprite sizes use one
// base, so a colour number means the same in either.
const GraphicsDecodeEntry senjyo_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 8},
    {MEMREGION_GFX2, 0, &bg_layout, 64, 8},
    {MEMREGION_GFX3, 0, &bg_layout, 128, 8},
    {MEMREGION_GFX4, 0, &bg3_layout, 192, 8},
    {MEMREGION_GFX5, 0, &sprite_layout, 320, 8},
    {MEMREGION_GFX5, 0, &big_layout, 320, 8},
    {},
};

// Three chips, all at the sound CPU's 2 MHz and at equal volume.
const SN76496Config senjyo_sn76496_interface = {3, {2000000, 2000000, 2000000}, {50, 50, 50}};

// Returns the description by value. Nothing in it depends on the game, so anything that does
// belongs in a game init, an input list or a ROM list.
MachineDescription make_senjyo() {
    MachineDescription m;
    // This CPU has no port maps; all its I/O is in memory. One interrupt call a frame at 60 frames
    // a second makes the ten quiet frames a sixth of a second.
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, senjyo_readmem, senjyo_writemem, nullptr, nullptr,
                       senjyo_vblank_interrupt, 1, nullptr, 0, nullptr};
    // The interrupt function is null and its count 0: this CPU is interrupted through the daisy
    // chain, not by the frame.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 2000000, sound_readmem, sound_writemem, sound_readport,
                       sound_writeport, nullptr, 0, nullptr, 0, senjyo_daisy_chain};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = senjyo_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    // Rows 16 to 239 give 224 visible lines out of 256, before the entries' rotation is applied.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = senjyo_gfxdecodeinfo;
    // The palette RAM at 9C00-9D8F holds 400 one-byte colours; the table has two entries beyond
    // them.
    m.total_colors = 402;
    m.color_table_len = 402;
    // The colours are written by the game as it runs, through palette_ram_ibgr2222_w, so they are
    // not fixed at start.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = senjyo_video_start;
    m.vh_stop = senjyo_video_stop;
    m.vh_update = senjyo_draw_screen;
    m.sound[0] = SoundSlot{SOUND_SN76496, &senjyo_sn76496_interface};
    m.sound[1] = SoundSlot{SOUND_CUSTOM, &senjyo_tone_interface};
    return m;
}

using namespace port_templates;

// The bits idle at 0 and read 1 when pressed. The player flag is combined with each control, so
// one macro gives both player ports the same bit order.
#define SENJYO_PLAYER(p)                                                                                      \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_RIGHT | p), bit(0x02, 0x00, IPT_JOYSTICK_LEFT | p), \
        bit(0x04, 0x00, IPT_JOYSTICK_UP | p), bit(0x08, 0x00, IPT_JOYSTICK_DOWN | p),  \
        bit(0x10, 0x00, IPT_BUTTON1 | p), bit(0x20, 0x00, IPT_UNKNOWN), bit(0x40, 0x00, IPT_UNKNOWN),       \
        bit(0x80, 0x00, IPT_UNKNOWN)

// The impulse flag turns a coin key into a pulse of two frames, so the time the key is held does
// not matter to the game.
#define SENJYO_SYSTEM                                                                                         \
    PORT_START, bit(0x01, 0x00, IPT_COIN1 | IPF_IMPULSE | ipf_impulse_length(2)),                              \
        bit(0x02, 0x00, IPT_COIN2 | IPF_IMPULSE | ipf_impulse_length(2)), bit(0x04, 0x00, IPT_START1),         \
        bit(0x08, 0x00, IPT_START2), bit(0x10, 0x00, IPT_UNKNOWN), bit(0x20, 0x00, IPT_UNKNOWN),               \
        bit(0x40, 0x00, IPT_UNKNOWN), bit(0x80, 0x00, IPT_UNKNOWN)

// Fills bits 2 to 6 of the first switch port; the caller supplies bits 0, 1 and 7. The lives do
// not rise with the value: 0 is 3 lives and 0x30 is 2. For example, 0x64 means 2 coins a credit, 5
// lives and an upright cabinet.
#define SENJYO_COIN_B_LIVES_CABINET                                                                           \
    label(0x0C, 0x00, "Coin B"), choice(0x04, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),           \
        choice(0x08, "1 Coin/2 Credits"), choice(0x0C, "1 Coin/3 Credits"), label(0x30, 0x00, "Lives"),        \
        choice(0x30, "2"), choice(0x00, "3"), choice(0x10, "4"), choice(0x20, "5"),                           \
        label(0x40, 0x40, "Cabinet"), choice(0x40, "Upright"), choice(0x00, "Cocktail")

// The mask doubles as the On value, so it must be a single bit, and the default must be 0 or that
// same mask.
#define SENJYO_OFF_ON(mask, def, name) label(mask, def, name), choice(0x00, "Off"), choice(mask, "On")

// Six levels in steps of 8. The field could hold two more values, 0x30 and 0x38, which have no
// choice here.
#define STARFORC_DIFFICULTY                                                                                   \
    label(0x38, 0x00, "Difficulty"), choice(0x00, "Easiest"), choice(0x08, "Easy"), choice(0x10, "Normal"),  \
        choice(0x18, "Difficult"), choice(0x20, "Hard"), choice(0x28, "Hardest")

}  // namespace

// The order of the PORT_START groups sets the port numbers, and the read map relies on them:
// players, system, then the two switch ports read at D004 and D005. A group put in between would
// shift all that follow.
const InputPortTemplate input_ports_senjyo[] = {
    SENJYO_PLAYER(IPF_PLAYER1),
    SENJYO_PLAYER(IPF_PLAYER2),
    SENJYO_SYSTEM,

    PORT_START,
    label(0x03, 0x00, "Coin A"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x01, "1 Coin/2 Credits"),
    choice(0x02, "1 Coin/3 Credits"),
    choice(0x03, "1 Coin/6 Credits"),
    SENJYO_COIN_B_LIVES_CABINET,
    SENJYO_OFF_ON(0x80, 0x00, "Unknown"),

    PORT_START,
    label(0x01, 0x01, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x01, "On"),
    label(0x02, 0x00, "Bonus Life"),
    choice(0x00, "100000"),
    choice(0x02, "None"),
    SENJYO_OFF_ON(0x04, 0x00, "Unknown"),
    SENJYO_OFF_ON(0x08, 0x00, "Unknown"),
    SENJYO_OFF_ON(0x10, 0x00, "Unknown"),
    SENJYO_OFF_ON(0x20, 0x00, "Unknown"),
    SENJYO_OFF_ON(0x40, 0x00, "Unknown"),
    label(0x80, 0x00, "Planes"),
    choice(0x00, "Normal"),
    choice(0x80, "Always come at you"),
    LIST_END,
};

// Used by starforc, starfore and megaforc. Coin A is coded differently from Senjyo's: value 1 is 2
// coins for a credit here and 2 credits for a coin there. Demo Sounds sits in bit 7 of the first
// switch port, not bit 0 of the second.
const InputPortTemplate input_ports_starforc[] = {
    SENJYO_PLAYER(IPF_PLAYER1),
    SENJYO_PLAYER(IPF_PLAYER2),
    SENJYO_SYSTEM,

    PORT_START,
    label(0x03, 0x00, "Coin A"),
    choice(0x01, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x02, "1 Coin/2 Credits"),
    choice(0x03, "1 Coin/3 Credits"),
    SENJYO_COIN_B_LIVES_CABINET,
    label(0x80, 0x80, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x80, "On"),

    PORT_START,
    label(0x07, 0x00, "Bonus Life"),
    choice(0x00, "50000 200000 500000"),
    choice(0x01, "100000 300000 800000"),
    choice(0x02, "50000 200000"),
    choice(0x03, "100000 300000"),
    choice(0x04, "50000"),
    choice(0x05, "100000"),
    choice(0x06, "200000"),
    choice(0x07, "None"),
    STARFORC_DIFFICULTY,
    SENJYO_OFF_ON(0x40, 0x00, "Unknown"),
    SENJYO_OFF_ON(0x80, 0x00, "Unknown"),
    LIST_END,
};

// Follows the starforc layout with other bonus scores, and names all eight difficulty values
// instead of six.
const InputPortTemplate input_ports_baluba[] = {
    SENJYO_PLAYER(IPF_PLAYER1),
    SENJYO_PLAYER(IPF_PLAYER2),
    SENJYO_SYSTEM,

    PORT_START,
    label(0x03, 0x00, "Coin A"),
    choice(0x01, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x02, "1 Coin/2 Credits"),
    choice(0x03, "1 Coin/3 Credits"),
    SENJYO_COIN_B_LIVES_CABINET,
    SENJYO_OFF_ON(0x80, 0x80, "Unknown"),

    PORT_START,
    label(0x07, 0x00, "Bonus Life"),
    choice(0x00, "30000 100000 200000"),
    choice(0x01, "50000 200000 500000"),
    choice(0x02, "30000 100000"),
    choice(0x03, "50000 200000"),
    choice(0x04, "30000"),
    choice(0x05, "100000"),
    choice(0x06, "200000"),
    choice(0x07, "None"),
    label(0x38, 0x00, "Difficulty"),
    choice(0x00, "0"),
    choice(0x08, "1"),
    choice(0x10, "2"),
    choice(0x18, "3"),
    choice(0x20, "4"),
    choice(0x28, "5"),
    choice(0x30, "6"),
    choice(0x38, "7"),
    SENJYO_OFF_ON(0x40, 0x00, "Unknown"),
    SENJYO_OFF_ON(0x80, 0x00, "Unknown"),
    LIST_END,
};

#undef SENJYO_PLAYER
#undef SENJYO_SYSTEM
#undef SENJYO_COIN_B_LIVES_CABINET
#undef SENJYO_OFF_ON
#undef STARFORC_DIFFICULTY

// The game entries hold the address of this one object, so a change to it affects all five games.
MachineDescription machine_senjyo = make_senjyo();

namespace {

// The program, the sound program, then one file per plane third of each
// graphics region.
#define SENJYO_CODE(g, cpu1)                                                                                  \
    ROM_REGION(cpu1, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x0000, 0x8000, 0),                                  \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x0000, 0x4000, 0),                           \
        ROM_REGION(0x3000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x1000, 0),        \
        ROM_LOAD(g ".89.1", 0x1000, 0x1000, 0), ROM_LOAD(g ".89.2", 0x2000, 0x1000, 0)

// Ends the list with ROM_LIST_END, so it must come last. The three sprite files of 0x4000 bytes
// match the plane distance of sprite_layout.
#define SENJYO_TAIL(g)                                                                                        \
    ROM_REGION(0xC000, MEMREGION_GFX5 | MEMREGION_DISPOSE), ROM_LOAD(g ".8d.0", 0x0000, 0x4000, 0),            \
        ROM_LOAD(g ".8d.1", 0x4000, 0x4000, 0), ROM_LOAD(g ".8d.2", 0x8000, 0x4000, 0),                        \
        ROM_REGION(0x0020, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0x0000, 0x0020, 0), ROM_LIST_END()

// A whole ROM list in one macro. The set name must be a string literal, because it is joined to
// the suffix at compile time: "starforc" and ".8a.0" give starforc.8a.0. Plane files of 0x2000
// bytes fill 256 tiles and those of 0x1000 fill 128.
#define STARFORC_SET(g, cpu1)                                                                                 \
    SENJYO_CODE(g, cpu1), ROM_REGION(0x6000, MEMREGION_GFX2 | MEMREGION_DISPOSE),                              \
        ROM_LOAD(g ".8a.0", 0x0000, 0x2000, 0), ROM_LOAD(g ".8a.1", 0x2000, 0x2000, 0),                        \
        ROM_LOAD(g ".8a.2", 0x4000, 0x2000, 0), ROM_REGION(0x6000, MEMREGION_GFX3 | MEMREGION_DISPOSE),        \
        ROM_LOAD(g ".8b.0", 0x0000, 0x2000, 0), ROM_LOAD(g ".8b.1", 0x2000, 0x2000, 0),                        \
        ROM_LOAD(g ".8b.2", 0x4000, 0x2000, 0), ROM_REGION(0x3000, MEMREGION_GFX4 | MEMREGION_DISPOSE),        \
        ROM_LOAD(g ".8c.0", 0x0000, 0x1000, 0), ROM_LOAD(g ".8c.1", 0x1000, 0x1000, 0),                        \
        ROM_LOAD(g ".8c.2", 0x2000, 0x1000, 0), SENJYO_TAIL(g)

// Senjyo's background sets hold 128 tiles: the first plane from one file,
// the other two from the halves of a second; the last set's second and
// third planes are one file.
const RomModule rom_senjyo[] = {
    SENJYO_CODE("senjyo", 0x10000),
    ROM_REGION(0x6000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("senjyo.8a.0", 0x0000, 0x1000, 0),
    ROM_LOAD("senjyo.8a.1", 0x2000, 0x1000, 0),
    ROM_CONTINUE(0x4000, 0x1000),
    ROM_REGION(0x6000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("senjyo.8b.0", 0x0000, 0x1000, 0),
    ROM_LOAD("senjyo.8b.1", 0x2000, 0x1000, 0),
    ROM_CONTINUE(0x4000, 0x1000),
    ROM_REGION(0x3000, MEMREGION_GFX4 | MEMREGION_DISPOSE),
    ROM_LOAD("senjyo.8c.0", 0x0000, 0x1000, 0),
    ROM_LOAD("senjyo.8c.1", 0x1000, 0x2000, 0),
    SENJYO_TAIL("senjyo"),
};

const RomModule rom_starforc[] = {STARFORC_SET("starforc", 0x10000)};
// The program region is twice the usual size, though the same 0x8000 bytes are loaded at its
// start.
const RomModule rom_starfore[] = {STARFORC_SET("starfore", 0x20000)};
const RomModule rom_megaforc[] = {STARFORC_SET("megaforc", 0x10000)};
const RomModule rom_baluba[] = {STARFORC_SET("baluba", 0x10000)};

#undef SENJYO_CODE
#undef SENJYO_TAIL
#undef STARFORC_SET

// Swapping the axes and then mirroring x is a quarter turn clockwise, so the 256 x 224 picture is
// shown 224 wide and 256 high.
constexpr uint32_t TURNED_RIGHT = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X;

}  // namespace

// A const object at namespace scope is local to its source file by default; extern makes the entry
// visible to the rest of the program.
extern const GameEntry driver_senjyo = {"senjyo", &driver_root, "senjyo", "Senjyo", "1983", "Tehkan",
                                        &machine_senjyo, input_ports_senjyo, senjyo_game_init, rom_senjyo,
                                        TURNED_RIGHT};
// Also the parent of starfore and megaforc, which name it in their second field.
extern const GameEntry driver_starforc = {"senjyo", &driver_root, "starforc", "Star Force", "1984", "Tehkan",
                                          &machine_senjyo, input_ports_starforc, starforc_game_init, rom_starforc,
                                          TURNED_RIGHT};
// Shares the inputs of its parent but has its own init and ROM list, and is flagged as not
// working.
extern const GameEntry driver_starfore = {"senjyo", &driver_starforc, "starfore", "Star Force (encrypted)", "1984",
                                          "Tehkan", &machine_senjyo, input_ports_starforc, starfore_game_init,
                                          rom_starfore, TURNED_RIGHT | GAME_BROKEN};
extern const GameEntry driver_megaforc = {"senjyo", &driver_starforc, "megaforc", "Mega Force", "1985",
                                          "Tehkan (Video Ware license)", &machine_senjyo, input_ports_starforc,
                                          starforc_game_init, rom_megaforc, TURNED_RIGHT};
// Stands under the root as a game of its own, yet runs with starforc_game_init and so with that
// game's video flags.
extern const GameEntry driver_baluba = {"senjyo", &driver_root, "baluba", "Baluba-louk no Densetsu", "1986",
                                        "Able Corp, Ltd.", &machine_senjyo, input_ports_baluba, starforc_game_init,
                                        rom_baluba, TURNED_RIGHT | GAME_COLOURS_INEXACT};
