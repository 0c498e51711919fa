// The Vapor Trail board (Data East, 1989): a 68000 at 12 MHz (level 6 once
// a frame), a text layer and three tiled playfields whose order a priority
// register picks, the Data East sprite generator from a buffered table in
// two passes split by colour, a 1,280-colour split palette and the HuC6280
// sound board. Game entries, machine, maps, graphics layouts, input ports,
// ROM lists and the board logic.
//
// No file names are known for these sets: every file is named
// "<game>.<region>.<n>" and has no known CRC; the loader checks lengths.
#include "drivers/vaportra.h"

#include <cstdio>
#include <cstring>

#include "boardsound/decosnd.h"
#include "boardvideo/decospr.h"
#include "boardvideo/vaportra.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

// Builds one machine, with its maps, graphics layouts and ports, that both game entries share. The
// program fills playfield, palette and sprite memory through the write map, which also sets the
// pointers and sizes that the video code works from, and a separate write has the sprite table
// buffered. The init hook puts vaportra_idle_r over one word of work RAM, so that the main CPU can
// be suspended until its next interrupt when its polling code finds that word zero.
uint8_t* vaportra_ram = nullptr;

// Packs the 8-bit ports into words: player 2 above player 1 at offset 0, the coin inputs alone at
// 2, and at 4 the coinage switches (port 3) above the game switches (port 4). With port 3 at 0xFF
// and port 4 at 0xBF the word is 0xFFBF. Other offsets in the mapped range are logged and read as
// all ones.
uint32_t vaportra_controls_r(uint32_t offset) {
    switch (offset & ~1u) {
        case 0: return (read_input_port(0) | read_input_port(1) << 8) & 0xFFFF;
        case 2: return read_input_port(2) & 0xFFFF;
        case 4: return (read_input_port(4) | read_input_port(3) << 8) & 0xFFFF;
        default:
            logerror("Unknown control read at %d\n", static_cast<int>(offset));
            return 0xFFFF;
    }
}

// Serves reads of the word at 0xFFC006. Only when it is zero and the read comes from one of the
// two polling addresses is the CPU suspended, and that read returns 1 while the RAM keeps its 0.
// Reads from elsewhere get the stored value, so other code that uses the word sees no difference.
uint32_t vaportra_idle_r(uint32_t) {
    if (!vaportra_ram) return 0;
    uint16_t w;
    std::memcpy(&w, vaportra_ram + 6, 2);
    const uint32_t pc = active_cpu_pc(); 
    if (w == 0 && (pc == 0x3DEA || pc == 0x3DE8)) {
        suspend_active_cpu_until_interrupt();
        return 1;
    }
    return w;
}

// Only reads are redirected; writes still go to the bank behind vaportra_ram, so the handler sees
// current data. The handler's offset 6 is 0xFFC006 less the bank's base of 0xFFC000, and the two
// must change together.
void vaportra_game_init() { install_new_read_handler(0, 0xFFC006, 0xFFC007, vaportra_idle_r); }

namespace {

// The playfields are not in numerical order: 2 and 4 share the block at 0x200000, 1 and 3 the one
// at 0x280000.
const ReadRange vaportra_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x100000, 0x10000F, vaportra_controls_r},
    {0x200000, 0x201FFF, vaportra_pf2_data_r},
    {0x202000, 0x203FFF, vaportra_pf4_data_r},
    {0x280000, 0x281FFF, vaportra_pf1_data_r},
    {0x282000, 0x283FFF, vaportra_pf3_data_r},
    {0x300000, 0x300FFF, vaportra_palette_rg_r},
    {0x304000, 0x304FFF, vaportra_palette_b_r},
    {0x308000, 0x308001, MAP_NOP},
    {0xFF8000, 0xFF87FF, MAP_BANK2},
    {0xFFC000, 0xFFFFFF, MAP_BANK1},
    {},
};

// A colour is split over two words at the same offset, red and green at 0x300000 and blue at
// 0x304000. Each half is 0xA00 bytes long, 1,280 words, which matches VAPORTRA_COLOURS. The
// pointer and size fields are filled in for the handlers and the video code.
const WriteRange vaportra_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x100000, 0x100003, vaportra_priority_w},
    {0x100006, 0x100007, deco_h6280_sound_w},
    {0x200000, 0x201FFF, vaportra_pf2_data_w, &vaportra_pf2_data, &vaportra_pf2_data_size},
    {0x202000, 0x203FFF, vaportra_pf4_data_w, &vaportra_pf4_data, &vaportra_pf4_data_size},
    {0x240000, 0x24000F, vaportra_control_0_w},
    {0x280000, 0x281FFF, vaportra_pf1_data_w, &vaportra_pf1_data, &vaportra_pf1_data_size},
    {0x282000, 0x283FFF, vaportra_pf3_data_w, &vaportra_pf3_data, &vaportra_pf3_data_size},
    {0x2C0000, 0x2C000F, vaportra_control_1_w},
    {0x300000, 0x3009FF, split_palette_rg_w, &palette_ram},
    {0x304000, 0x3049FF, split_palette_b_w, &palette_ram_upper},
    {0x308000, 0x308001, MAP_NOP},
    {0x30C000, 0x30C001, vaportra_buffer_sprites},
    {0xFF8000, 0xFF87FF, MAP_BANK2, &spriteram, &spriteram_size},
    {0xFFC000, 0xFFFFFF, MAP_BANK1, &vaportra_ram},
    {},
};

