// The NewZealand Story boards (1987-1989): a main Z80 with banked ROM and
// RAM and a sprite chip; a sub Z80 with a banked ROM, a YM2203, 4 KB of RAM
// shared with the main CPU and a simulated i8742 for coins and controls. The
// bootleg has a third Z80 for sound; Kageki adds voice samples. Thirteen
// sets. No names or checksums are known for the files: each is named
// <game>.<region>.<n> and checked by its length.
#include "drivers/tnzs.h"

#include "boardlogic/tnzs.h"
#include "boardvideo/tnzs.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "soundchips/ym2203.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Reads of the shared RAM go through a handler, as the sub CPU's do at the same addresses. The
// scroll RAM at 0xF200-0xF3FF appears in the write map but has no read entry here.
const ReadRange main_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK1},
    {0xC000, 0xDFFF, MAP_RAM},
    {0xE000, 0xEFFF, tnzs_sharedram_main_r},
    {0xF000, 0xF1FF, MAP_RAM},
    {0xF600, 0xF600, MAP_NOP},
    {0xF800, 0xFBFF, MAP_RAM},
    {},
};

// Writes to the banked window go through tnzs_bank1_w because the window can show ROM as well as
// RAM; the bank is chosen by a write to 0xF600. The entries with a pointer tie sprite, descriptor,
// scroll and palette memory to the variables named there. The palette's 0x400 bytes hold 512
// colours of two bytes, matching total_colors.
const WriteRange main_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, tnzs_bank1_w},
    {0xC000, 0xDFFF, MAP_RAM, &tnzs_objram},
    {0xE000, 0xEFFF, tnzs_sharedram_main_w},
    {0xF000, 0xF1FF, MAP_RAM, &tnzs_vdesc_ram},
    {0xF200, 0xF3FF, MAP_RAM, &tnzs_scrollram},
    {0xF400, 0xF400, MAP_NOP},
    {0xF600, 0xF600, tnzs_bankswitch_w},
    {0xF800, 0xFBFF, palette_ram_xrgb555_w, &palette_ram},
    {},
};

// Map for the boards with the simulated i8742, which answers at 0xC000-0xC001. The DIP switches
// have no address of their own: they are read through the I/O ports of the YM2203, by way of
// 0xB001. 0xD000-0xDFFF is this CPU's own RAM and 0xE000-0xEFFF the 4 KB shared with the main CPU.
const ReadRange sub_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x9FFF, MAP_BANK2},
    {0xB000, 0xB000, YM2203_status_0_r},
    {0xB001, 0xB001, YM2203_data_0_r},
    {0xC000, 0xC001, tnzs_mcu_r},
    {0xD000, 0xDFFF, MAP_RAM},
    {0xE000, 0xEFFF, tnzs_sharedram_sub_r},
    {0xF000, 0xF003, tnzs_dial_r},
    {},
};

// The ROM range runs on over the banked window up to 0x9FFF, since bank 2 is not written through.
// The bank itself is selected by a write to 0xA000, just above it.
const WriteRange sub_writemem[] = {
    {0x0000, 0x9FFF, MAP_ROM},
    {0xA000, 0xA000, tnzs_bankswitch1_w},
    {0xB000, 0xB000, YM2203_address_0_w},
    {0xB001, 0xB001, YM2203_data_0_w},
    {0xC000, 0xC001, tnzs_mcu_w},
    {0xD000, 0xDFFF, MAP_RAM},
    {0xE000, 0xEFFF, tnzs_sharedram_sub_w},
    {},
};

// Kageki has no i8742 entries: the controls and the coin port are read directly as ports 2 to 4 at
// 0xC000-0xC002. The DIP switches still come through the YM2203, here by way of kageki_dsw_r.
const ReadRange kageki_sub_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x9FFF, MAP_BANK2},
    {0xB000, 0xB000, YM2203_status_0_r},
    {0xB001, 0xB001, YM2203_data_0_r},
    {0xC000, 0xC000, read_input_port_2_r},
    {0xC001, 0xC001, read_input_port_3_r},
    {0xC002, 0xC002, read_input_port_4_r},
    {0xD000, 0xDFFF, MAP_RAM},
    {0xE000, 0xEFFF, tnzs_sharedram_sub_r},
    {},
};

const WriteRange kageki_sub_writemem[] = {
    {0x0000, 0x9FFF, MAP_ROM},
    {0xA000, 0xA000, tnzs_bankswitch1_w},
    {0xB000, 0xB000, YM2203_address_0_w},
    {0xB001, 0xB001, YM2203_data_0_w},
    {0xD000, 0xDFFF, MAP_RAM},
    {0xE000, 0xEFFF, tnzs_sharedram_sub_w},
    {},
};

// The YM2203 belongs to the third CPU on this board, so the DIP switches, which the other boards
// read through that chip, get addresses of their own at 0xB002 and 0xB003. Controls are read
// directly, as on Kageki.
const ReadRange bootleg_sub_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x9FFF, MAP_BANK2},
    {0xB002, 0xB002, read_input_port_0_r},
    {0xB003, 0xB003, read_input_port_1_r},
    {0xC000, 0xC000, read_input_port_2_r},
    {0xC001, 0xC001, read_input_port_3_r},
    {0xC002, 0xC002, read_input_port_4_r},
    {0xD000, 0xDFFF, MAP_RAM},
    {0xE000, 0xEFFF, tnzs_sharedram_sub_r},
    {0xF000, 0xF003, MAP_RAM},
    {},
};

