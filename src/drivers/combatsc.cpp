// Combat School board: the main HD6309 at 3 MHz with a 16 KB window over
// ten program banks, the sound Z80 at 1.5 MHz with a YM2203 and a uPD7759,
// and two K007121 controllers whose tile, text and sprite RAMs are two 8 KB
// pages the main CPU sees one at a time at 0x2000, chosen together with the
// register block and the row-scroll RAM. A multiplier returns the product
// of two bytes. The bootleg board has no register block or scroll RAM; it
// maps an I/O window over the bank once it selects bank 0x1F. The pages and
// the bootleg's I/O RAM lie in the main CPU's region above the program.
// No checksums are known for these files; the loader checks names and
// lengths.
#include "drivers/combatsc.h"

#include <cstring>
#include <initializer_list>

#include "boardvideo/combatsc.h"
#include "boardvideo/k007121.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/konami_coins.h"
#include "soundchips/upd7759.h"
#include "soundchips/ym2203.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

uint8_t *combasc_page_0 = nullptr, *combasc_page_1 = nullptr, *combasc_io_ram = nullptr,
        *combascb_bank_area = nullptr;
int combasc_video_circuit = 0;
uint8_t combasc_scroll_ram_0[64], combasc_scroll_ram_1[64];
uint8_t* combasc_scroll_ram = combasc_scroll_ram_0;
int combasc_priority = 0;
int combasc_vreg = -1;
int combasc_bank_select = -1;
int combasc_multiplier[2] = {0, 0};
uint8_t combasc_trackball_pos[4], combasc_trackball_sign[4];

namespace {

constexpr int32_t REGION_SIZE = 0x40000;
constexpr int LIST_BYTES = 2048;

uint8_t* main_region() {
    uint8_t* m = memory_region_base(MEMREGION_CPU1);
    return m && memory_region_size(MEMREGION_CPU1) >= REGION_SIZE ? m : nullptr;
}

void set_bank(uint32_t at) {
    if (uint8_t* m = main_region()) set_memory_bank(1, m + at);
}

// The selected controller's page, register block and (Konami board) scroll RAM.
void select_circuit(uint32_t data, bool scroll_ram) {
    combasc_video_circuit = (data & 0x40) ? 1 : 0;
    videoram = combasc_video_circuit ? combasc_page_1 : combasc_page_0;
    if (scroll_ram) combasc_scroll_ram = combasc_video_circuit ? combasc_scroll_ram_1 : combasc_scroll_ram_0;
}

}  // namespace

void combasc_machine_init() {
    uint8_t* m = main_region();
    combasc_io_ram = m ? m + 0x38000 : nullptr;
    combasc_page_0 = m ? m + 0x3C000 : nullptr;
    combasc_page_1 = m ? m + 0x3E000 : nullptr;
    if (m) std::memset(m + 0x38000, 0, 0x8000);
    combasc_bank_select = -1;
    combasc_bankselect_w(0, 0);
}

void combasc_game_init() { install_new_read_handler(0, 0x0404, 0x0404, read_input_port_4_r); }

void combascb_game_init() {
    for (uint32_t region : {MEMREGION_GFX1, MEMREGION_GFX2}) {
        uint8_t* g = memory_region_base(region);
        const int32_t n = memory_region_size(region);
        for (int32_t i = 0; g && i < n; i++) g[i] = static_cast<uint8_t>(~g[i]);
    }
}

void combasc_K007121_register_w(uint32_t offset, uint32_t data) {
    const int chip = combasc_video_circuit;
    offset &= 7;
    data &= 0xFF;
    K007121_register_w(chip, static_cast<int>(offset), static_cast<int>(data));
    if (offset == 7) {
        if (Tilemap* layer = combasc_layer_tilemap(chip))
            tilemap_change_flip(layer, (data & 8) ? (TILEMAP_FLIPX | TILEMAP_FLIPY) : 0);
    } else if (offset == 3) {
        const uint8_t* page = chip ? combasc_page_1 : combasc_page_0;
        if (page)
            std::memcpy(chip ? combasc_sprite_buffer_1 : combasc_sprite_buffer_0, page + ((data & 8) ? 0x1000 : 0x1800),
                        LIST_BYTES);
    }
}

