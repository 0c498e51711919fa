// Turbo board: a Z80 at 5 MHz with one IRQ a frame, four 8255 PPIs, an
// 8279 display controller and the road and sprite video, with sample sound.
// Turbo and its two encrypted sets, which run here only as the plain set
// does (no decryption is known for them) and are listed as not working. No
// checksums are known for these files; the loader checks their names and
// lengths.
#include "drivers/turbo.h"

#include "boardlogic/8255ppi.h"
#include "boardlogic/turbo.h"
#include "boardvideo/turbo.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Describes the Turbo machine as tables for the emulator core. make_turbo ties the address maps,
// graphics layouts, sample list and video callbacks into one MachineDescription, and each game
// entry joins that machine and the port list to a ROM list and an init function. The three sets
// share machine_turbo and input_ports_turbo, so a change to either reaches all of them. The maps,
// decode list, sample names, ports and ROM lists each end in a terminator that has to stay last.
const ReadRange turbo_readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},           {0xB000, 0xB1FF, MAP_RAM},           {0xE000, 0xE7FF, MAP_RAM},
    {0xF000, 0xF7FF, MAP_RAM},           {0xF800, 0xF803, ppi8255_chip0_r},   {0xF900, 0xF903, ppi8255_chip1_r},
    {0xFA00, 0xFA03, ppi8255_chip2_r},   {0xFB00, 0xFB03, ppi8255_chip3_r},   {0xFC00, 0xFCFF, turbo_8279_r},
    {0xFD00, 0xFDFF, read_input_port_0_r}, {0xFE00, 0xFEFF, turbo_collision_r}, {},
};

void turbo_no_op_w(uint32_t, uint32_t) {}

// A pointer after a handler receives the base of that range, and a size its length, so
// turbo_spriteram_size becomes 0x100. RAM at 0xB000, 0xE000 and 0xF000 is in both maps and needs
// the same bounds in each.
const WriteRange turbo_writemem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0xA000, 0xA0FF, MAP_RAM, &turbo_spriteram, &turbo_spriteram_size},
    {0xA800, 0xA807, turbo_coin_and_lamp_w},
    {0xB000, 0xB1FF, MAP_RAM, &turbo_sprite_position},
    {0xB800, 0xB800, turbo_no_op_w},
    {0xE000, 0xE7FF, MAP_RAM, &videoram, &videoram_size},
    {0xE800, 0xE800, turbo_collision_clear_w},
    {0xF000, 0xF7FF, MAP_RAM},
    {0xF800, 0xF803, ppi8255_chip0_w},
    {0xF900, 0xF903, ppi8255_chip1_w},
    {0xFA00, 0xFA03, ppi8255_chip2_w},
    {0xFB00, 0xFB03, ppi8255_chip3_w},
    {0xFC00, 0xFCFF, turbo_8279_w},
    {},
};

// A digit is ten bytes, one per column, whose bits run down the eight rows. Columns are stored in
// reverse: x = 0 starts at bit 72, the tenth byte, and x = 9 at bit 0. Sixteen digits of 80 bits
// take 160 bytes and so end before the bar data at 0x100.
constexpr GraphicsLayout digit_layout() {
    GraphicsLayout l;
    l.width = 10;
    l.height = 8;
    l.total = 16;
    l.planes = 1;
    for (int i = 0; i < 10; i++) l.xoffset[i] = static_cast<uint32_t>(72 - 8 * i);
    for (int i = 0; i < 8; i++) l.yoffset[i] = static_cast<uint32_t>(i);
    l.charincrement = 80;
    return l;
}

// Leaves the pixel offsets as GraphicsLayout sets them; the step of 8 bits puts the second bar one
// byte after the first.
constexpr GraphicsLayout bar_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 1;
    l.total = 2;
    l.planes = 1;
    l.charincrement = 8;
    return l;
}

// One plane is 256 characters of 8 bytes, or 2048 bytes, so the other begins at bit 16384 and both
// fill the 0x1000 bytes of MEMREGION_GFX3. Exchanging the two plane offsets would swap pixel
// values 1 and 2.
constexpr GraphicsLayout char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 256;
    l.planes = 2;
    l.planeoffset[0] = 16384;
    l.planeoffset[1] = 0;
    for (int i = 0; i < 8; i++) l.xoffset[i] = static_cast<uint32_t>(i), l.yoffset[i] = 8u * i;
    l.charincrement = 64;
    return l;
}

