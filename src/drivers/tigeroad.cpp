// The Tiger Road board: a 68000 at 6 MHz, a sound Z80 at 4 MHz with two
// YM2203s (the first drives its interrupt) and, on Tora eno Michi, a second
// Z80 that plays MSM5205 samples; a ROM-mapped background drawn around the
// sprites, characters and sprites. Tiger Road, Tora eno Michi and F-1 Dream.
#include "drivers/tigeroad.h"

#include "boardvideo/tigeroad.h"
#include "core/busmirror.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/capcom_layouts.h"
#include "soundchips/msm5205.h"
#include "soundchips/ym2203.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

// Connects a main 68000, which takes interrupt level 2 once a frame, to its video registers and
// sound hardware. Sound commands pass down a chain of latches: the main CPU fills the first, the
// sound Z80 reads it and can fill the second through an I/O port, and on Tora eno Michi a sample
// Z80 reads that and feeds the MSM5205 one nibble at a time. The sound command handler is absent
// from the write map and has to be installed by the game's init routine. Tora eno Michi's machine
// is a copy of the common one with the extra CPU and chip added.
int32_t tigeroad_interrupt() { return 2; }

// The sound command is the upper byte of the word at FE4002.
void tigeroad_soundcmd_w(uint32_t, uint32_t data) {
    // The upper 16 bits of data mark the bytes the CPU did not write. A word write of 0x1234 sends
    // 0x12 to the latch; a byte write to FE4003 leaves the upper byte untouched, so no command is
    // sent.
    if ((data >> 16) & 0xFF00) return;
    write_sound_latch1_w(0, (data >> 8) & 0xFF);
}

// Games whose entry names this routine get the command latch at FE4002. The F-1 Dream entry passes
// a null init and so runs without this handler, while its bootleg uses it.
void tigeroad_game_init() { install_new_write_handler(0, 0xFE4002, 0xFE4003, tigeroad_soundcmd_w); }

// The line follows the chip's level on the sound Z80, reducing any nonzero state to 1, and stays
// up until the chip lowers it.
void tigeroad_ym2203_irq(int32_t state) { drive_irq_line(1, 0, state ? 1 : 0); }

// One write delivers one sample step: bit 7 drives the chip's reset and the low four bits are the
// data. 0x05 plays nibble 5; 0x85 holds the chip in reset.
void tigeroad_msm5205_w(uint32_t, uint32_t data) {
    MSM5205_reset_w(0, (data >> 7) & 1);
    MSM5205_data_nibble_w(0, static_cast<int32_t>(data));
    // The clock is pulsed by hand after reset and data are in place, so the chip takes the new
    // nibble and not the previous one.
    MSM5205_vclk_w(0, 1);
    MSM5205_vclk_w(0, 0);
}

void tigeroad_reset_persistent_state() { tigeroad_video_reset_persistent_state(); }

