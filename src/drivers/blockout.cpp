// The Block Out board: a 68000 at 8.76 MHz interrupted at levels 5 and 6
// each frame, drawing into a two-plane framebuffer with a one-bit overlay;
// a sound Z80 with a YM2151 (whose IRQ drives it) and an OKIM6295, woken by
// the command's NMI. Block Out, two sets.
#include "drivers/blockout.h"

#include "boardvideo/blockout.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2151.h"
#include "video/paletteram.h"

namespace {

// Describes a 68000 and Z80 board through constant tables, with the drawing, input and sound work
// done by handlers from the board's video module and the sound cores. The memory maps send CPU
// accesses to those handlers and hand them the addresses of the framebuffer, overlay and palette
// pointers. make_blockout joins the maps, interrupts, screen and sound chips into the machine that
// both game entries share. Writes aimed at program ROM end in the empty handler here and have no
// effect.
void nop_w(uint32_t, uint32_t) {}

// The three bank ranges are plain memory and appear with the same bounds in the write map; a
// change to one table needs the same change in the other, or reads and writes would part ways.
const ReadRange blockout_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x100000, 0x10000B, blockout_input_r},
    {0x180000, 0x1BFFFF, blockout_videoram_r},
    {0x1D4000, 0x1DFFFF, MAP_BANK1},
    {0x1F4000, 0x1FFFFF, MAP_BANK2},
    {0x200000, 0x207FFF, blockout_frontvideoram_r},
    {0x208000, 0x21FFFF, MAP_BANK3},
    {0x280200, 0x2805FF, read_palette_ram_word_r},
    {},
};
// The rows with a third address argument tie the video and palette pointers to their ranges. The
// sound command and front colour registers are write-only, having no row in the read map.
const WriteRange blockout_writemem[] = {
    {0x000000, 0x03FFFF, nop_w},
    {0x100014, 0x100017, blockout_sound_command_w},
    {0x180000, 0x1BFFFF, blockout_videoram_w, &blockout_videoram},
    {0x1D4000, 0x1DFFFF, MAP_BANK1},
    {0x1F4000, 0x1FFFFF, MAP_BANK2},
    {0x200000, 0x207FFF, blockout_frontvideoram_w, &blockout_frontvideoram},
    {0x208000, 0x21FFFF, MAP_BANK3},
    {0x280002, 0x280003, blockout_frontcolor_w},
    {0x280200, 0x2805FF, blockout_palette_ram_w, &palette_ram},
    {},
};

// The YM2151 status is read at 0x8801, the address that takes register data on writes; the
// register number goes to 0x8800.
const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x8801, 0x8801, YM2151_status_0_r},
    {0x9800, 0x9800, OKIM6295_status_0_r},
    {0xA000, 0xA000, read_sound_latch1_r},
    {},
};
const WriteRange sound_writemem[] = {
    {0x0000, 0x7FFF, nop_w},
    {0x8000, 0x87FF, MAP_RAM},
    {0x8800, 0x8800, YM2151_register_port_0_w},
    {0x8801, 0x8801, YM2151_data_port_0_w},
    {0x9800, 0x9800, OKIM6295_data_0_w},
    {},
};

// The low 16 bits describe the left output and the high 16 bits the right, both at level 60. The
// chip's interrupt goes to blockout_ym2151_irq.
const YM2151Config ym2151_interface = {
    1, 3579545, {(MIXER_PAN_RIGHT << 8 | 60) << 16 | (MIXER_PAN_LEFT << 8 | 60)}, {blockout_ym2151_irq}, {nullptr}};
const OKIM6295Config okim6295_interface = {1, {8000}, {int32_t(MEMREGION_SOUND1)}, {50}};

// blockout_interrupt is called twice a frame, one call for each of the two interrupt levels. The
// sound CPU's periodic routine does nothing.
constexpr MachineDescription make_blockout() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 8760000, blockout_readmem, blockout_writemem, nullptr, nullptr, blockout_interrupt,
                       2, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 320;
    m.screen_height = 256;
    // Rows 8 to 247 are shown, 240 of the 256 lines.
    m.visible_area = {0, 319, 8, 247};
    // Palette RAM at 0x280200-0x2805FF holds 0x400 bytes, or 512 word-sized colours, and one entry
    // is left beyond them. The map has one further colour register, at 0x280002.
    m.total_colors = 513;
    m.color_table_len = 0;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = blockout_vh_start;
    m.vh_stop = blockout_vh_stop;
    m.vh_update = blockout_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_OKIM6295, &okim6295_interface};
    return m;
}

}  // namespace

MachineDescription machine_blockout = make_blockout();

// ---------------------------------------------------------------------------
// Input ports (active low)

using namespace port_templates;

