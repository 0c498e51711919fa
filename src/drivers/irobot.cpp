// I, Robot: a 6809 with the math box, the polygon generator, an alpha
// layer, four POKEYs and NVRAM. Game entry, machine, input list and ROM
// list.
//
// Region 0x81 is 0x30000 bytes (the ROMs and the three RAM pages of bank 2
// in its first 0x20000): the 6809 derives its opcode base from a bank's base
// and may run 64 KB on from there, which must stay inside the region.
#include "drivers/irobot.h"

#include "boardvideo/irobot.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/pokey.h"
#include "video/gfxdecode.h"

namespace {

// Describes a board with a single 6809, where status, control, shared memory, palette and bank
// selection go through irobot_ handlers instead of plain memory. make_irobot joins the maps, the
// character layout, the POKEY setup and the video functions, and the game entry adds the input and
// ROM lists. Frame timing raises no interrupt; the program clears its IRQ and FIRQ by writing to
// 0x1100 and 0x1A00. ROM region 2 is loaded although no second CPU is set up, so no CPU core runs
// it.
const ReadRange readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x0800, 0x0FFF, MAP_BANK2},
    {0x1000, 0x103F, read_input_port_0_r},
    {0x1040, 0x1040, read_input_port_1_r},
    {0x1080, 0x1080, irobot_status_r},
    {0x10C0, 0x10C0, read_input_port_3_r},
    {0x1200, 0x12FF, MAP_RAM},
    {0x1300, 0x13FF, irobot_control_r},
    {0x1400, 0x143F, POKEY_quad_registers_r},
    {0x1C00, 0x1FFF, MAP_RAM},
    {0x2000, 0x3FFF, irobot_sharedmem_r},
    {0x4000, 0x5FFF, MAP_BANK1},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};
// NVRAM is written through a handler but read as plain memory at the same addresses, so what the
// handler stores behind irobot_nvram is what the program reads back. Palette RAM at 0x1800 has no
// entry in the read map. The window at 0x0800 is writable through bank 2, while the bank 1 window
// at 0x4000 is covered by the ROM entry.
const WriteRange writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x0800, 0x0FFF, MAP_BANK2},
    {0x1100, 0x1100, irobot_clear_irq_w},
    {0x1140, 0x1140, irobot_statwr_w},
    {0x1180, 0x1180, irobot_out0_w},
    {0x11C0, 0x11C0, irobot_rom_banksel_w},
    {0x1200, 0x12FF, irobot_nvram_w, &irobot_nvram, &irobot_nvram_size},
    {0x1400, 0x143F, POKEY_quad_registers_w},
    {0x1800, 0x18FF, irobot_palette_ram_w},
    {0x1900, 0x19FF, MAP_RAM},
    {0x1A00, 0x1A00, irobot_clear_firq_w},
    {0x1B00, 0x1BFF, irobot_control_w},
    {0x1C00, 0x1FFF, MAP_RAM, &irobot_alpha_ram, &irobot_alpha_ram_size},
    {0x2000, 0x3FFF, irobot_sharedmem_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

constexpr GraphicsLayout make_chars() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 64, l.planes = 1;
    // Each row takes two bytes, and only the low nibble of each carries pixels, hence the jump
    // from 7 to 12. Pixel x = 5, y = 2 is bit 13 + 32 = 45.
    const uint32_t xs[8] = {4, 5, 6, 7, 12, 13, 14, 15};
    for (int i = 0; i < 8; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 16u * i;
    // Eight rows of 16 bits make 16 bytes per character, so the 64 characters take 0x400 bytes of
    // the region.
    l.charincrement = 128;
    return l;
}
constexpr GraphicsLayout charlayout = make_chars();
// One plane means two pens per colour, so 16 colours use entries 64 to 95, the last 32 of the
// 96-entry colour table.
const GraphicsDecodeEntry gfxdecodeinfo[] = {{static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 64, 16}, {}};

// Four chips at 1.25 MHz with equal volumes. The option switches of port 4 have no address of
// their own in the read map; the program reaches them through the first POKEY, and the other three
// have no such handler.
const POKEYConfig pokey_interface = {4, 1250000, {25, 25, 25, 25}, {}, {read_input_port_4_r}, {}, {}, {}};

constexpr MachineDescription make_irobot() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, 1500000, readmem, writemem, nullptr, nullptr, interrupt_gen_none, 0, nullptr, 0,
                       nullptr};
    m.frames_per_second = 60.0f;
    // The length must not be zero, since port 2 has an IPT_VBLANK bit that needs a span in which
    // to be active.
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = irobot_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 0, 231};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 96;
    // Has to reach past the character colours, which start at 64 and take 32 entries.
    m.color_table_len = 96;
    m.vh_init_palette = irobot_palette_init;
    // Needed because the program changes colours while running, through the palette handler at
    // 0x1800.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = irobot_vh_start;
    m.vh_stop = irobot_vh_stop;
    m.vh_update = irobot_video_update;
    m.sound[0] = SoundSlot{SOUND_POKEY, &pokey_interface};
    m.nvram_handler = irobot_nvram_handler;
    return m;
}

}  // namespace