namespace {

// The board decodes 20 address lines above its ROM: its RAM, video and I/O at
// FE0000-FFFFFF answer at 0E0000-0FFFFF as well.
constexpr auto high_mirror_r = mirror_word_r_a24be<0xFE0000>;
// An access at 0E4000 is thus treated as one at FE4000, and reads and writes must use the same
// base to agree.
constexpr auto high_mirror_w = mirror_word_w_a24be<0xFE0000>;

// Sprite RAM starts at FE0000 and palette RAM covers FF8000-FF87FF; the video
// draws from FE0800 and takes its 576 colours from FF8200-FF867F.
const ReadRange readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x0E0000, 0x0FFFFF, high_mirror_r},
    {0xFE0000, 0xFE07FF, MAP_BANK5},
    {0xFE0800, 0xFE0CFF, MAP_BANK1},
    {0xFE0D00, 0xFE1807, MAP_BANK2},
    {0xFE4000, 0xFE4001, read_input_port_0_r},
    {0xFE4002, 0xFE4003, read_input_port_1_r},
    {0xFE4004, 0xFE4005, read_input_port_2_r},
    {0xFEC000, 0xFEC7FF, MAP_BANK3},
    {0xFF8200, 0xFF867F, read_palette_ram_word_r},
    {0xFF8000, 0xFF87FF, MAP_BANK6},
    {0xFFC000, 0xFFFFFF, MAP_BANK4},
    {},
};
// Reads and writes name the same bank for each RAM range, so the CPU reads back what it wrote. The
// palette range FF8200-FF867F stands ahead of the wider FF8000-FF87FF that contains it; in the
// other order, colour writes would land in plain RAM and not reach the palette handler. The
// sprite, video and palette entries also pass the addresses of the pointers the video code works
// from.
const WriteRange writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x0E0000, 0x0FFFFF, high_mirror_w},
    {0xFE0000, 0xFE07FF, MAP_BANK5},
    {0xFE0800, 0xFE0CFF, MAP_BANK1, &spriteram, &spriteram_size},
    {0xFE0D00, 0xFE1807, MAP_BANK2},
    {0xFE4000, 0xFE4001, tigeroad_videoctrl_w},
    {0xFEC000, 0xFEC7FF, MAP_BANK3, &videoram, &videoram_size},
    {0xFE8000, 0xFE8003, tigeroad_scroll_w},
    {0xFE800E, 0xFE800F, MAP_NOP},
    {0xFF8200, 0xFF867F, palette_ram_xrgb_word_w, &palette_ram},
    {0xFF8000, 0xFF87FF, MAP_BANK6},
    {0xFFC000, 0xFFFFFF, MAP_BANK4},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8000, YM2203_status_0_r},
    {0xA000, 0xA000, YM2203_status_1_r},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xE000, 0xE000, read_sound_latch1_r},
    {},
};
// Each YM2203 has an address port on the even address and a data port on the odd one, and the
// status is read back at the even address.
const WriteRange sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8000, YM2203_address_0_w},
    {0x8001, 0x8001, YM2203_data_0_w},
    {0xA000, 0xA000, YM2203_address_1_w},
    {0xA001, 0xA001, YM2203_data_1_w},
    {0xC000, 0xC7FF, MAP_RAM},
    {},
};
// The second latch leads to the sample Z80. Every game on the board has this port, but just Tora
// eno Michi has a CPU that reads it.
const PortWriteRange sound_writeport[] = {{0x7F, 0x7F, write_sound_latch2_w}, {}};

// ROM fills all 64 KB, so this CPU has no RAM: its program has to keep its state in registers and
// cannot rely on a stack.
const ReadRange sample_readmem[] = {{0x0000, 0xFFFF, MAP_ROM}, {}};
const WriteRange sample_writemem[] = {{0x0000, 0xFFFF, MAP_ROM}, {}};
// Port 0 is the receiving end of the sound Z80's port 0x7F.
const PortReadRange sample_readport[] = {{0x00, 0x00, read_sound_latch2_r}, {}};
const PortWriteRange sample_writeport[] = {{0x01, 0x01, tigeroad_msm5205_w}, {}};

