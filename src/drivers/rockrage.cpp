// Rock 'n Rage board: the main HD6309 at 3 MHz with 32 KB of fixed program
// ROM and eight 8 KB banks at 0x6000, the sound M6809 at 2 MHz with a
// YM2151 and a VLM5030 (mono), a K007342 tile chip and a K007420 sprite
// chip. The frame interrupt comes only while the K007342 enables it. No
// checksums are known for these files; the loader checks names and lengths.
#include "drivers/rockrage.h"

#include "boardvideo/k007342.h"
#include "boardvideo/k007420.h"
#include "boardvideo/rockrage.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/konami_coins.h"
#include "soundchips/vlm5030.h"
#include "soundchips/ym2151.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

// Builds the machine and the two game entries that share it, from address maps, graphics layouts,
// input lists and ROM lists. The main program's writes go through the map to the video chips, to
// the bank and coin register, and to the sound latch. A sound command is stored in the latch and
// then raises an interrupt on CPU 1, whose program reads the latch at 0x5000 and drives the YM2151
// and the VLM5030. The handlers keep no state of their own; it lives in the latch, the bank
// pointer and the chips.
void rockrage_sound_command_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    // The latch is filled first, so the interrupted sound program finds the new command there. The
    // first argument is the index of the sound CPU's slot in the machine description.
    raise_cpu_interrupt(1, 1);
}

// Bits 4 to 6 pick the bank, and bits 0 and 1 drive the two coin meters. A write of 0x35 gives
// bank 3 at 0x10000 + 3 * 0x2000 = 0x16000, with meter 0 on and meter 1 off. Bits 2, 3 and 7 are
// ignored.
void rockrage_bankswitch_w(uint32_t, uint32_t data) {
    uint8_t* m = memory_region_base(MEMREGION_CPU1);
    const uint32_t at = 0x10000 + ((data >> 4) & 7) * 0x2000;
    // A region that is absent or too short leaves the earlier bank selected, while the coin meters
    // are still updated. The highest bank, 7, starts at 0x1E000 and ends exactly at the region's
    // 0x20000 bytes.
    if (m && memory_region_size(MEMREGION_CPU1) >= static_cast<int32_t>(at + 0x2000)) set_memory_bank(1, m + at);
    coin_meter_w(0, data & 1);
    coin_meter_w(1, (data >> 1) & 1);
}

uint32_t rockrage_vlm5030_busy_r(uint32_t) { return VLM5030_busy_line_r() ? 1 : 0; }

// One byte sets three control lines: bit 2 reset, bit 0 start, bit 1 VCU. A write of 0x05 raises
// reset and start and lowers VCU. Reset is passed on before start when both change in one write.
void rockrage_speech_w(uint32_t, uint32_t data) {
    VLM5030_reset_line_w((data >> 2) & 1);
    VLM5030_start_line_w(data & 1);
    VLM5030_vcu_line_w((data >> 1) & 1);
}

// The enable is tested on each call and a refused frame is not remembered, so enabling it later
// does not bring back an interrupt that was skipped.
int32_t rockrage_interrupt() { return K007342_irq_enabled() ? 1 : interrupt_gen_none(); }