uint32_t combasc_scroll_ram_r(uint32_t offset) { return combasc_scroll_ram[offset & 0x3F]; }
void combasc_scroll_ram_w(uint32_t offset, uint32_t data) { combasc_scroll_ram[offset & 0x3F] = static_cast<uint8_t>(data); }

uint32_t combasc_multiplier_r(uint32_t offset) {
    const int p = combasc_multiplier[0] * combasc_multiplier[1];
    return (offset & 1) ? (p >> 8) & 0xFF : p & 0xFF;
}
void combasc_multiplier_w(uint32_t offset, uint32_t data) { combasc_multiplier[offset & 1] = static_cast<int>(data & 0xFF); }

uint32_t combasc_trackball_r(uint32_t offset) {
    offset &= 3;
    if (offset == 0) {
        int d[4];
        for (int i = 0; i < 4; i++) {
            const int cur = static_cast<int>(read_input_port(4 + i) & 0xFF);
            d[i] = cur - combasc_trackball_pos[i];
            combasc_trackball_pos[i] = static_cast<uint8_t>(cur);
        }
        // A ball that did not move keeps the signs of its last move.
        for (int a = 0; a < 4; a += 2) {
            if (!d[a] && !d[a + 1]) continue;
            combasc_trackball_sign[a] = static_cast<uint8_t>(d[a] & 0x80);
            combasc_trackball_sign[a + 1] = static_cast<uint8_t>(d[a + 1] & 0x80);
            if (!d[a]) combasc_trackball_sign[a] = combasc_trackball_sign[a + 1] ^ 0x80;
            if (!d[a + 1]) combasc_trackball_sign[a + 1] = combasc_trackball_sign[a];
        }
    }
    return combasc_trackball_sign[offset] | (combasc_trackball_pos[offset] & 0x7F);
}

void combasc_coin_counter_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 1);
    coin_meter_w(1, (data >> 1) & 1);
}

void combasc_vreg_w(uint32_t, uint32_t data) {
    const int v = static_cast<int>(data & 0xFF);
    if (v == combasc_vreg) return;
    if (combasc_text_tilemap) tilemap_invalidate_all_tiles(combasc_text_tilemap);
    if (((v ^ combasc_vreg) & 0x0F) && combasc_layer0_tilemap) tilemap_invalidate_all_tiles(combasc_layer0_tilemap);
    if ((v >> 4) != (combasc_vreg >> 4) && combasc_layer1_tilemap) tilemap_invalidate_all_tiles(combasc_layer1_tilemap);
    combasc_vreg = v;
}

void combasc_bankselect_w(uint32_t, uint32_t data) {
    select_circuit(data, true);
    combasc_priority = static_cast<int>(data & 0x20);
    set_bank((data & 0x10) ? 0x10000 + ((data >> 1) & 7) * 0x4000 : 0x30000 + (data & 1) * 0x4000);
}

void combasc_sound_irq_w(uint32_t, uint32_t) { raise_cpu_interrupt(1, 0xFF); }

uint32_t combasc_video_r(uint32_t offset) { return videoram ? videoram[offset & 0x1FFF] : 0xFF; }

void combasc_video_w(uint32_t offset, uint32_t data) {
    offset &= 0x1FFF;
    if (!videoram || videoram[offset] == static_cast<uint8_t>(data)) return;
    videoram[offset] = static_cast<uint8_t>(data);
    Tilemap* map = nullptr;
    if (offset < 0x800)
        map = combasc_layer_tilemap(combasc_video_circuit);
    else if (offset < 0x1000 && combasc_video_circuit == 0)
        map = combasc_text_tilemap;
    if (map) tilemap_invalidate_tile(map, static_cast<int>(offset & 31), static_cast<int>((offset >> 5) & 31));
}

