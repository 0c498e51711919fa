// The Bionic Commando board: a 68000 at 10 MHz whose controls come from a
// simulated microcontroller (three control words refreshed from the input
// ports when the program writes its trigger address), a Z80 at 4 MHz with a
// YM2151, three tilemap layers, buffered sprites and a palette in RAM with an
// intensity nibble. Bionic Commando (two US sets) and Top Secret.
#include "drivers/bionicc.h"

#include "boardvideo/bionicc.h"
#include "core/busmirror.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/capcom_layouts.h"
#include "soundchips/ym2151.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

// Puts a 68000 and a Z80 on one machine description that three game entries share. The address
// tables route each access to RAM, to the video code or to the handlers below. Coins, starts and
// joysticks reach the game in two steps: a write to the trigger address copies the ports,
// inverted, into the control words, and later reads return those words. A sound command is kept as
// a word, and its low byte goes to the latch the Z80 reads. These words are globals that hold
// their values until written or reset.
uint16_t bionicc_control_words[3] = {0, 0, 0};
uint16_t bionicc_sound_word = 0;

// Called eight times a frame: the call whose loop index is 0 asks for level 2, the others for
// level 4.
int32_t bionicc_interrupt() { return interrupt_loop_index() == 0 ? 2 : 4; }

// Bit 1 of the offset picks ports 0 and 1 or ports 2 and 3, with the even port in the high byte.
// At default switch settings the second word is DFFF, DF from port 2 and FF from port 3.
uint32_t bionicc_inputs_r(uint32_t offset) {
    logerror("%06x: inputs_r %04x\n", active_cpu_pc(), offset);
    const int port = static_cast<int>(offset & 2);
    return ((read_input_port(port) & 0xFF) << 8 | (read_input_port(port + 1) & 0xFF)) & 0xFFFF;
}

uint32_t bionicc_soundcmd_r(uint32_t) { return bionicc_sound_word; }

// The upper half of data masks the old bits to keep and the lower half holds the new ones, so a
// byte write spares the other byte. With 0034 stored, data 00FF1200 gives 1234. The halves are
// joined by OR, so the new bits must be zero wherever the mask keeps old ones.
void bionicc_soundcmd_w(uint32_t, uint32_t data) {
    bionicc_sound_word = static_cast<uint16_t>((bionicc_sound_word & (data >> 16)) | (data & 0xFFFF));
    // The latch takes the low byte only, and is written again even when just the high byte
    // changed.
    write_sound_latch1_w(0, bionicc_sound_word & 0xFF);
}

uint32_t bionicc_hacked_controls_r(uint32_t offset) {
    // Byte offsets 0, 2 and 4 give words 0, 1 and 2; the remainder keeps any other offset inside
    // the array.
    const uint16_t w = bionicc_control_words[(offset / 2) % 3];
    logerror("%06x: hacked_controls_r %04x %04x\n", active_cpu_pc(), offset, w);
    return w;
}

void bionicc_hacked_controls_w(uint32_t offset, uint32_t data) {
    logerror("%06x: hacked_controls_w %04x %02x\n", active_cpu_pc(), offset, data);
    uint16_t& w = bionicc_control_words[(offset / 2) % 3];
    // Same keep-mask merge as for the sound word. The stored value lasts until the next trigger
    // write, which replaces all three words whole.
    w = static_cast<uint16_t>((w & (data >> 16)) | (data & 0xFFFF));
}

// Coins and starts made active high in word 0, player 2 in word 1, player
// 1 in word 2; the written value means nothing.
void bionicc_mpu_trigger_w(uint32_t, uint32_t) {
    // The switches are low when pressed and sit in the top nibble, so the shift drops the unused
    // bits and the XOR turns pressed into 1. Coin 1 alone reads 7F, which becomes 7 and then 8.
    bionicc_control_words[0] = static_cast<uint16_t>(((read_input_port(0) & 0xFF) >> 4) ^ 0x0F);
    // Player 1 is port 4 and player 2 port 5, but the words run the other way round. Player 2
    // holding button 1 reads FD, which gives 02.
    bionicc_control_words[1] = static_cast<uint16_t>((read_input_port(5) & 0xFF) ^ 0xFF);
    bionicc_control_words[2] = static_cast<uint16_t>((read_input_port(4) & 0xFF) ^ 0xFF);
}

void bionicc_reset_persistent_state() {
    bionicc_control_words[0] = bionicc_control_words[1] = bionicc_control_words[2] = 0;
    bionicc_sound_word = 0;
    bionicc_video_reset_persistent_state();
}