// A write to 0xB004 passes a sound command towards the third CPU. The palette handler is mapped on
// this CPU too, at 0xF000, with the same 0x400 bytes that the main map has at 0xF800.
const WriteRange bootleg_sub_writemem[] = {
    {0x0000, 0x9FFF, MAP_ROM},
    {0xA000, 0xA000, tnzs_bankswitch1_w},
    {0xB004, 0xB004, tnzsb_sound_command_w},
    {0xD000, 0xDFFF, MAP_RAM},
    {0xE000, 0xEFFF, tnzs_sharedram_sub_w},
    {0xF000, 0xF3FF, palette_ram_xrgb555_w, &palette_ram},
    {},
};

// Memory holds just the program and 8 KB of RAM; the sound chip and the command latch are reached
// with I/O instructions, through the two port tables below.
const ReadRange bootleg_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xDFFF, MAP_RAM},
    {},
};

const WriteRange bootleg_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xDFFF, MAP_RAM},
    {},
};

// Port 0x02 is where the sound program picks up the command latch. Port 0x00 reads the chip's
// status here and selects its register when written.
const PortReadRange bootleg_sound_readport[] = {
    {0x00, 0x00, YM2203_status_0_r},
    {0x02, 0x02, read_sound_latch1_r},
    {},
};

const PortWriteRange bootleg_sound_writeport[] = {
    {0x00, 0x00, YM2203_address_0_w},
    {0x01, 0x01, YM2203_data_0_w},
    {},
};

// 16 x 16, 4 planes in the region's quarters; 256 bits per element.
constexpr GraphicsLayout sprite_layout(uint32_t total, uint32_t quarter) {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = total;
    l.planes = 4;
    // Plane 0 comes from the last quarter and plane 3 from the first. With a quarter of 0x100000
    // bits the offsets are 0x300000, 0x200000, 0x100000 and 0.
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = (3 - p) * quarter;
    // An element is stored as four 8 x 8 blocks of 64 bits: top left, top right, bottom left,
    // bottom right. Column 9 gives 65 and row 10 gives 144, so that pixel is at bit 209 of the
    // element in each plane.
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i, l.xoffset[8 + i] = 64 + i;
        l.yoffset[i] = 8 * i, l.yoffset[8 + i] = 128 + 8 * i;
    }
    l.charincrement = 256;
    return l;
}

// Insector X keeps two planes in each half of its graphics region instead of one in each quarter.
// Within a half the two planes alternate byte by byte, so a row of eight pixels takes 16 bits.
constexpr GraphicsLayout insectx_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 8192;
    l.planes = 4;
    // The second pair of planes starts at bit 0x400000, which is byte 0x80000, the middle of the
    // 0x100000 byte region.
    l.planeoffset[0] = 8, l.planeoffset[1] = 0, l.planeoffset[2] = 0x400008, l.planeoffset[3] = 0x400000;
    // The right-hand 8 x 8 block follows 128 bits after the left one, and the lower pair starts at
    // bit 256. Every step is twice that of sprite_layout because two planes share the space.
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i, l.xoffset[8 + i] = 128 + i;
        l.yoffset[i] = 16 * i, l.yoffset[8 + i] = 256 + 16 * i;
    }
    // 512 bits are 64 bytes for each element in each half, and 8192 x 64 = 0x80000 bytes, exactly
    // one half.
    l.charincrement = 512;
    return l;
}

// The quarter is a distance in bits and must equal total x 256: 4096 x 256 = 0x100000 and 8192 x
// 256 = 0x200000. Four quarters then come to 0x80000 and 0x100000 bytes, the sizes passed to
// GFX_ROMS.
constexpr GraphicsLayout layout_4096 = sprite_layout(4096, 0x100000);
constexpr GraphicsLayout layout_8192 = sprite_layout(8192, 0x200000);
constexpr GraphicsLayout layout_insectx = insectx_layout();

// Four planes give 16 entries for each colour code, so the 32 codes cover the 512 entries of the
// colour table.
const GraphicsDecodeEntry gfx_4096[] = {{MEMREGION_GFX1, 0, &layout_4096, 0, 32}, {}};
const GraphicsDecodeEntry gfx_8192[] = {{MEMREGION_GFX1, 0, &layout_8192, 0, 32}, {}};
const GraphicsDecodeEntry gfx_insectx[] = {{MEMREGION_GFX1, 0, &layout_insectx, 0, 32}, {}};

// Packs two volumes in one word, the first argument in the upper 16 bits: level(35, 15) is
// 0x23000F.
constexpr int32_t level(int fm, int ssg) { return fm << 16 | ssg; }

// The chip's I/O ports A and B return DIP banks 0 and 1, which is how the sub CPU sees them.
// Without these two handlers the switch settings would not reach the game.
const YM2203Config ym2203_standard = {
    {1, 3000000, {level(30, 30)}, {read_input_port_0_r}, {read_input_port_1_r}, {}, {}}, {}};