void combascb_bankselect_w(uint32_t, uint32_t data) {
    select_circuit(data, false);
    const int v = static_cast<int>(data & 0x1F);
    if (v == combasc_bank_select) return;
    combasc_bank_select = v;
    set_bank((data & 0x10) ? 0x10000 + ((data >> 1) & 7) * 0x4000 : 0x30000 + (v & 1) * 0x4000);
    if (v == 0x1F) {
        set_bank(0x34000);
        set_bank_read_handler(1, combascb_io_r);
        set_bank_write_handler(1, combascb_io_w);
    } else {
        set_bank_read_handler(1, MAP_BANK1);
        set_bank_write_handler(1, MAP_ROM);
    }
}

uint32_t combascb_io_r(uint32_t offset) {
    offset &= 0x3FFF;
    if (offset >= 0x400 && offset <= 0x403) return read_input_port(static_cast<int32_t>(offset - 0x400));
    return combascb_bank_area ? combascb_bank_area[offset] : 0xFF;
}

void combascb_io_w(uint32_t offset, uint32_t data) {
    offset &= 0x3FFF;
    switch (offset) {
    case 0x400: combasc_priority = static_cast<int>(data & 0x20); break;
    case 0x800: combascb_sound_command_w(0, data); break;
    case 0xC00: combasc_vreg_w(0, data); break;
    default:
        if (combasc_io_ram) combasc_io_ram[offset] = static_cast<uint8_t>(data);
        break;
    }
}

void combascb_sound_command_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, 0xFF);
}

void combasc_play_w(uint32_t, uint32_t data) {
    if (data & 2) upd7759_start_line_w(0, 0);
}
void combasc_voice_reset_w(uint32_t, uint32_t data) { upd7759_reset_line_w(0, static_cast<int32_t>(data & 1)); }
void combasc_portA_w(uint32_t, uint32_t) {}

void combasc_reset_for_tests() {
    std::memset(combasc_trackball_pos, 0, sizeof combasc_trackball_pos);
    std::memset(combasc_trackball_sign, 0, sizeof combasc_trackball_sign);
    combasc_multiplier[0] = combasc_multiplier[1] = 0;
    combasc_vreg = -1;
    combasc_bank_select = -1;
    std::memset(combasc_scroll_ram_0, 0, sizeof combasc_scroll_ram_0);
    std::memset(combasc_scroll_ram_1, 0, sizeof combasc_scroll_ram_1);
}