namespace {

// The board decodes 20 address lines above its ROM: its RAM, video and I/O at
// FE0000-FFFFFF answer at 0E0000-0FFFFF as well.
constexpr auto high_mirror_r = mirror_word_r_a24be<0xFE0000>;
constexpr auto high_mirror_w = mirror_word_w_a24be<0xFE0000>;

// Both tables use the same bank numbers, so reads and writes reach the same memory. The last eight
// addresses are cut out of bank 8: two for the sound word, six for the control words.
const ReadRange readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x0E0000, 0x0FFFFF, high_mirror_r},
    {0xFE0000, 0xFE07FF, MAP_BANK1},
    {0xFE0800, 0xFE0CFF, MAP_BANK2},
    {0xFE0D00, 0xFE3FFF, MAP_BANK3},
    {0xFE4000, 0xFE4003, bionicc_inputs_r},
    {0xFEC000, 0xFECFFF, bionicc_txvideoram_r},
    {0xFF0000, 0xFF3FFF, bionicc_fgvideoram_r},
    {0xFF4000, 0xFF7FFF, bionicc_bgvideoram_r},
    {0xFF8000, 0xFF87FF, read_palette_ram_word_r},
    {0xFFC000, 0xFFFFF7, MAP_BANK8},
    {0xFFFFF8, 0xFFFFF9, bionicc_soundcmd_r},
    {0xFFFFFA, 0xFFFFFF, bionicc_hacked_controls_r},
    {},
};
// FE4000 differs by direction: reads give inputs, writes set graphics control. Sprite RAM has its
// own bank, 0x500 bytes between banks 1 and 3, so that the sprite pointer and size describe that
// range alone.
const WriteRange writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x0E0000, 0x0FFFFF, high_mirror_w},
    {0xFE0000, 0xFE07FF, MAP_BANK1},
    {0xFE0800, 0xFE0CFF, MAP_BANK2, &spriteram, &spriteram_size},
    {0xFE0D00, 0xFE3FFF, MAP_BANK3},
    {0xFE4000, 0xFE4001, bionicc_gfxctrl_w},
    {0xFE8010, 0xFE8017, bionicc_scroll_w},
    {0xFE801A, 0xFE801B, bionicc_mpu_trigger_w},
    {0xFEC000, 0xFECFFF, bionicc_txvideoram_w, &bionicc_txvideoram},
    {0xFF0000, 0xFF3FFF, bionicc_fgvideoram_w, &bionicc_fgvideoram},
    {0xFF4000, 0xFF7FFF, bionicc_bgvideoram_w, &bionicc_bgvideoram},
    {0xFF8000, 0xFF87FF, bionicc_palette_ram_w, &palette_ram},
    {0xFFC000, 0xFFFFF7, MAP_BANK8},
    {0xFFFFF8, 0xFFFFF9, bionicc_soundcmd_w},
    {0xFFFFFA, 0xFFFFFF, bionicc_hacked_controls_w},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8001, 0x8001, YM2151_status_0_r},
    {0xA000, 0xA000, read_sound_latch1_r},
    {0xC000, 0xC7FF, MAP_RAM},
    {},
};
const WriteRange sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8000, YM2151_register_port_0_w},
    {0x8001, 0x8001, YM2151_data_port_0_w},
    {0xC000, 0xC7FF, MAP_RAM},
    {},
};

// 8 x 8 background tiles: planes at half + 4, half, 4 and 0 (half = 262,144 bits).
constexpr GraphicsLayout bg_layout() {
    GraphicsLayout l = capcom_layouts::char_layout(2048);
    l.planes = 4;
    // Each half is one 0x8000 byte file: 2048 tiles of 64 pixels at two bits a pixel. A pixel
    // therefore takes two bits from each file, and swapping the files would swap its plane pairs.
    l.planeoffset[0] = 262148;
    l.planeoffset[1] = 262144;
    l.planeoffset[2] = 4;
    l.planeoffset[3] = 0;
    return l;
}
// 16 x 16 sprites: a plane per quarter of the region, last first, a byte per half row.
constexpr GraphicsLayout sprite_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 2048;
    l.planes = 4;
    l.planeoffset[0] = 1572864;
    l.planeoffset[1] = 1048576;
    l.planeoffset[2] = 524288;
    l.planeoffset[3] = 0;
    // The left eight pixels of all 16 rows come first, in 16 bytes, so the right half starts at
    // bit 128. Counting from 0, pixel 9 of row 2 is bit 129 + 16 = 145.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.xoffset[8 + i] = 128 + i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout text_layout = capcom_layouts::char_layout(1024);