// 32 x 32 background tiles: planes at half + 4, half, 4 and 0 (half =
// 4,194,304 bits); a 32-pixel row is four 8-pixel groups 512 bits apart.
constexpr GraphicsLayout bg_layout() {
    GraphicsLayout l;
    l.width = 32;
    l.height = 32;
    // A tile is 2,048 bits, or 256 bytes, so 2,048 tiles take 512 KB of each plane pair and the
    // two pairs fill the 1 MB region.
    l.total = 2048;
    l.planes = 4;
    l.planeoffset[0] = 4194308;
    l.planeoffset[1] = 4194304;
    l.planeoffset[2] = 4;
    l.planeoffset[3] = 0;
    // Each group is 8 pixels wide and 32 rows high. Its first four pixels come from one byte and
    // the next four from the byte after, hence the step of 8. Pixel 13 is in group 1, at 512 + 8 +
    // 1 = bit 521.
    for (uint32_t g = 0; g < 4; g++)
        for (uint32_t i = 0; i < 4; i++) l.xoffset[8 * g + i] = 512 * g + i, l.xoffset[8 * g + 4 + i] = 512 * g + 8 + i;
    // A group's row is two bytes, so 32 rows take 512 bits, which is where the next group begins.
    for (uint32_t i = 0; i < 32; i++) l.yoffset[i] = 16 * i;
    l.charincrement = 2048;
    return l;
}
// 16 x 16 sprites: a plane per quarter of the region, last first.
constexpr GraphicsLayout sprite_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 4096;
    l.planes = 4;
    // The planes lie 1,048,576 bits apart, or 0x20000 bytes, which is the size of one Tiger Road
    // sprite file: each file holds one plane.
    l.planeoffset[0] = 3145728;
    l.planeoffset[1] = 2097152;
    l.planeoffset[2] = 1048576;
    l.planeoffset[3] = 0;
    // The right half of a sprite follows all 16 rows of the left half, and 16 rows of 8 bits make
    // the 128.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.xoffset[8 + i] = 128 + i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    // 32 bytes a sprite in each plane; 4,096 sprites fill the 0x20000 bytes exactly.
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout char_layout = capcom_layouts::char_layout(2048);
constexpr GraphicsLayout background_layout = bg_layout();
constexpr GraphicsLayout sprites_layout = sprite_layout();

// The palette splits into three blocks that do not overlap: background 0-255, sprites 256-511 and
// characters from 512. The characters have two planes, so their 16 palettes of four colours end at
// 575, the last of the 576.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &char_layout, 512, 16},
    {int(MEMREGION_GFX2), 0, &background_layout, 0, 16},
    {int(MEMREGION_GFX3), 0, &sprites_layout, 256, 16},
    {},
};

// The second entry of the handler list is null, so the second chip cannot interrupt the Z80.
const YM2203Config ym2203_interface = {{2, 3579545, {0x00190019, 0x00190019}, {}, {}, {}, {}},
                                       {tigeroad_ym2203_irq, nullptr}};
// No clock callback is given: the chip is set up for an outside clock, which tigeroad_msm5205_w
// supplies with each write.
const MSM5205Config msm5205_interface = {1, 384000, {nullptr}, {MSM5205_SEX_4B}, {100}};

// Serves Tiger Road and both F-1 Dream sets as it stands, and is the base for Tora eno Michi, so a
// change here reaches all of them.
constexpr MachineDescription make_tigeroad() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 6000000, readmem, writemem, nullptr, nullptr, tigeroad_interrupt, 1,
                       nullptr, 0, nullptr};
    // No timed interrupt is set for the sound Z80; its tempo comes from the first YM2203 through
    // tigeroad_ym2203_irq.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, sound_readmem, sound_writemem, nullptr, sound_writeport,
                       interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Rows 16 to 239 are shown, giving a picture of 256 by 224.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 576;
    m.color_table_len = 576;
    m.video_attributes = VIDEO_MODIFIES_PALETTE | VIDEO_DRAW_AT_VBLANK_END;
    m.vh_update = tigeroad_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2203, &ym2203_interface};
    return m;
}

constexpr MachineDescription make_toramich() {
    MachineDescription m = make_tigeroad();
    // The interrupt comes 4,000 times a second, independent of the frame, and gives the program a
    // steady beat for sending nibbles. CPU and sound chip are added to slots the common machine
    // leaves empty.
    m.cpu[2] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, sample_readmem, sample_writemem, sample_readport,
                       sample_writeport, interrupt_gen_none, 0, interrupt_gen_irq, 4000, nullptr};
    m.sound[1] = SoundSlot{SOUND_MSM5205, &msm5205_interface};
    return m;
}

}  // namespace

MachineDescription machine_tigeroad = make_tigeroad();
MachineDescription machine_toramich = make_toramich();