// Four planes, most significant first; 16 bits a row; a 16 x 16 element
// keeps its left half 32 bytes in.
constexpr GraphicsLayout make_layout(int size, uint32_t total, const uint32_t (&planes)[4]) {
    // All offsets are in bits. Two planes share each 16-bit row, one to a byte, which is why the
    // plane offsets come in pairs of 8 and 0 and rows lie 16 bits apart.
    GraphicsLayout l;
    l.width = static_cast<uint16_t>(size);
    l.height = static_cast<uint16_t>(size);
    l.total = total;
    l.planes = 4;
    for (int p = 0; p < 4; p++) l.planeoffset[p] = planes[p];
    // In a 16-pixel row, pixel 3 comes from bit 259 and pixel 11 from bit 3; an 8-pixel row simply
    // uses bits 0-7.
    for (int i = 0; i < 8; i++) {
        l.xoffset[i] = size == 16 ? 256u + i : static_cast<uint32_t>(i);
        if (size == 16) l.xoffset[8 + i] = static_cast<uint32_t>(i);
    }
    for (int i = 0; i < size; i++) l.yoffset[i] = 16u * i;
    // The step is 16 rows of 16 bits for each of two halves, 512 bits, or 8 rows of 16 bits, 128.
    l.charincrement = size == 16 ? 512 : 128;
    return l;
}
// 0x200000 bits are 0x40000 bytes, the middle of the first graphics region: two planes come from
// each half of it.
constexpr uint32_t low_planes[4] = {8, 0, 0x200008, 0x200000};
// Here the halves are 0x80000 bytes apart, and the upper one supplies the two most significant
// planes; the sprites below use the opposite order.
constexpr uint32_t tile_a_planes[4] = {0x400008, 0x400000, 8, 0};
constexpr uint32_t sprite_planes[4] = {8, 0, 0x400008, 0x400000};
constexpr GraphicsLayout charlayout = make_layout(8, 4096, low_planes);
constexpr GraphicsLayout tilelayout_a = make_layout(16, 4096, tile_a_planes);
// 4,096 tiles at 64 bytes per pair of planes fill each 0x40000-byte half exactly. The text
// characters are decoded from the start of the same data.
constexpr GraphicsLayout tilelayout_b = make_layout(16, 4096, low_planes);
// 8,192 sprites at 64 bytes take 0x80000 bytes from each half, so the total cannot grow without a
// larger region.
constexpr GraphicsLayout spritelayout = make_layout(16, 8192, sprite_planes);

// Five graphics sets with 16 colours of 16 pens each: 5 * 256 = 1,280.
constexpr int32_t VAPORTRA_COLOURS = 1280;

MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 12000000, vaportra_readmem, vaportra_writemem, nullptr, nullptr,
                       interrupt_gen_level6, 1, nullptr, 0, nullptr};
    // Adds the sound board's part to the description, after the main CPU has taken slot 0.
    deco_install_sound_board(m, deco_h6280_board);
    m.frames_per_second = 58.0f;
    m.vblank_duration = 529;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Rows 8-247 are shown, 256 x 240 in the board's own orientation; the game entries turn the
    // picture.
    m.visible_area = {0, 255, 8, 247};
    m.gfxdecodeinfo = vaportra_gfxdecodeinfo;
    m.total_colors = VAPORTRA_COLOURS;
    m.color_table_len = VAPORTRA_COLOURS;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = vaportra_video_start;
    m.vh_stop = vaportra_video_stop;
    m.vh_update = vaportra_draw_screen;
    return m;
}

}  // namespace

// The last two numbers are the first pen and the count of 16-pen colours. Text takes pens 0-255,
// sprites 256-511, and the three tile sets 512, 768 and 1024 onwards. The second and fourth
// entries share a layout but start 0x40000 bytes apart, so each decodes its own half of the tiles
// in that region.
const GraphicsDecodeEntry vaportra_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout_a, 768, 16},
    {static_cast<int>(MEMREGION_GFX1), 0, &tilelayout_b, 512, 16},
    {static_cast<int>(MEMREGION_GFX2), 0x40000, &tilelayout_a, 1024, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &spritelayout, 256, 16},
    {},
};

MachineDescription machine_vaportra = make_machine();

// ---------------------------------------------------------------------------
// Input ports (active low unless marked)

using namespace port_templates;

// The player argument is or-ed into each input type, so 0 leaves the plain type for player 1.
#define PLAYER_PORT(player, start)                                                                             \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (player)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (player)),  \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (player)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (player)),        \
        bit(0x10, 0x10, IPT_BUTTON1 | (player)), bit(0x20, 0x20, IPT_BUTTON2 | (player)),                    \
        bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x80, (start))