// No port handlers are needed, as the bootleg's sub CPU reads the DIP switches directly. The
// chip's interrupt is hooked instead, because the sound CPU is given no interrupt by its CpuSlot.
const YM2203Config ym2203_bootleg = {{1, 3000000, {level(100, 100)}, {}, {}, {}, {}}, {tnzsb_ym2203_irq}};
// Port A reads the DIP switches through kageki_dsw_r, and port B is an output here, passing its
// writes to kageki_voice_w.
const YM2203Config ym2203_kageki = {{1, 3000000, {level(35, 15)}, {kageki_dsw_r}, {}, {}, {kageki_voice_w}}, {}};
// One channel at volume 100, with a null where a list of sample files could stand. The voice data
// is a 64 KB ROM in MEMREGION_SOUND1, and kageki_samples_init is hooked in through the custom
// sound entry below.
const SamplesConfig kageki_samples = {1, 100, nullptr};
const CustomConfig kageki_custom = {kageki_samples_init, nullptr, nullptr};

// One value for each machine description, not for each game: the thirteen sets share these six.
enum class Board { extrmatn, plumppop, newzealand, bootleg, insector, kageki };

// Fills in one description from the parts that are common and the few that depend on the board. A
// new board needs a value in Board and a check of each choice below, because a value not tested
// for gets the last alternative.
constexpr MachineDescription make_machine(Board b) {
    MachineDescription m;
    // The board of Extermination and Arkanoid is the one with the faster main CPU.
    const int32_t main_clock = b == Board::extrmatn ? 8000000 : 6000000;
    m.cpu[0] = CpuSlot{CPU_Z80, main_clock, main_readmem, main_writemem, nullptr, nullptr, tnzs_interrupt, 1,
                       nullptr, 0, nullptr};
    // Kageki and the bootleg have their own sub CPU maps; the other four boards use the standard
    // pair. The read and write choices must stay in step, or a CPU would read one board's layout
    // and write another's.
    const ReadRange* sub_r = b == Board::kageki ? kageki_sub_readmem : b == Board::bootleg ? bootleg_sub_readmem
                                                                                           : sub_readmem;
    const WriteRange* sub_w = b == Board::kageki ? kageki_sub_writemem : b == Board::bootleg ? bootleg_sub_writemem
                                                                                             : sub_writemem;
    m.cpu[1] = CpuSlot{CPU_Z80, b == Board::kageki ? 4000000 : 6000000, sub_r, sub_w, nullptr, nullptr,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    // The sound CPU exists on the bootleg alone. It gets no frame interrupt, and this is the one
    // slot here that uses port tables.
    if (b == Board::bootleg)
        m.cpu[2] = CpuSlot{CPU_Z80, 4000000, bootleg_sound_readmem, bootleg_sound_writemem, bootleg_sound_readport,
                           bootleg_sound_writeport, interrupt_gen_none, 1, nullptr, 0, nullptr};
    // These two boards take their colours from PROMs, the others from palette RAM. The flag
    // settles the palette init, the video attributes, the drawing routine and the slice count. Any
    // set run on one of these boards must therefore load MEMREGION_PROMS.
    const bool prom = b == Board::extrmatn || b == Board::plumppop;
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // The two main Z80s pass data through shared RAM, so the frame is cut into slices to keep
    // either from running far ahead. A 6 MHz CPU has 100000 cycles in a frame, which makes 500 in
    // each of 200 slices or 1000 in each of 100.
    m.cpu_slices_per_frame = prom ? 100 : 200;
    m.init_machine = tnzs_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    // Plump Pop's board has PROM colours but still uses the 8192 element layout, so this choice
    // cannot be made from prom.
    m.gfxdecodeinfo = b == Board::extrmatn ? gfx_4096 : b == Board::insector ? gfx_insectx : gfx_8192;
    m.total_colors = 512;
    m.color_table_len = 512;
    m.vh_init_palette = prom ? tnzs_palette_from_prom : nullptr;
    // The attribute tells the video core that colours change while the game runs, which is the
    // case when they come from palette RAM.
    m.video_attributes = prom ? 0 : VIDEO_MODIFIES_PALETTE;
    m.vh_start = tnzs_video_start;
    m.vh_stop = tnzs_video_stop;
    m.vh_update = prom ? tnzs_draw_screen : tnzs_draw_screen_dynamic;
    m.sound[0] = SoundSlot{SOUND_YM2203, b == Board::bootleg  ? &ym2203_bootleg
                                         : b == Board::kageki ? &ym2203_kageki
                                                              : &ym2203_standard};
    // The samples player and the custom entry go together: one plays the voices, and the other
    // brings in kageki_samples_init.
    if (b == Board::kageki) {
        m.sound[1] = SoundSlot{SOUND_SAMPLES, &kageki_samples};
        m.sound[2] = SoundSlot{SOUND_CUSTOM, &kageki_custom};
    }
    return m;
}

}  // namespace

