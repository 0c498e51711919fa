// Labyrinth Runner board: one HD6309 at 3 MHz with 32 KB of fixed program
// ROM and 16 KB banks at 0x4000, driving two YM2203s itself; the switches
// are read through the chips' I/O ports. The game is marked as not working.
// Bank values 6 and 7 would reach past the program region: they read as a
// page of 0xFF. No checksums are known for these files; the loader checks
// names and lengths.
#include "drivers/labyrunr.h"


#include "boardvideo/k007121.h"
#include "boardvideo/konami_smallchips.h"
#include "boardvideo/labyrunr.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/ui_services.h"
#include "drivers/konami_coins.h"
#include "soundchips/ym2203.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/paletteram.h"

// Bits 0-2 choose the bank at 0x4000 and bits 3 and 4 drive the two coin meters. The upper three
// bits have no use here, so a write that sets one is reported on screen and then handled as usual.
void labyrunr_bankswitch_w(uint32_t, uint32_t data) {
    data &= 0xFF;
    if (data & 0xE0) ui_message_printf("bankswitch %02x", data);
    uint8_t* m = memory_region_base(MEMREGION_CPU1);
    // Banks start after the first 64 KB of the region. Bank 5 begins at 0x24000 and ends at
    // 0x28000, exactly the region's size, so it is the last that passes the test below; bank 6
    // would begin there.
    const uint32_t at = 0x10000 + (data & 7) * 0x4000;
    // The test also catches a region that is absent, so the window points at readable memory
    // either way.
    if (m && memory_region_size(MEMREGION_CPU1) >= static_cast<int32_t>(at + 0x4000)) {
        set_memory_bank(1, m + at);
    } else {
        // The window is read-only, so the shared page never takes a write.
        logerror("labyrunr: bank %u lies past the program ROM: it reads as 0xFF\n", data & 7);
        set_memory_bank(1, memory_ff_page(0x4000));
    }
    coin_meter_w(0, data & 0x08);
    coin_meter_w(1, data & 0x10);
}

// Eight calls a frame (loop index 7 first, 0 last): the odd ones give NMIs
// while register 7 bit 0 is set, the last the IRQ while bit 1 is.
int32_t labyrunr_interrupt() {
    const int i = interrupt_loop_index();
    // Read anew at each call, so a change of register 7 during the frame counts for the calls
    // still to come. With bits 0 and 1 both set throughout, a frame brings four NMIs, at indices
    // 7, 5, 3 and 1, and one IRQ at index 0.
    const uint8_t r7 = K007121_registers[0][7];
    if (i == 0) return (r7 & 2) ? 1 : interrupt_gen_none();
    if ((i & 1) && (r7 & 1)) return interrupt_gen_nmi();
    return interrupt_gen_none();
}