namespace {

// The port numbers follow the order of input_ports_rockrage, not the addresses: 0x2E00 to 0x2E02
// read ports 2 to 4, while the switch ports 1 and 0 sit at 0x2E03 and 0x2E40. Moving a port in
// that list means changing this map too.
const ReadRange rockrage_readmem[] = {
    {0x0000, 0x1FFF, K007342_ram_r},
    {0x2000, 0x21FF, K007420_ram_r},
    {0x2200, 0x23FF, K007342_scroll_ram_r},
    {0x2400, 0x247F, read_palette_ram_r},
    {0x2E00, 0x2E00, read_input_port_2_r},
    {0x2E01, 0x2E01, read_input_port_3_r},
    {0x2E02, 0x2E02, read_input_port_4_r},
    {0x2E03, 0x2E03, read_input_port_1_r},
    {0x2E40, 0x2E40, read_input_port_0_r},
    {0x4000, 0x5FFF, MAP_RAM},
    {0x6000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The palette window of 0x80 bytes holds 64 two-byte colours, which matches total_colors. Writes
// at 0x6000-0x7FFF go to RAM, though reads there show the selected program bank.
const WriteRange rockrage_writemem[] = {
    {0x0000, 0x1FFF, K007342_ram_w},
    {0x2000, 0x21FF, K007420_ram_w},
    {0x2200, 0x23FF, K007342_scroll_ram_w},
    {0x2400, 0x247F, palette_ram_xbgr555_w, &palette_ram},
    {0x2600, 0x2607, K007342_register_w},
    {0x2E80, 0x2E80, rockrage_sound_command_w},
    {0x2EC0, 0x2EC0, watchdog_kick_w},
    {0x2F00, 0x2F00, rockrage_vreg_w},
    {0x2F40, 0x2F40, rockrage_bankswitch_w},
    {0x4000, 0x7FFF, MAP_RAM},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Address 0x6001 has two roles: a read returns the YM2151 status, and a write in the map below
// sends data to the chip.
const ReadRange rockrage_sound_readmem[] = {
    {0x3000, 0x3000, rockrage_vlm5030_busy_r},
    {0x5000, 0x5000, read_sound_latch1_r},
    {0x6001, 0x6001, YM2151_status_0_r},
    {0x7000, 0x77FF, MAP_RAM},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// A YM2151 write takes two steps, the register number at 0x6000 and then its value at 0x6001.
// Speech bytes go to 0x2000, apart from the control lines at 0x4000.
const WriteRange rockrage_sound_writemem[] = {
    {0x2000, 0x2000, VLM5030_data_byte_w},
    {0x4000, 0x4000, rockrage_speech_w},
    {0x6000, 0x6000, YM2151_register_port_0_w},
    {0x6001, 0x6001, YM2151_data_port_0_w},
    {0x7000, 0x77FF, MAP_RAM},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Tiles: each pair of pixels comes alternately from the two halves of the
// region (0x100000 bits = 128 KB apart).
constexpr uint32_t H = 0x100000;

// Both layouts describe 8x8 cells with four bits per pixel. A tile row takes two bytes from each
// half of the region, and a sprite row takes four bytes in sequence. For tile 1, row 1, pixel 2
// the bit is 128 + 16 + H, which is byte 18 of the second half.
constexpr GraphicsLayout make_layout(bool tiles) {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 8192;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    constexpr uint32_t tx[8] = {0, 4, H, H + 4, 8, 12, H + 8, H + 12};
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = tiles ? tx[i] : 4 * i;
        l.yoffset[i] = tiles ? 16 * i : 32 * i;
    }
    // A tile takes 16 bytes in each half, so 8192 tiles fill 128 KB per half. A sprite cell takes
    // 32 bytes, so 8192 of them fill the 256 KB region.
    l.charincrement = tiles ? 128 : 256;
    return l;
}
constexpr GraphicsLayout tile_layout = make_layout(true);
constexpr GraphicsLayout sprite_layout = make_layout(false);

// Tiles use 32 sets of 16 entries from 64 on, ending at 576, the length of the colour table.
// Sprites use one set at entries 32 to 47, inside the first 64.
const GraphicsDecodeEntry rockrage_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &tile_layout, 64, 32},
    {MEMREGION_GFX2, 0, &sprite_layout, 32, 1},
    {},
};

// Level 60, output 1 left and output 2 right.
const YM2151Config rockrage_ym2151_interface = {
    1, 3579545, {(60 | MIXER_PAN_LEFT << 8) | (60 | MIXER_PAN_RIGHT << 8) << 16}, {nullptr}, {nullptr}};
const VLM5030Config rockrage_vlm5030_interface = {3579545, 60, static_cast<int32_t>(MEMREGION_SOUND1), 0, 0, nullptr};

constexpr MachineDescription make_rockrage() {
    MachineDescription m;
    // The slot order matters, because the sound command handler addresses the sound processor as
    // CPU 1. This slot asks for one interrupt call per frame.
    m.cpu[0] = CpuSlot{CPU_HD6309, 3000000, rockrage_readmem, rockrage_writemem, nullptr, nullptr,
                       rockrage_interrupt, 1, nullptr, 0, nullptr};
    // No periodic interrupt is set up here; the sound program is interrupted by the command
    // handler instead.
    m.cpu[1] = CpuSlot{CPU_M6809 | CPU_AUDIO_FLAG, 2000000, rockrage_sound_readmem, rockrage_sound_writemem,
                       nullptr, nullptr, interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    // The picture shows rows 16 to 239, so 224 of the 256 lines are visible.
    m.visible_area = {0, 32 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.gfxdecodeinfo = rockrage_gfxdecodeinfo;
    m.total_colors = 64;
    m.color_table_len = 64 + 2 * 256;
    m.vh_init_palette = rockrage_palette_setup;
    // Needed because the program rewrites palette RAM while it runs, so the colours are not fixed
    // at start.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = rockrage_video_start;
    m.vh_stop = rockrage_video_stop;
    m.vh_update = rockrage_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2151, &rockrage_ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_VLM5030, &rockrage_vlm5030_interface};
    return m;
}

using namespace port_templates;

// Active high: a control reads 1 while pressed.
#define ROCKRAGE_PLAYER(p)                                                                                   \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x00, IPT_JOYSTICK_RIGHT | p),              \
        bit(0x04, 0x00, IPT_JOYSTICK_UP | p), bit(0x08, 0x00, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x10, 0x00, IPT_BUTTON1 | p), bit(0x20, 0x00, IPT_BUTTON2 | p), bit(0x40, 0x00, IPT_UNKNOWN),      \
        bit(0x80, 0x00, IPT_UNKNOWN)

}  // namespace

// Each PORT_START opens the next port, counted from 0. The second argument of a label is its
// default: port 1 starts as 0x7D, with three lives and demo sounds on. Port 2 mixes active-high
// coin and start bits with switches, so it idles at 0xA0.
const InputPortTemplate input_ports_rockrage[] = {
    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COIN_LIST(4),

    PORT_START,
    label(0x03, 0x01, "Lives"),
    choice(0x03, "1"),
    choice(0x02, "2"),
    choice(0x01, "3"),
    choice(0x00, "5"),
    label(0x04, 0x04, "Unknown"),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    label(0x08, 0x08, "Bonus Life"),
    choice(0x08, "30k and every 70k"),
    choice(0x00, "40k and every 80k"),
    label(0x10, 0x10, "Freeze Screen"),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    label(0x20, 0x20, "Unknown"),
    choice(0x20, "Off"),
    choice(0x00, "On"),
    label(0x40, 0x40, "Unknown"),
    choice(0x40, "Off"),
    choice(0x00, "On"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    bit(0x01, 0x00, IPT_COIN1),
    bit(0x02, 0x00, IPT_COIN2),
    bit(0x04, 0x00, IPT_COIN3),
    bit(0x08, 0x00, IPT_START1),
    bit(0x10, 0x00, IPT_START2),
    label(0x20, 0x20, "Flip Screen"),
    choice(0x20, "Off"),
    choice(0x00, "On"),
    label(0x40, 0x00, "Unknown"),
    choice(0x00, "Off"),
    choice(0x40, "On"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    ROCKRAGE_PLAYER(IPF_PLAYER1),
    ROCKRAGE_PLAYER(IPF_PLAYER2),
    LIST_END,
};

#undef ROCKRAGE_PLAYER

MachineDescription machine_rockrage = make_rockrage();

namespace {

// The fixed program lands at its own CPU address, and the banked file starts at 0x10000, where the
// bank handler looks. The second tile file must start at 0x20000, since that is H in bytes.
const RomModule rom_rockrage[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("rr-q01.rom", 0x08000, 0x08000, 0),
    ROM_LOAD("rr-q02.rom", 0x10000, 0x10000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("620k03.11c", 0x08000, 0x08000, 0),
    ROM_REGION(0x40000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("620k06.15g", 0x00000, 0x20000, 0),
    ROM_LOAD("620k05.16g", 0x20000, 0x20000, 0),
    ROM_REGION(0x40000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("rr-k11.rom", 0x00000, 0x20000, 0),
    ROM_LOAD("rr-l10.rom", 0x20000, 0x20000, 0),
    ROM_REGION(0x0300, MEMREGION_PROMS),
    ROM_LOAD("620k09.11g", 0x00000, 0x00100, 0),
    ROM_LOAD("620k08.12g", 0x00100, 0x00100, 0),
    ROM_LOAD("620k07.13g", 0x00200, 0x00100, 0),
    ROM_REGION(0x08000, MEMREGION_SOUND1),
    ROM_LOAD("620k04.6e", 0x00000, 0x08000, 0),
    ROM_LIST_END(),
};

// Only the two program files and the two sprite files differ from the set above.
const RomModule rom_rockragj[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("620k01.16c", 0x08000, 0x08000, 0),
    ROM_LOAD("620k02.15c", 0x10000, 0x10000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("620k03.11c", 0x08000, 0x08000, 0),
    ROM_REGION(0x40000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("620k06.15g", 0x00000, 0x20000, 0),
    ROM_LOAD("620k05.16g", 0x20000, 0x20000, 0),
    ROM_REGION(0x40000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("620k11.7g", 0x00000, 0x20000, 0),
    ROM_LOAD("620k10.8g", 0x20000, 0x20000, 0),
    ROM_REGION(0x0300, MEMREGION_PROMS),
    ROM_LOAD("620k09.11g", 0x00000, 0x00100, 0),
    ROM_LOAD("620k08.12g", 0x00100, 0x00100, 0),
    ROM_LOAD("620k07.13g", 0x00200, 0x00100, 0),
    ROM_REGION(0x08000, MEMREGION_SOUND1),
    ROM_LOAD("620k04.6e", 0x00000, 0x08000, 0),
    ROM_LIST_END(),
};

}  // namespace

extern const GameEntry driver_rockrage = {"rockrage", &driver_root, "rockrage", "Rock 'n Rage (World?)", "1986",
                                          "Konami", &machine_rockrage, input_ports_rockrage, nullptr, rom_rockrage, 0};
// The parent pointer marks this as a clone; machine and inputs are the parent's own, so a change
// to either affects both games.
extern const GameEntry driver_rockragj = {"rockrage", &driver_rockrage, "rockragj", "Koi no Hotrock (Japan)", "1986",
                                          "Konami", &machine_rockrage, input_ports_rockrage, nullptr, rom_rockragj, 0};