// These are defined outside the unnamed namespace so that other source files can link to them. The
// Arkanoid sets also run on machine_extrmatn, Dr. Toppel on machine_plumppop and Chuka Taisen on
// machine_tnzs.
MachineDescription machine_extrmatn = make_machine(Board::extrmatn);
MachineDescription machine_plumppop = make_machine(Board::plumppop);
MachineDescription machine_tnzs = make_machine(Board::newzealand);
MachineDescription machine_tnzsb = make_machine(Board::bootleg);
MachineDescription machine_insectx = make_machine(Board::insector);
MachineDescription machine_kageki = make_machine(Board::kageki);

namespace {

using namespace port_templates;

#define DIP_UNKNOWN(m) label(m, m, "Unknown"), choice(m, "Off"), choice(0x00, "On")
#define DIP_DEMO_SOUNDS label(0x08, 0x08, "Demo Sounds"), choice(0x00, "Off"), choice(0x08, "On")
// The default is 0x00, upright, so with the other switches set a first DIP bank using this reads
// 0xFE.
#define DIP_CABINET label(0x01, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x01, "Cocktail")
// Service Mode flips each time F2 is pressed rather than following the key while it is held.
#define DIP_FLIP_SERVICE                                                                                      \
    label(0x02, 0x02, "Flip Screen"), choice(0x02, "Off"), choice(0x00, "On"),                                \
        label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x04, "Off"),        \
        choice(0x00, "On")
// Uses the same bits as COINS_WORLD, 0x30 and 0xC0, so an input list can take either. The meanings
// differ: 0x10 is two coins for a credit here and three there.
#define COINS_TNZS                                                                                            \
    label(0x30, 0x30, "Coin A"), choice(0x10, "2 Coins/1 Credit"), choice(0x30, "1 Coin/1 Credit"),          \
        choice(0x00, "2 Coins/3 Credits"), choice(0x20, "1 Coin/2 Credits"), label(0xC0, 0xC0, "Coin B"),     \
        choice(0x40, "2 Coins/1 Credit"), choice(0xC0, "1 Coin/1 Credit"), choice(0x00, "2 Coins/3 Credits"), \
        choice(0x80, "1 Coin/2 Credits")
// Coin B gives several credits for one coin at every setting, so with the default of 0xC0 the two
// slots do not price alike.
#define COINS_WORLD                                                                                           \
    label(0x30, 0x30, "Coin A"), choice(0x00, "4 Coins/1 Credit"), choice(0x10, "3 Coins/1 Credit"),         \
        choice(0x20, "2 Coins/1 Credit"), choice(0x30, "1 Coin/1 Credit"), label(0xC0, 0xC0, "Coin B"),       \
        choice(0xC0, "1 Coin/2 Credits"), choice(0x80, "1 Coin/3 Credits"), choice(0x40, "1 Coin/4 Credits"), \
        choice(0x00, "1 Coin/6 Credits")
// The values do not run in order of difficulty: from easiest to hardest they are 2, 3, 1, 0.
#define DIFFICULTY                                                                                            \
    label(0x03, 0x03, "Difficulty"), choice(0x02, "Easy"), choice(0x03, "Medium"), choice(0x01, "Hard"),     \
        choice(0x00, "Hardest")
#define LIVES_2345 label(0x30, 0x30, "Lives"), choice(0x20, "2"), choice(0x30, "3"), choice(0x00, "4"), choice(0x10, "5")
// Differs from LIVES_2345 in the last two settings: 0x00 is five lives here and four there, and
// 0x10 is the reverse. Pick the one that matches the game, as the wrong one still looks plausible
// in the menu.
#define LIVES_2345B                                                                                           \
    label(0x30, 0x30, "Lives"), choice(0x20, "2"), choice(0x30, "3"), choice(0x10, "4"), choice(0x00, "5")
#define LIVES_1234 label(0x30, 0x30, "Lives"), choice(0x00, "1"), choice(0x10, "2"), choice(0x30, "3"), choice(0x20, "4")
#define CONTINUE_40 label(0x40, 0x40, "Allow Continue"), choice(0x00, "No"), choice(0x40, "Yes")
// The start button is chosen by testing p, so this relies on IPF_PLAYER1 being zero and
// IPF_PLAYER2 not. Each use opens a port of its own.
#define PLAYER(p)                                                                                             \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | (p)), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | (p)),          \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | (p)), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | (p)),                      \
        bit(0x10, 0x10, IPT_BUTTON1 | (p)), bit(0x20, 0x20, IPT_BUTTON2 | (p)), bit(0x40, 0x40, IPT_UNKNOWN),  \
        bit(0x80, 0x80, ((p) ? IPT_START2 : IPT_START1))
#define PLAYERS PLAYER(IPF_PLAYER1), PLAYER(IPF_PLAYER2)
// Coin 3, tilt, coins 1 and 2 (c: their default, 0x30 active low, 0 high).
#define SYSTEM(c)                                                                                             \
    PORT_START, bit(0x01, 0x01, IPT_COIN3), bit(0x02, 0x02, IPT_TILT), bit(0x04, 0x04, IPT_UNKNOWN),          \
        bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, (c) & 0x10, IPT_COIN1), bit(0x20, (c) & 0x20, IPT_COIN2),      \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN)
// The dial takes the low 12 bits, leaving 0xF000 of the same port for other inputs. The key
// settings must come directly after the dial entry they belong to.
#define DIAL(p) bit(0x0FFF, 0x0000, IPT_DIAL | (p)), analog_keys(70, 15)