constexpr GraphicsLayout background_layout = bg_layout();
constexpr GraphicsLayout foreground_layout = capcom_layouts::sprite_layout(2048, 1048576);
constexpr GraphicsLayout sprites_layout = sprite_layout();

// Sixteen sprite codes of 16 colours fill 512 to 767, so the text colours begin right after them
// at 768.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &text_layout, 768, 64},
    {int(MEMREGION_GFX2), 0, &background_layout, 0, 4},
    {int(MEMREGION_GFX3), 0, &foreground_layout, 256, 4},
    {int(MEMREGION_GFX4), 0, &sprites_layout, 512, 16},
    {},
};

const YM2151Config ym2151_interface = {1, 3579545, {0x023C013C}, {nullptr}, {nullptr}};

constexpr MachineDescription make_bionicc() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 10000000, readmem, writemem, nullptr, nullptr, bionicc_interrupt, 8,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_nmi, 4, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 5000;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_BUFFERED_SPRITE_RAM | VIDEO_MODIFIES_PALETTE;
    m.vh_eof_callback = bionicc_end_of_frame;
    m.vh_start = bionicc_video_start;
    m.vh_update = bionicc_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2151, &ym2151_interface};
    return m;
}

}  // namespace

MachineDescription machine_bionicc = make_bionicc();

// ---------------------------------------------------------------------------
// Input ports

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

#define BIONICC_PLAYER(pl)                                                                                     \
    PORT_START, bit(0x01, 0x01, IPT_BUTTON2 | (pl)), bit(0x02, 0x02, IPT_BUTTON1 | (pl)),                      \
        bit(0x04, 0x04, IPT_JOYSTICK_RIGHT | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_LEFT | (pl)),                 \
        bit(0x10, 0x10, IPT_JOYSTICK_DOWN | (pl)), bit(0x20, 0x20, IPT_JOYSTICK_UP | (pl)),                    \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN)
// Dividing the mask by 7 gives its lowest bit, which moves each choice into place: 07 gives 1 and
// 38 gives 8, so 1 Coin/2 Credits is 06 for coin A and 30 for coin B. The mask must be three
// adjacent bits.
#define BIONICC_COINS(mask, s)                                                                                 \
    label(mask, mask, "Coin " s), choice(0x00 * (mask / 7), "4 Coins/1 Credit"),                                \
        choice(0x01 * (mask / 7), "3 Coins/1 Credit"), choice(0x02 * (mask / 7), "2 Coins/1 Credit"),           \
        choice(0x07 * (mask / 7), "1 Coin/1 Credit"), choice(0x06 * (mask / 7), "1 Coin/2 Credits"),            \
        choice(0x05 * (mask / 7), "1 Coin/3 Credits"), choice(0x04 * (mask / 7), "1 Coin/4 Credits"),           \
        choice(0x03 * (mask / 7), "1 Coin/6 Credits")

// The order of the PORT_START marks sets the port numbers: 0 coins and starts, 2 and 3 switches, 4
// and 5 the players, whose macro opens its own port. The handlers read by these numbers, so a port
// inserted midway shifts what they return.
const InputPortTemplate input_ports_bionicc[] = {
    PORT_START,
    bit(0x0F, 0x0F, IPT_UNKNOWN), bit(0x10, 0x10, IPT_START2), bit(0x20, 0x20, IPT_START1),
    bit(0x40, 0x40, IPT_COIN2), bit(0x80, 0x80, IPT_COIN1),
    PORT_START,
    bit(0xFF, 0xFF, IPT_UNKNOWN),
    PORT_START,
    label(0x03, 0x03, "Lives"), choice(0x03, "3"), choice(0x02, "4"), choice(0x01, "5"), choice(0x00, "7"),
    label(0x04, 0x04, "Cabinet"), choice(0x04, "Upright"), choice(0x00, "Cocktail"),
    label(0x18, 0x18, "Bonus Life"), choice(0x18, "20K, 40K, every 60K"), choice(0x10, "30K, 50K, every 70K"),
    choice(0x08, "20K and 60K only"), choice(0x00, "30K and 70K only"),
    label(0x60, 0x40, "Difficulty"), choice(0x40, "Easy"), choice(0x60, "Medium"), choice(0x20, "Hard"),
    choice(0x00, "Hardest"),
    label(0x80, 0x80, "Freeze"), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    BIONICC_COINS(0x07, "A"), BIONICC_COINS(0x38, "B"),
    label(0x40, 0x40, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x40, "Off"),
    choice(0x00, "On"),
    label(0x80, 0x80, "Flip Screen"), choice(0x80, "Off"), choice(0x00, "On"),
    BIONICC_PLAYER(0),
    BIONICC_PLAYER(P2),
    LIST_END,
};