constexpr GraphicsLayout turbo_digit_layout = digit_layout();
constexpr GraphicsLayout turbo_bar_layout = bar_layout();
constexpr GraphicsLayout turbo_char_layout = char_layout();

// The core numbers these sets by position, so their order counts. A one-plane element uses two
// colours per code, so the three bar codes cover colours 512 to 517, the last of the 518.
const GraphicsDecodeEntry turbo_gfxdecodeinfo[] = {
    {MEMREGION_GFX4, 0x000, &turbo_digit_layout, 512, 1},
    {MEMREGION_GFX4, 0x100, &turbo_bar_layout, 512, 3},
    {MEMREGION_GFX3, 0x000, &turbo_char_layout, 512, 3},
    {},
};

// The starred entry names the sample directory and is not a sample, so 01.wav is number 0 and
// ambulanc.wav number 8. A name put in the middle would renumber those after it.
const char* turbo_sample_names[] = {"*turbo",   "01.wav",       "02.wav",   "03.wav",       "04.wav",
                                    "05.wav",   "06.wav",       "skidding.wav", "idle.wav", "ambulanc.wav",
                                    nullptr};
const SamplesConfig turbo_samples_interface = {8, 25, turbo_sample_names};

// One IRQ a frame at 30 frames a second leaves the Z80 about 166,666 cycles between IRQs. With a
// single CPU there is nothing to interleave, so one slice is enough. The visible bounds are
// inclusive and show 248 x 280 pixels.
constexpr MachineDescription make_turbo() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 5000000, turbo_readmem, turbo_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.frames_per_second = 30.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = turbo_machine_init;
    m.screen_width = 256;
    m.screen_height = 280;
    m.visible_area = {8, 255, 0, 279};
    m.gfxdecodeinfo = turbo_gfxdecodeinfo;
    m.total_colors = 518;
    m.color_table_len = 518;
    m.vh_init_palette = turbo_palette_from_prom;
    m.vh_eof_callback = turbo_eof;
    m.vh_start = turbo_video_start;
    m.vh_stop = turbo_video_stop;
    m.vh_update = turbo_draw_screen;
    m.sound[0] = SoundSlot{SOUND_SAMPLES, &turbo_samples_interface};
    return m;
}

using namespace port_templates;

// Uses the mask as the default too, so the bit reads 1 at rest and 0 while pressed.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type) { return bit(mask, mask, type); }
// Has no mask, as it carries settings for the entry before it, and so must directly follow the
// dial it tunes.
constexpr InputPortTemplate analog(uint32_t sensitivity, uint32_t step) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

}  // namespace