// Builds an entry with no mask and no default. It stands for no input itself: IPT_KEYS_FOLLOW
// marks it as an addition to the entry before it, with sensitivity and key step packed into the
// type word.
constexpr InputPortTemplate analog_keys(uint32_t sensitivity, uint32_t step) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

// Covers all eight bits of the second DIP bank: 0x03, 0x0C, 0x30, 0x40 and 0x80. A bonus argument
// must therefore stay within 0x0C. Every default is the set bit, so the bank reads 0xFF.
#define TNZS_PORT_1(bonus)                                                                                    \
    PORT_START, DIFFICULTY, bonus, LIVES_2345, CONTINUE_40, DIP_UNKNOWN(0x80)
#define TNZS_BONUS                                                                                            \
    label(0x0C, 0x0C, "Bonus Life"), choice(0x00, "50000 150000"), choice(0x0C, "70000 200000"),             \
        choice(0x04, "100000 250000"), choice(0x08, "200000 300000")
#define TNZS2_BONUS                                                                                           \
    label(0x0C, 0x0C, "Bonus Life"), choice(0x00, "10000 100000"), choice(0x0C, "10000 150000"),             \
        choice(0x08, "10000 200000"), choice(0x04, "10000 300000")

// Gives seven ports. Ports 3 and 4 are opened and left empty so that the dials land on ports 5 and
// 6. Port 5 also carries the coins and tilt above the 12 dial bits; coin 3 idles at 0 while the
// rest idle at 1, so with the dial at 0 it reads 0xD000. Both players' fire buttons share port 2,
// at 0x10 and 0x01.
#define ARKANOI2_PORTS(coins)                                                                                 \
    PORT_START, DIP_CABINET, DIP_FLIP_SERVICE, DIP_DEMO_SOUNDS, coins, PORT_START, label(0x03, 0x03, "Difficulty"), \
        choice(0x02, "Easy"), choice(0x03, "Normal"), choice(0x01, "Hard"), choice(0x00, "Very Hard"),           \
        label(0x0C, 0x0C, "Bonus Life"), choice(0x00, "50k 150k"), choice(0x0C, "100k 200k"),                    \
        choice(0x04, "50k Only"), choice(0x08, "100k Only"), LIVES_2345B, DIP_UNKNOWN(0x40),                     \
        label(0x80, 0x00, "Allow Continue"), choice(0x80, "No"), choice(0x00, "Yes"), PORT_START,                \
        bit(0x01, 0x01, IPT_BUTTON1 | IPF_PLAYER2), bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_UNKNOWN),  \
        bit(0x08, 0x08, IPT_START2), bit(0x10, 0x10, IPT_BUTTON1 | IPF_PLAYER1), bit(0x20, 0x20, IPT_UNKNOWN),   \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_START1), PORT_START, PORT_START, PORT_START,           \
        DIAL(IPF_PLAYER1), bit(0x1000, 0x1000, IPT_COIN2), bit(0x2000, 0x0000, IPT_COIN3),                       \
        bit(0x4000, 0x4000, IPT_COIN1), bit(0x8000, 0x8000, IPT_TILT), PORT_START, DIAL(IPF_PLAYER2),            \
        bit(0xF000, 0xF000, IPT_UNKNOWN), LIST_END

}  // namespace

// Port order is fixed by the readers: 0 and 1 are the DIP banks, 2 and 3 the players, 4 the coins
// and tilt. The lists below keep this order.
const InputPortTemplate input_ports_tnzs[] = {
    PORT_START, DIP_CABINET, DIP_FLIP_SERVICE, DIP_UNKNOWN(0x08), COINS_TNZS, TNZS_PORT_1(TNZS_BONUS), PLAYERS,
    SYSTEM(0x30), LIST_END,
};

const InputPortTemplate input_ports_tnzsb[] = {
    PORT_START, DIP_CABINET, DIP_FLIP_SERVICE, DIP_UNKNOWN(0x08), COINS_WORLD, TNZS_PORT_1(TNZS_BONUS), PLAYERS,
    SYSTEM(0x30), LIST_END,
};

// Differs from the bootleg's list in the bonus scores alone, where 0x04 and 0x08 also swap which
// is the higher pair.
const InputPortTemplate input_ports_tnzs2[] = {
    PORT_START, DIP_CABINET, DIP_FLIP_SERVICE, DIP_UNKNOWN(0x08), COINS_WORLD, TNZS_PORT_1(TNZS2_BONUS), PLAYERS,
    SYSTEM(0x30), LIST_END,
};

// Coins 1 and 2 idle at 0 on this board and read 1 when inserted, so the idle system port is 0xCF
// instead of 0xFF.
const InputPortTemplate input_ports_extrmatn[] = {
    PORT_START, DIP_UNKNOWN(0x01), DIP_FLIP_SERVICE, DIP_UNKNOWN(0x08), COINS_TNZS, PORT_START, DIP_UNKNOWN(0x01),
    DIP_UNKNOWN(0x02), DIP_UNKNOWN(0x04), DIP_UNKNOWN(0x08), DIP_UNKNOWN(0x10), DIP_UNKNOWN(0x20), DIP_UNKNOWN(0x40),
    DIP_UNKNOWN(0x80), PLAYERS, SYSTEM(0x00), LIST_END,
};