#undef BIONICC_PLAYER
#undef BIONICC_COINS

// ---------------------------------------------------------------------------
// ROM lists: files named by region, no known CRC.

namespace {
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// The prefix must be a string literal, since the file names are made by joining adjacent literals.
// ALT fills every other byte, so files .81.0 and .81.1 supply the even and odd bytes of the first
// 0x20000. The graphics layouts find planes by position in the region, so the file order matters.
#define BIONICC_ROMS(g)                                                                                        \
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x10000 | ALT, 0),                      \
        ROM_LOAD(g ".81.1", 0x00001, 0x10000 | ALT, 0), ROM_LOAD(g ".81.2", 0x20000, 0x10000 | ALT, 0),         \
        ROM_LOAD(g ".81.3", 0x20001, 0x10000 | ALT, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                   \
        ROM_LOAD(g ".82.0", 0x0000, 0x8000, 0), ROM_REGION(0x8000, MEMREGION_GFX1 | DISPOSE),                   \
        ROM_LOAD(g ".89.0", 0x0000, 0x8000, 0), ROM_REGION(0x10000, MEMREGION_GFX2 | DISPOSE),                  \
        ROM_LOAD(g ".8a.0", 0x0000, 0x8000, 0), ROM_LOAD(g ".8a.1", 0x8000, 0x8000, 0),                         \
        ROM_REGION(0x40000, MEMREGION_GFX3 | DISPOSE), ROM_LOAD(g ".8b.0", 0x00000, 0x8000, 0),               \
        ROM_LOAD(g ".8b.1", 0x08000, 0x8000, 0), ROM_LOAD(g ".8b.2", 0x10000, 0x8000, 0),                      \
        ROM_LOAD(g ".8b.3", 0x18000, 0x8000, 0), ROM_LOAD(g ".8b.4", 0x20000, 0x8000, 0),                      \
        ROM_LOAD(g ".8b.5", 0x28000, 0x8000, 0), ROM_LOAD(g ".8b.6", 0x30000, 0x8000, 0),                      \
        ROM_LOAD(g ".8b.7", 0x38000, 0x8000, 0), ROM_REGION(0x40000, MEMREGION_GFX4 | DISPOSE),               \
        ROM_LOAD(g ".8c.0", 0x00000, 0x8000, 0), ROM_LOAD(g ".8c.1", 0x08000, 0x8000, 0),                      \
        ROM_LOAD(g ".8c.2", 0x10000, 0x8000, 0), ROM_LOAD(g ".8c.3", 0x18000, 0x8000, 0),                      \
        ROM_LOAD(g ".8c.4", 0x20000, 0x8000, 0), ROM_LOAD(g ".8c.5", 0x28000, 0x8000, 0),                      \
        ROM_LOAD(g ".8c.6", 0x30000, 0x8000, 0), ROM_LOAD(g ".8c.7", 0x38000, 0x8000, 0), ROM_LIST_END()

const RomModule rom_bionicc[] = {BIONICC_ROMS("bionicc")};
const RomModule rom_bionicc2[] = {BIONICC_ROMS("bionicc2")};
const RomModule rom_topsecrt[] = {BIONICC_ROMS("topsecrt")};

#undef BIONICC_ROMS
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_bionicc = {"bionicc", &driver_root, "bionicc", "Bionic Commando (US set 1)", "1987",
                                         "Capcom", &machine_bionicc, input_ports_bionicc, nullptr, rom_bionicc, 0};
// A clone names driver_bionicc as its parent and shares its machine and inputs; only the names and
// the ROM list differ.
extern const GameEntry driver_bionicc2 = {"bionicc", &driver_bionicc, "bionicc2", "Bionic Commando (US set 2)",
                                          "1987", "Capcom", &machine_bionicc, input_ports_bionicc, nullptr,
                                          rom_bionicc2, 0};
extern const GameEntry driver_topsecrt = {"bionicc", &driver_bionicc, "topsecrt", "Top Secret (Japan)", "1987",
                                          "Capcom", &machine_bionicc, input_ports_bionicc, nullptr, rom_topsecrt, 0};