// Button 1 is absent because both players' first buttons sit in the top bits of the last port.
// Right comes before left here, so the bits can't be swapped with another board's player macro.
#define BLOCKOUT_PLAYER(f, start)                                                                              \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | (f)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (f)),            \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | (f)), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | (f)),                       \
        bit(0x10, 0x10, IPT_BUTTON4 | (f)), bit(0x20, 0x20, IPT_BUTTON2 | (f)), bit(0x40, 0x40, IPT_BUTTON3 | (f)), \
        bit(0x80, 0x80, start)
#define OFF_ON(m, name) label(m, m, name), choice(m, "Off"), choice(0x00, "On")

// Switch values are active low and do not rise with the setting: coinage value 3 is one coin for
// one credit, while 0 is three coins. Check a value against its choice text before changing a
// default.
const InputPortTemplate input_ports_blockout[] = {
    BLOCKOUT_PLAYER(IPF_PLAYER1, IPT_START1),
    BLOCKOUT_PLAYER(IPF_PLAYER2, IPT_START2),
    PORT_START,
    bit(0x01, 0x01, IPT_UNUSED), bit(0x02, 0x02, IPT_COIN1), bit(0x04, 0x04, IPT_COIN2), bit(0x08, 0x08, IPT_COIN3),
    bit(0xF0, 0xF0, IPT_UNUSED),
    PORT_START,
    label(0x03, 0x03, "Coinage"), choice(0x00, "3 Coins/1 Credit"), choice(0x01, "2 Coins/1 Credit"),
    choice(0x03, "1 Coin/1 Credit"), choice(0x02, "1 Coin/2 Credits"),
    OFF_ON(0x04, "Unknown"), OFF_ON(0x08, "Unknown"),
    label(0x10, 0x10, "1 Coin to Continue"), choice(0x10, "Off"), choice(0x00, "On"),
    label(0x20, 0x20, "Demo Sounds"), choice(0x00, "Off"), choice(0x20, "On"),
    OFF_ON(0x40, "Unknown"), OFF_ON(0x80, "Unknown"),
    PORT_START,
    label(0x03, 0x03, "Difficulty"), choice(0x02, "Easy"), choice(0x03, "Normal"), choice(0x01, "Hard"),
    choice(0x00, "Very Hard"),
    label(0x04, 0x04, "Rotate Buttons"), choice(0x00, "2"), choice(0x04, "3"),
    OFF_ON(0x08, "Unknown"), OFF_ON(0x10, "Unknown"), OFF_ON(0x20, "Unknown"),
    bit(0x40, 0x40, IPT_BUTTON1 | IPF_PLAYER1), bit(0x80, 0x80, IPT_BUTTON1 | IPF_PLAYER2),
    LIST_END,
};

#undef BLOCKOUT_PLAYER
#undef OFF_ON

// ---------------------------------------------------------------------------
// ROM lists

namespace {
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// The file at 0x00000 fills the even bytes, which are the high halves of the big-endian 68000's
// words, and the one at 0x00001 fills the odd bytes. Two files of 0x20000 bytes make up the
// 0x40000 region.
const RomModule rom_blockout[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD("bo29a0-2.bin", 0x00000, 0x20000 | ALT, 0xb0103427),
    ROM_LOAD("bo29a1-2.bin", 0x00001, 0x20000 | ALT, 0x5984d5a2),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("bo29e3-0.bin", 0x00000, 0x8000, 0x3ea01f78),
    ROM_REGION(0x20000, MEMREGION_SOUND1), ROM_LOAD("bo29e2-0.bin", 0x00000, 0x20000, 0x15c5a99d),
    ROM_REGION(0x100, MEMREGION_PROMS), ROM_LOAD("mb7114h.25", 0x0000, 0x0100, 0xb25bbda7),
    ROM_LIST_END(),
};
// Set 2: <game>.<region>.<n>, checked by length.
const RomModule rom_blckout2[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD("blckout2.81.0", 0x00000, 0x20000 | ALT, 0),
    ROM_LOAD("blckout2.81.1", 0x00001, 0x20000 | ALT, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("blckout2.82.0", 0x00000, 0x8000, 0),
    ROM_REGION(0x20000, MEMREGION_SOUND1), ROM_LOAD("blckout2.92.0", 0x00000, 0x20000, 0),
    ROM_REGION(0x100, MEMREGION_PROMS), ROM_LOAD("blckout2.91.0", 0x0000, 0x0100, 0),
    ROM_LIST_END(),
};
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_blockout;
// The null before the ROM list means this game has no init routine of its own. Set 2 names this
// entry as its parent and differs in its ROM list, not in machine or inputs.
extern const GameEntry driver_blockout = {"blockout", &driver_root, "blockout", "Block Out (set 1)", "1989",
                                          "Technos + California Dreams", &machine_blockout, input_ports_blockout,
                                          nullptr, rom_blockout, 0};
extern const GameEntry driver_blckout2 = {"blockout", &driver_blockout, "blckout2", "Block Out (set 2)", "1989",
                                          "Technos + California Dreams", &machine_blockout, input_ports_blockout,
                                          nullptr, rom_blckout2, 0};