namespace {

const ReadRange combasc_readmem[] = {
    {0x0020, 0x005F, combasc_scroll_ram_r},
    {0x0200, 0x0201, combasc_multiplier_r},
    {0x0400, 0x0400, read_input_port_0_r},
    {0x0401, 0x0401, read_input_port_1_r},
    {0x0402, 0x0402, read_input_port_2_r},
    {0x0403, 0x0403, read_input_port_3_r},
    {0x0404, 0x0407, combasc_trackball_r},
    {0x0600, 0x06FF, MAP_RAM},
    {0x0800, 0x1FFF, MAP_RAM},
    {0x2000, 0x3FFF, combasc_video_r},
    {0x4000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange combasc_writemem[] = {
    {0x0000, 0x0007, combasc_K007121_register_w},
    {0x0020, 0x005F, combasc_scroll_ram_w},
    {0x0200, 0x0201, combasc_multiplier_w},
    {0x0206, 0x0206, MAP_NOP},
    {0x0408, 0x0408, combasc_coin_counter_w},
    {0x040C, 0x040C, combasc_vreg_w},
    {0x0410, 0x0410, combasc_bankselect_w},
    {0x0414, 0x0414, write_sound_latch1_w},
    {0x0418, 0x0418, combasc_sound_irq_w},
    {0x041C, 0x041C, watchdog_kick_w},
    {0x0600, 0x06FF, palette_ram_xbgr555_w, &palette_ram},
    {0x0800, 0x1FFF, MAP_RAM},
    {0x2000, 0x3FFF, combasc_video_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

const ReadRange combascb_readmem[] = {
    {0x0000, 0x04FF, MAP_RAM},
    {0x0600, 0x06FF, MAP_RAM},
    {0x0800, 0x1FFF, MAP_RAM},
    {0x2000, 0x3FFF, combasc_video_r},
    {0x4000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange combascb_writemem[] = {
    {0x0000, 0x04FF, MAP_RAM},
    {0x0500, 0x0500, combascb_bankselect_w},
    {0x0600, 0x06FF, palette_ram_xbgr555_w, &palette_ram},
    {0x0800, 0x1FFF, MAP_RAM},
    {0x2000, 0x3FFF, combasc_video_w},
    {0x4000, 0x7FFF, MAP_BANK1, &combascb_bank_area},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

const ReadRange combasc_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xB000, 0xB000, upd7759_0_busy_r},
    {0xD000, 0xD000, read_sound_latch1_r},
    {0xE000, 0xE000, YM2203_status_0_r},
    {},
};

const WriteRange combasc_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x9000, 0x9000, combasc_play_w},
    {0xA000, 0xA000, upd7759_0_message_w},
    {0xC000, 0xC000, combasc_voice_reset_w},
    {0xE000, 0xE000, YM2203_address_0_w},
    {0xE001, 0xE001, YM2203_data_0_w},
    {},
};

constexpr GraphicsLayout make_layout(int kind) {
    GraphicsLayout l;
    if (kind == 0) {  // Konami board: 4 bits per pixel, packed
        l.width = l.height = 8;
        l.total = 16384;
        l.planes = 4;
        for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
        for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 4 * i, l.yoffset[i] = 32 * i;
        l.charincrement = 256;
    } else if (kind == 1) {  // bootleg tiles: one plane per 64 KB
        l.width = l.height = 8;
        l.total = 8192;
        l.planes = 4;
        for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p * 0x80000;
        for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
        l.charincrement = 64;
    } else {  // bootleg sprites: 16 x 16, planes in the other order
        l.width = l.height = 16;
        l.total = 2048;
        l.planes = 4;
        for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = (3 - p) * 0x80000;
        for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.xoffset[i + 8] = 128 + i;
        for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
        l.charincrement = 256;
    }
    return l;
}
constexpr GraphicsLayout konami_layout = make_layout(0);
constexpr GraphicsLayout bootleg_tile_layout = make_layout(1);
constexpr GraphicsLayout bootleg_sprite_layout = make_layout(2);

const GraphicsDecodeEntry combasc_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &konami_layout, 0, 128},
    {MEMREGION_GFX2, 0, &konami_layout, 0, 128},
    {},
};

const GraphicsDecodeEntry combascb_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0x00000, &bootleg_tile_layout, 0, 128},
    {MEMREGION_GFX1, 0x40000, &bootleg_tile_layout, 0, 128},
    {MEMREGION_GFX2, 0x00000, &bootleg_sprite_layout, 0, 128},
    {MEMREGION_GFX2, 0x40000, &bootleg_sprite_layout, 0, 128},
    {},
};

// SSG level 20 in the low half, FM level 20 in the high half.
const YM2203Config combasc_ym2203_interface = {{1, 3500000, {(20 << 16) | 20}, {}, {}, {combasc_portA_w}, {}},
                                               {nullptr}};
const UPD7759Config combasc_upd7759_interface = {
    1, 640000, {70}, {static_cast<int32_t>(MEMREGION_SOUND1)}, UPD7759_STANDARD_MODE, {nullptr}};

constexpr MachineDescription make_combasc(bool bootleg) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_HD6309,
                       3000000,
                       bootleg ? combascb_readmem : combasc_readmem,
                       bootleg ? combascb_writemem : combasc_writemem,
                       nullptr,
                       nullptr,
                       interrupt_gen_irq,
                       1,
                       nullptr,
                       0,
                       nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 1500000, combasc_sound_readmem, combasc_sound_writemem, nullptr,
                       nullptr, interrupt_gen_none, bootleg ? 0 : 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 10;
    m.init_machine = combasc_machine_init;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    m.visible_area = {0, 32 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.gfxdecodeinfo = bootleg ? combascb_gfxdecodeinfo : combasc_gfxdecodeinfo;
    m.total_colors = 128;
    m.color_table_len = 8 * 256;
    m.vh_init_palette = bootleg ? combascb_palette_setup : combasc_palette_setup;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = bootleg ? combascb_video_start : combasc_video_start;
    m.vh_stop = combasc_video_stop;
    m.vh_update = bootleg ? combascb_video_update : combasc_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2203, &combasc_ym2203_interface};
    m.sound[1] = SoundSlot{SOUND_UPD7759, &combasc_upd7759_interface};
    return m;
}