// ---------------------------------------------------------------------------
// Input ports (16-bit)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// The shift puts two players in one 16-bit word: with 8, the right direction moves from 0x01 to
// 0x0100. Bits rest at 1 and drop to 0 when pressed.
#define TR_PLAYER(shift, pl)                                                                                   \
    bit(0x01 << (shift), 0x01 << (shift), IPT_JOYSTICK_RIGHT | (pl)),                                          \
        bit(0x02 << (shift), 0x02 << (shift), IPT_JOYSTICK_LEFT | (pl)),                                       \
        bit(0x04 << (shift), 0x04 << (shift), IPT_JOYSTICK_DOWN | (pl)),                                       \
        bit(0x08 << (shift), 0x08 << (shift), IPT_JOYSTICK_UP | (pl)),                                         \
        bit(0x10 << (shift), 0x10 << (shift), IPT_BUTTON1 | (pl)),                                             \
        bit(0x20 << (shift), 0x20 << (shift), IPT_BUTTON2 | (pl)), bit(0x40 << (shift), 0x40 << (shift), IPT_UNKNOWN), \
        bit(0x80 << (shift), 0x80 << (shift), IPT_UNKNOWN)
// Port 0 holds the players, read at FE4000; port 1 holds starts and coins in its upper byte, read
// at FE4002.
#define TR_PORTS_01                                                                                            \
    PORT_START, TR_PLAYER(0, 0), TR_PLAYER(8, P2), PORT_START, bit(0xFF, 0xFF, IPT_UNKNOWN),                    \
        bit(0x100, 0x100, IPT_START1), bit(0x200, 0x200, IPT_START2), bit(0x400, 0x400, IPT_UNKNOWN),           \
        bit(0x800, 0x800, IPT_UNKNOWN), bit(0x1000, 0x1000, IPT_UNKNOWN), bit(0x2000, 0x2000, IPT_COIN3),        \
        bit(0x4000, 0x4000, IPT_COIN1), bit(0x8000, 0x8000, IPT_COIN2)
// Dividing the mask by 7 gives the weight of its lowest bit: 0x07 gives 1 and 0x38 gives 8, so
// choice 6 becomes 0x06 or 0x30. The mask must be three adjacent bits for this to work.
#define TR_COINS(mask, s)                                                                                      \
    label(mask, mask, "Coin " s), choice(0x00 * (mask / 7), "4 Coins/1 Credit"),                                \
        choice(0x01 * (mask / 7), "3 Coins/1 Credit"), choice(0x02 * (mask / 7), "2 Coins/1 Credit"),           \
        choice(0x07 * (mask / 7), "1 Coin/1 Credit"), choice(0x06 * (mask / 7), "1 Coin/2 Credits"),            \
        choice(0x05 * (mask / 7), "1 Coin/3 Credits"), choice(0x04 * (mask / 7), "1 Coin/4 Credits"),           \
        choice(0x03 * (mask / 7), "1 Coin/6 Credits")
// Opens port 2 and fills bits 0 to 10. Each game's list has to continue in the same port from
// 0x800 up, without another PORT_START.
#define TR_DIPS_LOW                                                                                            \
    PORT_START, TR_COINS(0x07, "B"), TR_COINS(0x38, "A"),                                                      \
        label(0x40, 0x40, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x40, "Off"),         \
        choice(0x00, "On"), label(0x80, 0x80, "Flip Screen"), choice(0x80, "Off"), choice(0x00, "On"),          \
        label(0x300, 0x300, "Lives"), choice(0x300, "3"), choice(0x200, "4"), choice(0x100, "5"),               \
        choice(0x00, "7"), label(0x400, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x400, "Cocktail")
// Here the set bit means yes, the reverse of the service and flip switches, so continuing is
// allowed by default.
#define TR_CONTINUE label(0x8000, 0x8000, "Allow Continue"), choice(0x00, "No"), choice(0x8000, "Yes")

// The whole word starts at 0xFBFF: every switch is set except 0x400, whose default is the upright
// cabinet.
const InputPortTemplate input_ports_tigeroad[] = {
    TR_PORTS_01,
    TR_DIPS_LOW,
    label(0x1800, 0x1800, "Bonus Life"), choice(0x1800, "20000 70000 70000"), choice(0x1000, "20000 80000 80000"),
    choice(0x800, "30000 80000 80000"), choice(0x00, "30000 90000 90000"),
    label(0x6000, 0x6000, "Difficulty"), choice(0x2000, "Very Easy"), choice(0x4000, "Easy"),
    choice(0x6000, "Normal"), choice(0x00, "Difficult"),
    TR_CONTINUE,
    LIST_END,
};