// The two Arkanoid lists differ in coinage alone. The Japanese set uses the US list.
const InputPortTemplate input_ports_arkanoi2[] = {ARKANOI2_PORTS(COINS_WORLD)};
const InputPortTemplate input_ports_ark2us[] = {ARKANOI2_PORTS(COINS_TNZS)};

// The joystick bits are unused because the game is steered by dial; the button and start bits keep
// the places they have in PLAYER.
#define PLUMPPOP_PLAYER(p)                                                                                    \
    PORT_START, bit(0x01, 0x01, IPT_UNKNOWN), bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_UNKNOWN),     \
        bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_BUTTON1 | (p)),                                      \
        bit(0x20, 0x20, IPT_BUTTON2 | IPF_CHEAT_ONLY | (p)), bit(0x40, 0x40, IPT_UNKNOWN),                     \
        bit(0x80, 0x80, ((p) ? IPT_START2 : IPT_START1))

// The dials again become ports 5 and 6, here without empty ports between since players and system
// fill 2 to 4. They use all 16 bits, unlike the 12 of Arkanoid, so nothing else can share these
// ports.
const InputPortTemplate input_ports_plumppop[] = {
    PORT_START, DIP_UNKNOWN(0x01), DIP_FLIP_SERVICE, DIP_DEMO_SOUNDS, COINS_TNZS, PORT_START, DIP_UNKNOWN(0x01),
    DIP_UNKNOWN(0x02), DIP_UNKNOWN(0x04), DIP_UNKNOWN(0x08), LIVES_2345B, DIP_UNKNOWN(0x40), DIP_UNKNOWN(0x80),
    PLUMPPOP_PLAYER(IPF_PLAYER1), PLUMPPOP_PLAYER(IPF_PLAYER2), SYSTEM(0x00), PORT_START,
    bit(0xFFFF, 0x0000, IPT_DIAL | IPF_PLAYER1), analog_keys(70, 15), PORT_START,
    bit(0xFFFF, 0x0000, IPT_DIAL | IPF_PLAYER2), analog_keys(70, 15), LIST_END,
};

const InputPortTemplate input_ports_drtoppel[] = {
    PORT_START, DIP_CABINET, DIP_FLIP_SERVICE, DIP_DEMO_SOUNDS, COINS_TNZS, PORT_START, DIFFICULTY,
    label(0x0C, 0x0C, "Bonus Life"), choice(0x0C, "30000"), choice(0x00, "Unknown"), choice(0x04, "Unknown"),
    choice(0x08, "Unknown"), LIVES_2345, DIP_UNKNOWN(0x40), DIP_UNKNOWN(0x80), PLAYERS, SYSTEM(0x00), LIST_END,
};

const InputPortTemplate input_ports_chukatai[] = {
    PORT_START, DIP_CABINET, DIP_FLIP_SERVICE, DIP_DEMO_SOUNDS, COINS_TNZS, PORT_START, DIFFICULTY, DIP_UNKNOWN(0x04),
    DIP_UNKNOWN(0x08), LIVES_1234, DIP_UNKNOWN(0x40), DIP_UNKNOWN(0x80), PLAYERS, SYSTEM(0x30), LIST_END,
};

// The system port is written out because coins 2 and 1 sit at 0x04 and 0x08, where SYSTEM has
// unused bits.
const InputPortTemplate input_ports_insectx[] = {
    PORT_START, DIP_CABINET, DIP_FLIP_SERVICE, DIP_DEMO_SOUNDS, COINS_WORLD, PORT_START, DIP_UNKNOWN(0x01),
    DIP_UNKNOWN(0x02), DIP_UNKNOWN(0x04), DIP_UNKNOWN(0x08), LIVES_1234, DIP_UNKNOWN(0x40), DIP_UNKNOWN(0x80), PLAYERS,
    PORT_START, bit(0x01, 0x01, IPT_COIN3), bit(0x02, 0x02, IPT_TILT), bit(0x04, 0x04, IPT_COIN2),
    bit(0x08, 0x08, IPT_COIN1), bit(0xF0, 0xF0, IPT_UNKNOWN), LIST_END,
};

// Port 4 is read directly by the sub CPU on this board, at 0xC002, so the idle-high coins of
// SYSTEM(0x30) are what the game itself sees.
const InputPortTemplate input_ports_kageki[] = {
    PORT_START, DIP_CABINET, DIP_FLIP_SERVICE, DIP_DEMO_SOUNDS, COINS_TNZS, PORT_START, DIFFICULTY, DIP_UNKNOWN(0x04),
    DIP_UNKNOWN(0x08), DIP_UNKNOWN(0x10), DIP_UNKNOWN(0x20), DIP_UNKNOWN(0x40), label(0x80, 0x80, "Allow Continue"),
    choice(0x00, "No"), choice(0x80, "Yes"), PLAYERS, SYSTEM(0x30), LIST_END,
};