using namespace port_templates;

constexpr InputPortTemplate analog_range(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t speed) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}

#define COMBASC_PORTS_0_TO_3(coin_b_zero)                                                                    \
    PORT_START, bit(0x01, 0x01, IPT_BUTTON1 | IPF_PLAYER1), bit(0x02, 0x02, IPT_BUTTON2 | IPF_PLAYER1),        \
        bit(0x04, 0x04, IPT_START1), bit(0x08, 0x08, IPT_COIN1), bit(0x10, 0x10, IPT_COIN2),                   \
        bit(0x20, 0x20, IPT_COIN3), bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN), PORT_START,   \
        bit(0x01, 0x01, IPT_BUTTON1 | IPF_PLAYER2), bit(0x02, 0x02, IPT_BUTTON2 | IPF_PLAYER2),                \
        bit(0x04, 0x04, IPT_START2), bit(0x08, 0x08, IPT_UNKNOWN), label(0x10, 0x10, "Flip Screen"),           \
        choice(0x10, "Off"), choice(0x00, "On"), label(0x20, 0x00, "Unknown"), choice(0x20, "Off"),            \
        choice(0x00, "On"), label(0x40, 0x40, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2),          \
        choice(0x40, "Off"), choice(0x00, "On"), label(0x80, 0x00, "Unknown"), choice(0x80, "Off"),            \
        choice(0x00, "On"), COMBASC_COINAGE, PORT_START, label(0x01, 0x01, "Unknown"), choice(0x01, "Off"),     \
        choice(0x00, "On"), label(0x02, 0x02, "Unknown"), choice(0x02, "Off"), choice(0x00, "On"),             \
        label(0x04, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x04, "Cocktail"),                       \
        label(0x08, 0x08, "Unknown"), choice(0x08, "Off"), choice(0x00, "On"), label(0x10, 0x10, "Unknown"),   \
        choice(0x10, "Off"), choice(0x00, "On"), COMBASC_DIFFICULTY_DEMO

#define COMBASC_COINAGE                                                                                      \
    PORT_START, label(0x0F, 0x0F, "Coin A"), KONAMI_COINS(0, "Free Play"), label(0xF0, 0xF0, "Coin B"),       \
        KONAMI_COINS(4, "coin 2 invalidity")

#define COMBASC_DIFFICULTY_DEMO                                                                              \
    label(0x60, 0x60, "Difficulty"), choice(0x60, "Easy"), choice(0x40, "Normal"), choice(0x20, "Difficult"), \
        choice(0x00, "Very Difficult"), label(0x80, 0x00, "Demo Sounds"), choice(0x80, "Off"), choice(0x00, "On")

#define COMBASC_TRACKBALL(type)                                                                              \
    PORT_START, bit(0xFF, 0x00, type), analog_range(0x00, 0x00, 10, 10)

}  // namespace

const InputPortTemplate input_ports_combasc[] = {
    COMBASC_PORTS_0_TO_3(0),
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x02, 0x02, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0x04, 0x04, IPT_JOYSTICK_DOWN | IPF_PLAYER2),
    bit(0x08, 0x08, IPT_JOYSTICK_UP | IPF_PLAYER2),
    bit(0x10, 0x10, IPT_JOYSTICK_RIGHT | IPF_PLAYER1),
    bit(0x20, 0x20, IPT_JOYSTICK_LEFT | IPF_PLAYER1),
    bit(0x40, 0x40, IPT_JOYSTICK_DOWN | IPF_PLAYER1),
    bit(0x80, 0x80, IPT_JOYSTICK_UP | IPF_PLAYER1),
    PORT_START,
    bit(0xFF, 0xFF, IPT_UNUSED),
    PORT_START,
    bit(0xFF, 0xFF, IPT_UNUSED),
    PORT_START,
    bit(0xFF, 0xFF, IPT_UNUSED),
    LIST_END,
};