// The bits match Tiger Road's but some meanings differ: 0x1000 selects levels and is no longer
// part of the bonus, and difficulty 0x2000 is Difficult where Tiger Road has Very Easy.
const InputPortTemplate input_ports_toramich[] = {
    TR_PORTS_01,
    TR_DIPS_LOW,
    label(0x800, 0x800, "Bonus Life"), choice(0x800, "20000 70000 70000"), choice(0x00, "20000 80000 80000"),
    label(0x1000, 0x1000, "Allow Level Select"), choice(0x1000, "No"), choice(0x00, "Yes"),
    label(0x6000, 0x6000, "Difficulty"), choice(0x4000, "Easy"), choice(0x6000, "Normal"),
    choice(0x2000, "Difficult"), choice(0x00, "Very Difficult"),
    TR_CONTINUE,
    LIST_END,
};

// The version switch is clear by default, so the word starts at 0xBBFF, the international setting.
const InputPortTemplate input_ports_f1dream[] = {
    TR_PORTS_01,
    TR_DIPS_LOW,
    label(0x1800, 0x1800, "F1 Up Point"), choice(0x1800, "12"), choice(0x1000, "16"), choice(0x800, "18"),
    choice(0x00, "20"),
    label(0x2000, 0x2000, "Difficulty"), choice(0x2000, "Normal"), choice(0x00, "Difficult"),
    label(0x4000, 0x00, "Version"), choice(0x00, "International"), choice(0x4000, "Japan"),
    TR_CONTINUE,
    LIST_END,
};

#undef TR_PLAYER
#undef TR_PORTS_01
#undef TR_COINS
#undef TR_DIPS_LOW
#undef TR_CONTINUE

// ---------------------------------------------------------------------------
// ROM lists: files named by region, no known CRC.