// Ports are numbered from 0 in list order, and port 0 is the one read at 0xFD00, so a new port put
// before the others would renumber them. With the default settings port 1 reads 0x03 + 0x04 + 0xC0
// = 0xC7.
const InputPortTemplate input_ports_turbo[] = {
    PORT_START,
    lo(0x01, IPT_BUTTON2),
    lo(0x02, IPT_BUTTON1),
    bit(0x04, 0x04, IPT_BUTTON3 | IPF_TOGGLE_ON_PRESS, "Gear Shift"),
    keys(KEYCODE_SPACE),
    lo(0x08, IPT_START1),
    label(0x10, 0x10, "Service Mode"),
    keys(KEYCODE_F2),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    lo(0x20, IPT_COIN4),
    lo(0x40, IPT_COIN2),
    lo(0x80, IPT_COIN1),

    PORT_START,
    label(0x03, 0x03, "Car On Extended Play"),
    choice(0x03, "1"),
    choice(0x02, "2"),
    choice(0x01, "3"),
    choice(0x00, "4"),
    label(0x04, 0x04, "Game Time"),
    choice(0x00, "Fixed (55 sec)"),
    choice(0x04, "Adjustable"),
    label(0x08, 0x00, "Difficulty"),
    choice(0x00, "Easy"),
    choice(0x08, "Hard"),
    label(0x10, 0x00, "Game Mode"),
    choice(0x10, "No Collisions (cheat)"),
    choice(0x00, "Normal"),
    label(0x20, 0x00, "Initial Entry"),
    choice(0x20, "Off"),
    choice(0x00, "On"),
    bit(0xC0, 0xC0, IPT_UNUSED | IPF_IGNORED),

    PORT_START,
    label(0x03, 0x03, "Game Time"),
    choice(0x00, "60 seconds"),
    choice(0x01, "70 seconds"),
    choice(0x02, "80 seconds"),
    choice(0x03, "90 seconds"),
    label(0x1C, 0x1C, "Coin B"),
    choice(0x18, "4 Coins/1 Credit"),
    choice(0x14, "3 Coins/1 Credit"),
    choice(0x10, "2 Coins/1 Credit"),
    choice(0x1C, "1 Coin/1 Credit"),
    choice(0x04, "1 Coin/2 Credits"),
    choice(0x08, "1 Coin/3 Credits"),
    choice(0x0C, "1 Coin/6 Credits"),
    label(0xE0, 0xE0, "Coin A"),
    choice(0xC0, "4 Coins/1 Credit"),
    choice(0xA0, "3 Coins/1 Credit"),
    choice(0x80, "2 Coins/1 Credit"),
    choice(0xE0, "1 Coin/1 Credit"),
    choice(0x20, "1 Coin/2 Credits"),
    choice(0x40, "1 Coin/3 Credits"),
    choice(0x60, "1 Coin/6 Credits"),

    PORT_START,
    bit(0x3F, 0x00, IPT_UNUSED | IPF_IGNORED),
    label(0x40, 0x40, "Tachometer"),
    choice(0x40, "Analog (Meter)"),
    choice(0x00, "Digital (led)"),
    label(0x80, 0x80, "Sound System"),
    choice(0x80, "Upright"),
    choice(0x00, "Cockpit"),

    PORT_START,
    bit(0xFF, 0x00, IPT_DIAL | IPF_RECENTRE),
    analog(10, 30),

    LIST_END,
};

MachineDescription machine_turbo = make_turbo();

namespace {

// #g makes the set name the start of each file name, so TURBO_ROMS(turboa) takes its program from
// turboa.81.0. The 0x6000 program bytes match the ROM range of the maps. MEMREGION_GFX4 is
// reserved here without a file.
#define TURBO_ROMS(g)                                                                                          \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(#g ".81.0", 0x0000, 0x6000, 0),                                \
        ROM_REGION(0x20000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(#g ".89.0", 0x0000, 0x20000, 0),       \
        ROM_REGION(0x4800, MEMREGION_GFX2), ROM_LOAD(#g ".8a.0", 0x0000, 0x4800, 0),                             \
        ROM_REGION(0x1000, MEMREGION_GFX3), ROM_LOAD(#g ".8b.0", 0x0000, 0x1000, 0),                             \
        ROM_REGION(0x200, MEMREGION_GFX4), ROM_REGION(0x1000, MEMREGION_PROMS),                                  \
        ROM_LOAD(#g ".91.0", 0x0000, 0x1000, 0), ROM_LIST_END()

const RomModule rom_turbo[] = {TURBO_ROMS(turbo)};
const RomModule rom_turboa[] = {TURBO_ROMS(turboa)};
const RomModule rom_turbob[] = {TURBO_ROMS(turbob)};

#undef TURBO_ROMS

}  // namespace

extern const GameEntry driver_turbo;

constexpr uint32_t TURBO_FLAGS = 0x6 | GAME_NO_COCKTAIL_FLIP;

// A const object at namespace scope is private to its file unless declared extern, and the entry
// has to be visible outside.
extern const GameEntry driver_turbo = {"turbo", &driver_root, "turbo", "Turbo", "1981", "Sega", &machine_turbo,
                                       input_ports_turbo, turbo_game_init, rom_turbo, TURBO_FLAGS};
extern const GameEntry driver_turboa = {"turbo", &driver_turbo, "turboa", "Turbo (encrypted set 1)", "1981", "Sega",
                                        &machine_turbo, input_ports_turbo, turboa_game_init, rom_turboa,
                                        TURBO_FLAGS | GAME_BROKEN};
extern const GameEntry driver_turbob = {"turbo", &driver_turbo, "turbob", "Turbo (encrypted set 2)", "1981", "Sega",
                                        &machine_turbo, input_ports_turbo, turboa_game_init, rom_turbob,
                                        TURBO_FLAGS | GAME_BROKEN};