namespace {

// CPU1: the first 32 KB, then the banks from 0x18000 (with a 64 KB file at
// 0x20000 where `extra`); CPU2 and the graphics; the PROMs where `proms`.
#define CPU1_ROMS(g, extra)                                                                                   \
    ROM_REGION(0x30000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x8000, 0),                              \
        ROM_LOAD(g ".81.1", 0x18000, (extra) ? 0x8000 : 0x18000, 0)
// The fixed 32 KB go to the start and the banked file to 0x10000, where it makes four banks of 8
// KB, the size of the window at 0x8000.
#define CPU2_ROMS(g)                                                                                          \
    ROM_REGION(0x18000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x00000, 0x8000, 0),                              \
        ROM_LOAD(g ".82.1", 0x10000, 0x8000, 0)
// The file name is made by joining string literals, so g must be a literal. The size serves as
// both region and file length, so the one file fills the region.
#define GFX_ROMS(g, size) ROM_REGION(size, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0, size, 0)
// Two files of 0x200 bytes, one entry in each for every one of the 512 colours.
#define PROM_ROMS(g)                                                                                          \
    ROM_REGION(0x400, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0x000, 0x200, 0), ROM_LOAD(g ".91.1", 0x200, 0x200, 0)

// The 32 KB second file ends at 0x1FFFF, and the 64 KB third one carries on from 0x20000. Sets
// without a third file have a single one of 0x18000 bytes over the same space, so the banks lie at
// the same addresses either way.
#define EXTRMATN_SET(g)                                                                                       \
    CPU1_ROMS(g, true), ROM_LOAD(g ".81.2", 0x20000, 0x10000, 0), CPU2_ROMS(g), GFX_ROMS(g, 0x80000),        \
        PROM_ROMS(g), ROM_LIST_END()
#define ARKANOI2_SET(g) CPU1_ROMS(g, false), CPU2_ROMS(g), GFX_ROMS(g, 0x80000), PROM_ROMS(g), ROM_LIST_END()
#define PLAIN_SET(g) CPU1_ROMS(g, false), CPU2_ROMS(g), GFX_ROMS(g, 0x100000), ROM_LIST_END()
// Has no terminator, unlike the three set macros above, so that PROMs or voice data can follow.
// Each user must close the list with ROM_LIST_END.
#define EXTRA_SET(g)                                                                                          \
    CPU1_ROMS(g, true), ROM_LOAD(g ".81.2", 0x20000, 0x10000, 0), CPU2_ROMS(g), GFX_ROMS(g, 0x100000)

const RomModule rom_extrmatn[] = {EXTRMATN_SET("extrmatn")};
const RomModule rom_arkanoi2[] = {ARKANOI2_SET("arkanoi2")};
const RomModule rom_ark2us[] = {ARKANOI2_SET("ark2us")};
const RomModule rom_ark2jp[] = {ARKANOI2_SET("ark2jp")};
// The eight graphics files are half the size of their slots, so each is loaded again 0x10000 bytes
// further on. A file holds one plane of 2048 elements, so elements 0 to 2047 repeat as 2048 to
// 4095. This fills the whole 0x100000 byte region that the 8192 element layout reads, two files to
// each plane.
const RomModule rom_plumppop[] = {
    CPU1_ROMS("plumppop", true), ROM_LOAD("plumppop.81.2", 0x20000, 0x10000, 0), CPU2_ROMS("plumppop"),
    ROM_REGION(0x100000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("plumppop.89.0", 0x00000, 0x10000, 0), ROM_RELOAD(0x10000, 0x10000),
    ROM_LOAD("plumppop.89.1", 0x20000, 0x10000, 0), ROM_RELOAD(0x30000, 0x10000),
    ROM_LOAD("plumppop.89.2", 0x40000, 0x10000, 0), ROM_RELOAD(0x50000, 0x10000),
    ROM_LOAD("plumppop.89.3", 0x60000, 0x10000, 0), ROM_RELOAD(0x70000, 0x10000),
    ROM_LOAD("plumppop.89.4", 0x80000, 0x10000, 0), ROM_RELOAD(0x90000, 0x10000),
    ROM_LOAD("plumppop.89.5", 0xA0000, 0x10000, 0), ROM_RELOAD(0xB0000, 0x10000),
    ROM_LOAD("plumppop.89.6", 0xC0000, 0x10000, 0), ROM_RELOAD(0xD0000, 0x10000),
    ROM_LOAD("plumppop.89.7", 0xE0000, 0x10000, 0), ROM_RELOAD(0xF0000, 0x10000),
    PROM_ROMS("plumppop"), ROM_LIST_END()};
// The PROMs are added here because the set runs on a board that takes its colours from them.
const RomModule rom_drtoppel[] = {EXTRA_SET("drtoppel"), PROM_ROMS("drtoppel"), ROM_LIST_END()};
const RomModule rom_chukatai[] = {EXTRA_SET("chukatai"), ROM_LIST_END()};
const RomModule rom_tnzs[] = {PLAIN_SET("tnzs")};
// The third region is the sound CPU's program. Its map shows the first 32 KB as ROM.
const RomModule rom_tnzsb[] = {CPU1_ROMS("tnzsb", false), CPU2_ROMS("tnzsb"), ROM_REGION(0x10000, MEMREGION_CPU3),
                               ROM_LOAD("tnzsb.83.0", 0, 0x10000, 0), GFX_ROMS("tnzsb", 0x100000), ROM_LIST_END()};
const RomModule rom_tnzs2[] = {PLAIN_SET("tnzs2")};
const RomModule rom_insectx[] = {PLAIN_SET("insectx")};
// MEMREGION_SOUND1 holds the voice data and is loaded without the DISPOSE flag that the graphics
// carry, since those are finished with once decoded.
const RomModule rom_kageki[] = {EXTRA_SET("kageki"), ROM_REGION(0x10000, MEMREGION_SOUND1),
                                ROM_LOAD("kageki.92.0", 0, 0x10000, 0), ROM_LIST_END()};
const RomModule rom_kagekij[] = {EXTRA_SET("kagekij"), ROM_REGION(0x10000, MEMREGION_SOUND1),
                                 ROM_LOAD("kagekij.92.0", 0, 0x10000, 0), ROM_LIST_END()};

}  // namespace

// Values for the last field of a game entry, named for the way the picture is turned; entries with
// 0 are not turned.
constexpr uint32_t LEFT = 6, RIGHT = 5;

extern const GameEntry driver_extrmatn = {"tnzs", &driver_root, "extrmatn", "Extermination (US)", "1987",
                                          "[Taito] World Games", &machine_extrmatn, input_ports_extrmatn,
                                          extrmatn_game_init, rom_extrmatn, LEFT};
// Shares the Extermination machine but has its own input list and game init. It is also the parent
// named by the US and Japanese sets below.
extern const GameEntry driver_arkanoi2 = {"tnzs", &driver_root, "arkanoi2", "Arkanoid - Revenge of DOH (World)",
                                          "1987", "Taito Corporation Japan", &machine_extrmatn, input_ports_arkanoi2,
                                          arkanoi2_game_init, rom_arkanoi2, LEFT};
extern const GameEntry driver_ark2us = {"tnzs", &driver_arkanoi2, "ark2us", "Arkanoid - Revenge of DOH (US)", "1987",
                                        "Taito America Corporation (Romstar license)", &machine_extrmatn,
                                        input_ports_ark2us, arkanoi2_game_init, rom_ark2us, LEFT};
extern const GameEntry driver_ark2jp = {"tnzs", &driver_arkanoi2, "ark2jp", "Arkanoid - Revenge of DOH (Japan)",
                                        "1987", "Taito Corporation", &machine_extrmatn, input_ports_ark2us,
                                        arkanoi2_game_init, rom_ark2jp, LEFT};
// Uses the same machine and game init as Dr. Toppel; the input list, the ROM list and the rotation
// are what set the two apart.
extern const GameEntry driver_plumppop = {"tnzs", &driver_root, "plumppop", "Plump Pop (Japan)", "1987",
                                          "Taito Corporation", &machine_plumppop, input_ports_plumppop,
                                          drtoppel_game_init, rom_plumppop, 0};
extern const GameEntry driver_drtoppel = {"tnzs", &driver_root, "drtoppel", "Dr. Toppel's Tankentai (Japan)", "1987",
                                          "Taito Corporation", &machine_plumppop, input_ports_drtoppel,
                                          drtoppel_game_init, rom_drtoppel, RIGHT};
// Runs on the New Zealand Story machine with a game init of its own.
extern const GameEntry driver_chukatai = {"tnzs", &driver_root, "chukatai", "Chuka Taisen (Japan)", "1988",
                                          "Taito Corporation", &machine_tnzs, input_ports_chukatai,
                                          chukatai_game_init, rom_chukatai, 0};
extern const GameEntry driver_tnzs = {"tnzs", &driver_root, "tnzs", "The NewZealand Story (Japan)", "1988",
                                      "Taito Corporation", &machine_tnzs, input_ports_tnzs, tnzs_game_init, rom_tnzs, 0};
// Keeps the game init of its parent; the changed hardware is all in machine_tnzsb.
extern const GameEntry driver_tnzsb = {"tnzs", &driver_tnzs, "tnzsb", "The NewZealand Story (World, bootleg)", "1988",
                                       "bootleg", &machine_tnzsb, input_ports_tnzsb, tnzs_game_init, rom_tnzsb, 0};
extern const GameEntry driver_tnzs2 = {"tnzs", &driver_tnzs, "tnzs2", "The NewZealand Story 2 (World)", "1988",
                                       "Taito Corporation Japan", &machine_tnzs, input_ports_tnzs2, tnzs_game_init,
                                       rom_tnzs2, 0};
extern const GameEntry driver_insectx = {"tnzs", &driver_root, "insectx", "Insector X (World)", "1989",
                                         "Taito Corporation Japan", &machine_insectx, input_ports_insectx,
                                         insectx_game_init, rom_insectx, 0};
extern const GameEntry driver_kageki = {"tnzs", &driver_root, "kageki", "Kageki (US)", "1988",
                                        "Taito America Corporation (Romstar license)", &machine_kageki,
                                        input_ports_kageki, kageki_game_init, rom_kageki, RIGHT};
extern const GameEntry driver_kagekij = {"tnzs", &driver_kageki, "kagekij", "Kageki (Japan)", "1988",
                                         "Taito Corporation", &machine_kageki, input_ports_kageki, kageki_game_init,
                                         rom_kagekij, RIGHT};