const InputPortTemplate input_ports_combasct[] = {
    COMBASC_PORTS_0_TO_3(0),
    COMBASC_TRACKBALL(IPT_TRACKBALL_Y | IPF_REVERSE_DIRECTION | IPF_PLAYER1),
    COMBASC_TRACKBALL(IPT_TRACKBALL_X | IPF_PLAYER1),
    COMBASC_TRACKBALL(IPT_TRACKBALL_Y | IPF_REVERSE_DIRECTION | IPF_PLAYER2),
    COMBASC_TRACKBALL(IPT_TRACKBALL_X | IPF_PLAYER2),
    LIST_END,
};

const InputPortTemplate input_ports_combascb[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON1 | IPF_PLAYER1),
    bit(0x02, 0x02, IPT_BUTTON2 | IPF_PLAYER1),
    bit(0x04, 0x04, IPT_START1),
    bit(0x08, 0x08, IPT_COIN1),
    bit(0x10, 0x10, IPT_COIN2),
    bit(0x20, 0x20, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x40, 0x40, IPT_BUTTON2 | IPF_PLAYER2),
    bit(0x80, 0x80, IPT_START2),
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x02, 0x02, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0x04, 0x04, IPT_JOYSTICK_DOWN | IPF_PLAYER2),
    bit(0x08, 0x08, IPT_JOYSTICK_UP | IPF_PLAYER2),
    bit(0x10, 0x10, IPT_JOYSTICK_RIGHT | IPF_PLAYER1),
    bit(0x20, 0x20, IPT_JOYSTICK_LEFT | IPF_PLAYER1),
    bit(0x40, 0x40, IPT_JOYSTICK_DOWN | IPF_PLAYER1),
    bit(0x80, 0x80, IPT_JOYSTICK_UP | IPF_PLAYER1),
    COMBASC_COINAGE,
    PORT_START,
    label(0x01, 0x00, "Unknown"),
    choice(0x01, "Off"),
    choice(0x00, "On"),
    label(0x02, 0x00, "Unknown"),
    choice(0x02, "Off"),
    choice(0x00, "On"),
    label(0x04, 0x00, "Unknown"),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    label(0x08, 0x00, "Unknown"),
    choice(0x08, "Off"),
    choice(0x00, "On"),
    label(0x10, 0x00, "Allow Continue"),
    choice(0x10, "No"),
    choice(0x00, "Yes"),
    COMBASC_DIFFICULTY_DEMO,
    LIST_END,
};

#undef COMBASC_PORTS_0_TO_3
#undef COMBASC_COINAGE
#undef COMBASC_DIFFICULTY_DEMO
#undef COMBASC_TRACKBALL

MachineDescription machine_combasc = make_combasc(false);
MachineDescription machine_combascb = make_combasc(true);