MachineDescription machine_irobot = make_irobot();

using namespace port_templates;

#define UNKNOWN_BIT(mask, def) bit(mask, def, IPT_UNKNOWN)

namespace {
// The entry after an analog input: its range, sensitivity and key speed.
constexpr InputPortTemplate analog_range(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t speed) {
    // The first two fields, mask and default in an ordinary entry, carry the limits here. The
    // entry has no meaning alone and must directly follow its analog input.
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}
}  // namespace

// Position gives the port number. Ports 0, 1 and 3 are read at 0x1000, 0x1040 and 0x10C0, and port
// 4 through a POKEY. Port 2, with the vblank bit, and the two stick ports, 5 and 6, have no direct
// entry in the read map. Moving a PORT_START block would therefore attach the wrong inputs.
const InputPortTemplate input_ports_irobot[] = {
    PORT_START,
    UNKNOWN_BIT(0x01, 0x01), UNKNOWN_BIT(0x02, 0x02), UNKNOWN_BIT(0x04, 0x04), UNKNOWN_BIT(0x08, 0x08),
    label(0x10, 0x10, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x10, "Off"), choice(0x00, "On"),
    bit(0x20, 0x20, IPT_COIN3), bit(0x40, 0x40, IPT_COIN1), bit(0x80, 0x80, IPT_COIN2),
    PORT_START,
    UNKNOWN_BIT(0x01, 0x01), UNKNOWN_BIT(0x02, 0x02), UNKNOWN_BIT(0x04, 0x04), UNKNOWN_BIT(0x08, 0x08),
    bit(0x10, 0x10, IPT_BUTTON1), bit(0x20, 0x20, IPT_BUTTON2), bit(0x40, 0x40, IPT_START2),
    bit(0x80, 0x80, IPT_START1),
    PORT_START,
    UNKNOWN_BIT(0x01, 0x01), UNKNOWN_BIT(0x02, 0x02), UNKNOWN_BIT(0x04, 0x04), UNKNOWN_BIT(0x08, 0x08),
    UNKNOWN_BIT(0x10, 0x10), UNKNOWN_BIT(0x20, 0x00), UNKNOWN_BIT(0x40, 0x00), bit(0x80, 0x00, IPT_VBLANK),
    PORT_START,
    label(0x03, 0x00, "Coins Per Credit"), choice(0x00, "1 Coin 1 Credit"), choice(0x01, "2 Coins 1 Credit"),
    choice(0x02, "3 Coins 1 Credit"), choice(0x03, "4 Coins 1 Credit"),
    label(0x0C, 0x00, "Right Coin"), choice(0x00, "1 Coin for 1 Coin Unit"), choice(0x04, "1 Coin for 4 Coin Units"),
    choice(0x08, "1 Coin for 5 Coin Units"), choice(0x0C, "1 Coin for 6 Coin Units"),
    label(0x10, 0x00, "Left Coin"), choice(0x00, "1 Coin for 1 Coin Unit"), choice(0x10, "1 Coin for 2 Coin Units"),
    label(0xE0, 0x00, "Bonus Adder"), choice(0x00, "None"), choice(0x20, "1 Credit for 2 Coin Units"),
    choice(0xA0, "1 Credit for 3 Coin Units"), choice(0x40, "1 Credit for 4 Coin Units"),
    choice(0x80, "1 Credit for 5 Coin Units"), choice(0x60, "2 Credits for 4 Coin Units"),
    choice(0xE0, "Free Play"),
    PORT_START,
    label(0x01, 0x01, "Language"), choice(0x01, "English"), choice(0x00, "German"),
    label(0x02, 0x02, "Min Game Time"), choice(0x00, "90 Sec"), choice(0x02, "3 Lives"),
    label(0x0C, 0x0C, "Bonus Life"), choice(0x08, "None"), choice(0x0C, "20000"), choice(0x00, "30000"),
    choice(0x04, "50000"),
    label(0x30, 0x30, "Lives"), choice(0x20, "2"), choice(0x30, "3"), choice(0x00, "4"), choice(0x10, "5"),
    label(0x40, 0x40, "Difficulty"), choice(0x00, "Easy"), choice(0x40, "Medium"),
    label(0x80, 0x80, "Demo Mode"), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    bit(0xFF, 0x80, IPT_AD_STICK_Y | IPF_RECENTRE), analog_range(0x5F, 0x9F, 70, 50),
    PORT_START,
    bit(0xFF, 0x80, IPT_AD_STICK_X | IPF_REVERSE_DIRECTION | IPF_RECENTRE), analog_range(0x5F, 0x9F, 50, 50),
    LIST_END,
};