namespace {
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// Marks regions needed just until their graphics are decoded. GFX4 goes without it, as it is not
// in the decode table.
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// The two program files interleave by byte, the first on even addresses. As the 68000 is
// big-endian, that file holds the upper half of each word.
#define TR_MAIN(g)                                                                                             \
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x20000 | ALT, 0),                      \
        ROM_LOAD(g ".81.1", 0x00001, 0x20000 | ALT, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                   \
        ROM_LOAD(g ".82.0", 0x0000, 0x8000, 0)
// Ends with the list terminator, so it has to be the last macro in a ROM list.
#define TR_TAIL(g)                                                                                             \
    ROM_REGION(0x8000, MEMREGION_GFX4), ROM_LOAD(g ".8c.0", 0x0000, 0x8000, 0),                                \
        ROM_REGION(0x100, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0x000, 0x100, 0), ROM_LIST_END()
// Background files 0-3 fill the lower half of their region and 4-7 the upper, matching the two
// plane pairs of the background layout.
#define TR_GFX(g)                                                                                              \
    ROM_REGION(0x8000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x8000, 0),                       \
        ROM_REGION(0x100000, MEMREGION_GFX2 | DISPOSE), ROM_LOAD(g ".8a.0", 0x00000, 0x20000, 0),              \
        ROM_LOAD(g ".8a.1", 0x20000, 0x20000, 0), ROM_LOAD(g ".8a.2", 0x40000, 0x20000, 0),                    \
        ROM_LOAD(g ".8a.3", 0x60000, 0x20000, 0), ROM_LOAD(g ".8a.4", 0x80000, 0x20000, 0),                    \
        ROM_LOAD(g ".8a.5", 0xA0000, 0x20000, 0), ROM_LOAD(g ".8a.6", 0xC0000, 0x20000, 0),                    \
        ROM_LOAD(g ".8a.7", 0xE0000, 0x20000, 0), ROM_REGION(0x80000, MEMREGION_GFX3 | DISPOSE),              \
        ROM_LOAD(g ".8b.0", 0x00000, 0x20000, 0), ROM_LOAD(g ".8b.1", 0x20000, 0x20000, 0),                    \
        ROM_LOAD(g ".8b.2", 0x40000, 0x20000, 0), ROM_LOAD(g ".8b.3", 0x60000, 0x20000, 0)
// F-1 Dream: the background's six 64 KB files and the sprites' four.
#define F1_GFX(g)                                                                                              \
    ROM_REGION(0x8000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x8000, 0),                       \
        ROM_REGION(0x100000, MEMREGION_GFX2 | DISPOSE), ROM_LOAD(g ".8a.0", 0x00000, 0x10000, 0),              \
        ROM_LOAD(g ".8a.1", 0x10000, 0x10000, 0), ROM_LOAD(g ".8a.2", 0x20000, 0x10000, 0),                    \
        ROM_LOAD(g ".8a.3", 0x80000, 0x10000, 0), ROM_LOAD(g ".8a.4", 0x90000, 0x10000, 0),                    \
        ROM_LOAD(g ".8a.5", 0xA0000, 0x10000, 0), ROM_REGION(0x80000, MEMREGION_GFX3 | DISPOSE),              \
        ROM_LOAD(g ".8b.0", 0x00000, 0x10000, 0), ROM_LOAD(g ".8b.1", 0x20000, 0x10000, 0),                    \
        ROM_LOAD(g ".8b.2", 0x40000, 0x10000, 0), ROM_LOAD(g ".8b.3", 0x60000, 0x10000, 0)

const RomModule rom_tigeroad[] = {TR_MAIN("tigeroad"), TR_GFX("tigeroad"), TR_TAIL("tigeroad")};
// The extra region for the sample Z80 covers its whole 64 KB address space with one file.
const RomModule rom_toramich[] = {TR_MAIN("toramich"), ROM_REGION(0x10000, MEMREGION_CPU3),
                                  ROM_LOAD("toramich.83.0", 0x0000, 0x10000, 0), TR_GFX("toramich"),
                                  TR_TAIL("toramich")};
// F-1 Dream's smaller files start at the same plane boundaries, so the shared layouts still fit.
// Each sprite file fills half of its quarter, enough for sprites 0-2047, and the background files
// hold tiles 0-767.
const RomModule rom_f1dream[] = {TR_MAIN("f1dream"), F1_GFX("f1dream"), TR_TAIL("f1dream")};
const RomModule rom_f1dreamb[] = {TR_MAIN("f1dreamb"), F1_GFX("f1dreamb"), TR_TAIL("f1dreamb")};

#undef TR_MAIN
#undef TR_TAIL
#undef TR_GFX
#undef F1_GFX
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

namespace {
constexpr uint32_t TR_FLAGS = GAME_NO_COCKTAIL_FLIP;
}  // namespace

extern const GameEntry driver_tigeroad = {"tigeroad", &driver_root, "tigeroad", "Tiger Road (US)", "1987",
                                          "Capcom (Romstar license)", &machine_tigeroad, input_ports_tigeroad,
                                          tigeroad_game_init, rom_tigeroad, TR_FLAGS};
// Listed as a version of Tiger Road, yet it has its own machine, because the sample CPU exists on
// this game alone.
extern const GameEntry driver_toramich = {"tigeroad", &driver_tigeroad, "toramich", "Tora eno Michi (Japan)", "1987",
                                          "Capcom", &machine_toramich, input_ports_toramich, tigeroad_game_init,
                                          rom_toramich, TR_FLAGS};
extern const GameEntry driver_f1dream = {"tigeroad", &driver_root, "f1dream", "F-1 Dream", "1988",
                                         "Capcom (Romstar license)", &machine_tigeroad, input_ports_f1dream, nullptr,
                                         rom_f1dream, TR_FLAGS};
extern const GameEntry driver_f1dreamb = {"tigeroad", &driver_f1dream, "f1dreamb", "F-1 Dream (bootleg)", "1988",
                                          "bootleg", &machine_tigeroad, input_ports_f1dream, tigeroad_game_init,
                                          rom_f1dreamb, TR_FLAGS};