namespace {

#define COMBASC_SET(prog)                                                                                    \
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD(prog, 0x30000, 0x08000, 0), ROM_CONTINUE(0x08000, 0x08000), \
        ROM_LOAD("611g02.rom", 0x10000, 0x20000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                     \
        ROM_LOAD("611g03.rom", 0x00000, 0x08000, 0), ROM_REGION(0x80000, MEMREGION_GFX1 | MEMREGION_DISPOSE),   \
        ROM_LOAD("611g07.rom", 0x1, 0x40000 | LOADFLAG_ALTERNATE, 0),                                          \
        ROM_LOAD("611g08.rom", 0x0, 0x40000 | LOADFLAG_ALTERNATE, 0),                                          \
        ROM_REGION(0x80000, MEMREGION_GFX2 | MEMREGION_DISPOSE),                                               \
        ROM_LOAD("611g11.rom", 0x1, 0x40000 | LOADFLAG_ALTERNATE, 0),                                          \
        ROM_LOAD("611g12.rom", 0x0, 0x40000 | LOADFLAG_ALTERNATE, 0), ROM_REGION(0x400, MEMREGION_PROMS),        \
        ROM_LOAD("611g06.h14", 0x000, 0x100, 0), ROM_LOAD("611g05.h15", 0x100, 0x100, 0),                      \
        ROM_LOAD("611g10.h6", 0x200, 0x100, 0), ROM_LOAD("611g09.h7", 0x300, 0x100, 0),                        \
        ROM_REGION(0x20000, MEMREGION_SOUND1), ROM_LOAD("611g04.rom", 0x00000, 0x20000, 0), ROM_LIST_END()

const RomModule rom_combasc[] = {COMBASC_SET("611g01.rom")};
const RomModule rom_combasct[] = {COMBASC_SET("g01.rom")};
const RomModule rom_combascj[] = {COMBASC_SET("611p01.a14")};
const RomModule rom_bootcamp[] = {COMBASC_SET("xxx-v01.12a")};

#undef COMBASC_SET

const RomModule rom_combascb[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1),
    ROM_LOAD("combat.002", 0x30000, 0x08000, 0),
    ROM_CONTINUE(0x08000, 0x08000),
    ROM_LOAD("combat.003", 0x10000, 0x10000, 0),
    ROM_LOAD("combat.004", 0x20000, 0x10000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("combat.001", 0x00000, 0x10000, 0),
    ROM_LOAD("611g03.rom", 0x00000, 0x08000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("combat.006", 0x00000, 0x10000, 0),
    ROM_LOAD("combat.008", 0x10000, 0x10000, 0),
    ROM_LOAD("combat.010", 0x20000, 0x10000, 0),
    ROM_LOAD("combat.012", 0x30000, 0x10000, 0),
    ROM_LOAD("combat.005", 0x40000, 0x10000, 0),
    ROM_LOAD("combat.007", 0x50000, 0x10000, 0),
    ROM_LOAD("combat.009", 0x60000, 0x10000, 0),
    ROM_LOAD("combat.011", 0x70000, 0x10000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("combat.013", 0x00000, 0x10000, 0),
    ROM_LOAD("combat.015", 0x10000, 0x10000, 0),
    ROM_LOAD("combat.017", 0x20000, 0x10000, 0),
    ROM_LOAD("combat.019", 0x30000, 0x10000, 0),
    ROM_LOAD("combat.014", 0x40000, 0x10000, 0),
    ROM_LOAD("combat.016", 0x50000, 0x10000, 0),
    ROM_LOAD("combat.018", 0x60000, 0x10000, 0),
    ROM_LOAD("combat.020", 0x70000, 0x10000, 0),
    ROM_REGION(0x200, MEMREGION_PROMS),
    ROM_LOAD("prom.d10", 0x000, 0x100, 0),
    ROM_LOAD("prom.c11", 0x100, 0x100, 0),
    ROM_REGION(0x20000, MEMREGION_SOUND1),
    ROM_LOAD("611g04.rom", 0x00000, 0x20000, 0),
    ROM_LIST_END(),
};

constexpr uint32_t COMBASCB_FLAGS = GAME_COLOURS_INEXACT;

}  // namespace

extern const GameEntry driver_combasc = {"combatsc", &driver_root, "combasc", "Combat School (joystick)", "1988",
                                         "Konami", &machine_combasc, input_ports_combasc, combasc_game_init,
                                         rom_combasc, 0};
extern const GameEntry driver_combasct = {"combatsc", &driver_combasc, "combasct", "Combat School (trackball)", "1987",
                                          "Konami", &machine_combasc, input_ports_combasct, nullptr, rom_combasct, 0};
extern const GameEntry driver_combascj = {"combatsc", &driver_combasc, "combascj", "Combat School (Japan trackball)",
                                          "1987", "Konami", &machine_combasc, input_ports_combasct, nullptr,
                                          rom_combascj, 0};
extern const GameEntry driver_bootcamp = {"combatsc", &driver_combasc, "bootcamp", "Boot Camp", "1987", "Konami",
                                          &machine_combasc, input_ports_combasct, nullptr, rom_bootcamp, 0};
extern const GameEntry driver_combascb = {"combatsc", &driver_combasc, "combascb", "Combat School (bootleg)", "1988",
                                          "bootleg", &machine_combascb, input_ports_combascb, combascb_game_init,
                                          rom_combascb, COMBASCB_FLAGS};