namespace {

// Loads a file into every other byte, so two files form one block of 16-bit words. The flag
// travels in the length field: ir104.bin fills the even and ir103.bin the odd addresses from
// 0x0000 to 0x3FFF.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// Files up to 0xFFFF sit at their CPU addresses. Those from 0x10000 on lie beyond the 64 KB
// address space and need a bank window to be seen; three files of 0x4000 bytes make six pages of
// the 0x2000-byte window at 0x4000. In region 2, the thirteen files from ir111.bin on are not
// interleaved and run from 0xC000 to 0xF3FF.
const RomModule rom_irobot[] = {
    ROM_REGION(0x30000, MEMREGION_CPU1),
    ROM_LOAD("136029.208", 0x06000, 0x2000, 0xB4D0BE59),
    ROM_LOAD("136029.209", 0x08000, 0x4000, 0xF6BE3CD0),
    ROM_LOAD("136029.210", 0x0C000, 0x4000, 0xC0EB2133),
    ROM_LOAD("136029.405", 0x10000, 0x4000, 0x9163EFE4),
    ROM_LOAD("136029.206", 0x14000, 0x4000, 0xE114A526),
    ROM_LOAD("136029.207", 0x18000, 0x4000, 0xB4556CB0),
    ROM_REGION(0x14000, MEMREGION_CPU2),
    ROM_LOAD("ir103.bin", 0x0001, 0x2000 | ALT, 0x0C83296D),
    ROM_LOAD("ir104.bin", 0x0000, 0x2000 | ALT, 0x0A6CDCCA),
    ROM_LOAD("ir101.bin", 0x4001, 0x4000 | ALT, 0x62A38C08),
    ROM_LOAD("ir102.bin", 0x4000, 0x4000 | ALT, 0x9D588F22),
    ROM_LOAD("ir111.bin", 0xC000, 0x0400, 0x9FBC9BF3),
    ROM_LOAD("ir112.bin", 0xC400, 0x0400, 0xB2713214),
    ROM_LOAD("ir113.bin", 0xC800, 0x0400, 0x7875930A),
    ROM_LOAD("ir114.bin", 0xCC00, 0x0400, 0x51D29666),
    ROM_LOAD("ir115.bin", 0xD000, 0x0400, 0x00F9B304),
    ROM_LOAD("ir116.bin", 0xD400, 0x0400, 0x326ABA54),
    ROM_LOAD("ir117.bin", 0xD800, 0x0400, 0x98EFE8D0),
    ROM_LOAD("ir118.bin", 0xDC00, 0x0400, 0x4A6AA7F9),
    ROM_LOAD("ir119.bin", 0xE000, 0x0400, 0xA5A13AD8),
    ROM_LOAD("ir120.bin", 0xE400, 0x0400, 0x2A083465),
    ROM_LOAD("ir121.bin", 0xE800, 0x0400, 0xADEBCB99),
    ROM_LOAD("ir122.bin", 0xEC00, 0x0400, 0xDA7B6F79),
    ROM_LOAD("ir123.bin", 0xF000, 0x0400, 0x39FFF18F),
    ROM_REGION(0x800, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("136029.124", 0x0000, 0x0800, 0x848948B6),
    ROM_REGION(0x20, MEMREGION_PROMS),
    ROM_LOAD("ir125.bin", 0x0000, 0x0020, 0x446335BA),
    ROM_LIST_END(),
};

}  // namespace

// `extern` is needed because a const object would otherwise be visible in this source file only.
// This entry also names irobot_game_init as its per-game init function.
extern const GameEntry driver_irobot = {"irobot", &driver_root,      "irobot",           "I, Robot",
                                        "1983",   "Atari",           &machine_irobot,    input_ports_irobot,
                                        irobot_game_init, rom_irobot, GAME_NO_COCKTAIL_FLIP};