namespace {

// Adapters between the memory system's unsigned handler type and the chip's int functions; the
// masks keep the offset within 32 registers and the data within a byte.
uint32_t k051733_r(uint32_t offset) { return static_cast<uint32_t>(K051733_r(static_cast<int>(offset & 0x1F))); }
void k051733_w(uint32_t offset, uint32_t data) { K051733_w(static_cast<int>(offset & 0x1F), static_cast<int>(data & 0xFF)); }

// Both YM2203s answer with data at the even address and status at the odd one. The players are in
// reverse order: 0x0A00 is port 5, player 2, and 0x0A01 is port 4, player 1. One RAM row covers
// 0x1800-0x3FFF, as reads of sprite and video RAM need no handler.
const ReadRange labyrunr_readmem[] = {
    {0x0020, 0x005F, MAP_RAM},
    {0x0800, 0x0800, YM2203_data_0_r},
    {0x0801, 0x0801, YM2203_status_0_r},
    {0x0900, 0x0900, YM2203_data_1_r},
    {0x0901, 0x0901, YM2203_status_1_r},
    {0x0A00, 0x0A00, read_input_port_5_r},
    {0x0A01, 0x0A01, read_input_port_4_r},
    {0x0B00, 0x0B00, read_input_port_3_r},
    {0x0D00, 0x0D1F, k051733_r},
    {0x1000, 0x10FF, read_palette_ram_r},
    {0x1800, 0x3FFF, MAP_RAM},
    {0x4000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// For the sound chips the odd address takes the register number and the even one the value. The
// RAM that is one row for reading is split here, so that writes to the two video RAMs pass through
// their handlers.
const WriteRange labyrunr_writemem[] = {
    {0x0000, 0x0007, K007121_register_0_w},
    {0x0020, 0x005F, MAP_RAM},
    {0x0800, 0x0800, YM2203_data_0_w},
    {0x0801, 0x0801, YM2203_address_0_w},
    {0x0900, 0x0900, YM2203_data_1_w},
    {0x0901, 0x0901, YM2203_address_1_w},
    {0x0C00, 0x0C00, labyrunr_bankswitch_w},
    {0x0D00, 0x0D1F, k051733_w},
    {0x0E00, 0x0E00, watchdog_kick_w},
    {0x1000, 0x10FF, palette_ram_xbgr555_be_w, &palette_ram},
    {0x1800, 0x1FFF, MAP_RAM},
    {0x2000, 0x2FFF, MAP_RAM, &spriteram},
    {0x3000, 0x37FF, labyrunr_vram1_w, &labyrunr_videoram1},
    {0x3800, 0x3FFF, labyrunr_vram2_w, &labyrunr_videoram2},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// A pixel is one nibble, with its four planes in neighbouring bits. A row is 4 bytes and a tile
// 32, so 8192 tiles fill the 0x40000-byte region.
constexpr GraphicsLayout make_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 8192;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // The bytes of each 16-bit pair are swapped: the pixels come from byte 1 (bits 8 and 12), then
    // byte 0, byte 3 and byte 2.
    constexpr uint32_t x[8] = {8, 12, 0, 4, 24, 28, 16, 20};
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = x[i];
        l.yoffset[i] = 32 * i;
    }
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout labyrunr_layout = make_layout();

const GraphicsDecodeEntry labyrunr_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &labyrunr_layout, 0, 128},
    {},
};

// SSG level 40 in the low half, FM level 80 in the high half, for each chip.
const YM2203Config labyrunr_ym2203_interface = {
    {2, 3000000, {(80 << 16) | 40, (80 << 16) | 40}, {read_input_port_0_r, nullptr}, {read_input_port_1_r, read_input_port_2_r},
     {nullptr, nullptr}, {nullptr, nullptr}},
    {nullptr, nullptr}};

constexpr MachineDescription make_labyrunr() {
    MachineDescription m;
    // The 8 belongs with labyrunr_interrupt, which expects loop indices 7 down to 0; another count
    // would change the number of NMIs per frame.
    m.cpu[0] = CpuSlot{CPU_HD6309, 3000000, labyrunr_readmem, labyrunr_writemem, nullptr, nullptr,
                       labyrunr_interrupt, 8, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // One slice is enough, as there is no second CPU to keep in step.
    m.cpu_slices_per_frame = 1;
    m.screen_width = 37 * 8;
    m.screen_height = 32 * 8;
    // Shows 280 x 224 pixels of the 296 x 256 bitmap.
    m.visible_area = {0, 35 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.gfxdecodeinfo = labyrunr_gfxdecodeinfo;
    // Matches the palette RAM: 0x1000-0x10FF is 256 bytes, and a colour takes two.
    m.total_colors = 128;
    m.color_table_len = 4096;
    m.vh_init_palette = labyrunr_palette_setup;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = labyrunr_video_start;
    m.vh_update = labyrunr_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2203, &labyrunr_ym2203_interface};
    return m;
}

using namespace port_templates;

// One player's port, all bits active low: the default equals the mask, so an idle input reads 1.
// The start button shares the port as bit 7.
#define LABYRUNR_PLAYER(p, start)                                                                            \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),              \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_UNKNOWN),      \
        bit(0x80, 0x80, start)

}  // namespace

// Ports are numbered by their PORT_START order, and the handlers rely on it. Ports 0-2, the DIP
// switches, are read through the YM2203s' I/O ports; port 3, the coins, and ports 4 and 5, the
// players, are read straight from the memory map. Coin B has no 0x00 entry, as it offers no free
// play.
const InputPortTemplate input_ports_labyrunr[] = {
    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COIN_LIST(4),

    PORT_START,
    label(0x03, 0x02, "Lives"),
    choice(0x03, "2"),
    choice(0x02, "3"),
    choice(0x01, "5"),
    choice(0x00, "7"),
    label(0x04, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x04, "Cocktail"),
    label(0x18, 0x18, "Bonus Life"),
    choice(0x18, "30000 70000"),
    choice(0x10, "40000 80000"),
    choice(0x08, "40000"),
    choice(0x00, "50000"),
    label(0x60, 0x60, "Difficulty"),
    choice(0x60, "Easy"),
    choice(0x40, "Normal"),
    choice(0x20, "Hard"),
    choice(0x00, "Hardest"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    label(0x01, 0x01, "Flip Screen"),
    choice(0x01, "Off"),
    choice(0x00, "On"),
    label(0x02, 0x02, "Upright Controls"),
    choice(0x02, "Single"),
    choice(0x00, "Dual"),
    label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    label(0x08, 0x08, "Continues"),
    choice(0x08, "3"),
    choice(0x00, "5"),
    bit(0x10, 0x10, IPT_UNKNOWN),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),

    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_SERVICE1),
    bit(0x08, 0x08, IPT_UNKNOWN),
    bit(0x10, 0x10, IPT_UNKNOWN),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),

    LABYRUNR_PLAYER(IPF_PLAYER1, IPT_START1),
    LABYRUNR_PLAYER(IPF_PLAYER2, IPT_START2),
    LIST_END,
};

#undef LABYRUNR_PLAYER

MachineDescription machine_labyrunr = make_labyrunr();

namespace {

// The first file is split: its first half goes to 0x10000 as banks 0 and 1, its second half to
// 0x8000 as the fixed program. The second file fills 0x18000-0x27FFF, banks 2 to 5.
const RomModule rom_labyrunr[] = {
    ROM_REGION(0x28000, MEMREGION_CPU1),
    ROM_LOAD("771j04.10f", 0x10000, 0x08000, 0),
    ROM_CONTINUE(0x08000, 0x08000),
    ROM_LOAD("771j03.08f", 0x18000, 0x10000, 0),
    ROM_REGION(0x40000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("771d01.14a", 0x00000, 0x40000, 0),
    ROM_REGION(0x0100, MEMREGION_PROMS),
    ROM_LOAD("771d02.08d", 0x0000, 0x0100, 0),
    ROM_LIST_END(),
};

// Orientation 5 (x and y swapped, then x flipped); not working.
constexpr uint32_t LABYRUNR_FLAGS = 5 | GAME_BROKEN;

}  // namespace

// extern gives the const entry external linkage, which a const at namespace scope otherwise lacks.
extern const GameEntry driver_labyrunr = {"labyrunr", &driver_root, "labyrunr", "Labyrinth Runner (Japan)", "1987",
                                          "Konami", &machine_labyrunr, input_ports_labyrunr, nullptr, rom_labyrunr,
                                          LABYRUNR_FLAGS};