// s moves the values 0-7 to the place of the mask. For Coin B, 7 * 0x08 = 0x38 equals the mask,
// and as the mask is also passed as the default, one coin gives one credit unless changed.
#define COINAGE(name, mask, s)                                                                                  \
    label(mask, mask, name), choice(0x00, "3 Coins/1 Credit"), choice(1 * (s), "2 Coins/1 Credit"),             \
        choice(7 * (s), "1 Coin/1 Credit"), choice(6 * (s), "1 Coin/2 Credits"),                                 \
        choice(5 * (s), "1 Coin/3 Credits"), choice(4 * (s), "1 Coin/4 Credits"),                                \
        choice(3 * (s), "1 Coin/5 Credits"), choice(2 * (s), "1 Coin/6 Credits")

// vaportra_controls_r reads these ports by position, so a new port may only go at the end. The
// vertical blank bit is the exception to active low: it rests at 0 and goes to 1 during the blank.
const InputPortTemplate input_ports_vaportra[] = {
    PLAYER_PORT(0, IPT_START1),
    PLAYER_PORT(IPF_PLAYER2, IPT_START2),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x00, IPT_VBLANK), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    COINAGE("Coin A", 0x07, 0x01),
    COINAGE("Coin B", 0x38, 0x08),
    label(0x40, 0x40, "Flip Screen"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"),
    choice(0x00, "On"),
    PORT_START,
    label(0x03, 0x03, "Lives"), choice(0x00, "2"), choice(0x03, "3"), choice(0x02, "4"), choice(0x01, "5"),
    label(0x0C, 0x0C, "Difficulty"), choice(0x08, "Easy"), choice(0x0C, "Normal"), choice(0x04, "Hard"),
    choice(0x00, "Hardest"),
    label(0x10, 0x10, "Unknown"), choice(0x10, "Off"), choice(0x00, "On"),
    label(0x20, 0x20, "Unknown"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x40, "Allow Continue"), choice(0x00, "No"), choice(0x40, "Yes"),
    label(0x80, 0x00, "Demo Sounds"), choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

#undef PLAYER_PORT
#undef COINAGE

// ---------------------------------------------------------------------------
// ROM lists

namespace {

constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// The argument forms both the array name and the file names: kuhga gives rom_kuhga and
// "kuhga.81.0". The program files interleave by bytes. The sprite region is marked to be freed
// after decoding, so nothing may read its raw data once the game runs.
#define VAPORTRA_ROMS(g)                                                                   \
    const RomModule rom_##g[] = {                                                          \
        ROM_REGION(0x80000, MEMREGION_CPU1),                                               \
        ROM_LOAD(#g ".81.0", 0x00000, 0x40000 | ALT, 0),                                   \
        ROM_LOAD(#g ".81.1", 0x00001, 0x40000 | ALT, 0),                                   \
        ROM_REGION(0x10000, MEMREGION_CPU2),                                               \
        ROM_LOAD(#g ".82.0", 0x00000, 0x10000, 0),                                         \
        ROM_REGION(0x80000, MEMREGION_GFX1),                                               \
        ROM_LOAD(#g ".89.0", 0x00000, 0x80000, 0),                                         \
        ROM_REGION(0x100000, MEMREGION_GFX2),                                              \
        ROM_LOAD(#g ".8a.0", 0x00000, 0x100000, 0),                                        \
        ROM_REGION(0x100000, MEMREGION_GFX3 | MEMREGION_DISPOSE),                          \
        ROM_LOAD(#g ".8b.0", 0x00000, 0x100000, 0),                                        \
        ROM_REGION(0x20000, MEMREGION_SOUND1),                                             \
        ROM_LOAD(#g ".92.0", 0x00000, 0x20000, 0),                                         \
        ROM_REGION(0x20000, MEMREGION_SOUND2),                                             \
        ROM_LOAD(#g ".93.0", 0x00000, 0x20000, 0),                                         \
        ROM_LIST_END(),                                                                    \
    };

VAPORTRA_ROMS(vaportra)
VAPORTRA_ROMS(kuhga)
#undef VAPORTRA_ROMS

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_vaportra = {"vaportra", &driver_root, "vaportra",
                                          "Vapor Trail - Hyper Offence Formation (US)", "1989", "Data East USA",
                                          &machine_vaportra, input_ports_vaportra, vaportra_game_init,
                                          rom_vaportra, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y};
// A clone of driver_vaportra, sharing its machine, ports and init; only the ROM list and the
// descriptive text differ. As init is shared, the polling addresses in vaportra_idle_r apply to
// both sets.
extern const GameEntry driver_kuhga = {"vaportra", &driver_vaportra, "kuhga",
                                       "Kuhga - Operation Code 'Vapor Trail' (Japan revision 3)", "1989",
                                       "Data East Corporation", &machine_vaportra, input_ports_vaportra,
                                       vaportra_game_init, rom_kuhga, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y};
