// Zaxxon, Super Zaxxon, Future Spy and Razzmatazz: one Z80 at 3.072 MHz
// interrupted once a frame (an NMI while the service switch is on), an
// isometric background pre-rendered from its ROM map, 32 x 32 sprites, a
// character layer, and sample-triggered sound (Razzmatazz is silent). Game
// entries, machines, maps, graphics layouts, ROM lists and input ports; the
// graphics layouts and the Congo Bongo ports are shared with drivers/congo.
#include "drivers/zaxxon.h"

#include "boardsound/zaxxon.h"
#include "boardvideo/zaxxon.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Supplies maps, machines, inputs and ROM lists for one family of boards, most of it from shared
// builders and macros. make_zaxxon fills a machine around this read map, and make_razmataz takes
// that result and replaces the read map, the drawing functions and the sound. Programs write the
// scroll, colour and enable bytes as plain memory, which the zaxxon_ pointers in the write maps
// tie to the video code. Inputs are reached by position in a list, and the addresses are not in
// port order: 0xC002 is port 3, 0xC003 is port 4 and 0xC100 is port 2.
const ReadRange zaxxon_readmem[] = {
    {0x0000, 0x4FFF, MAP_ROM},           {0x6000, 0x6FFF, MAP_RAM},           {0x8000, 0x83FF, MAP_RAM},
    {0xA000, 0xA0FF, MAP_RAM},           {0xC000, 0xC000, read_input_port_0_r}, {0xC001, 0xC001, read_input_port_1_r},
    {0xC002, 0xC002, read_input_port_3_r}, {0xC003, 0xC003, read_input_port_4_r}, {0xC100, 0xC100, read_input_port_2_r},
    {},
};
// The registers from 0xFFF1 up are stored as RAM with no handler, so a write has no effect of its
// own at that moment. The background position takes two bytes, 0xFFF8 and 0xFFF9. Writes to
// 0xC000-0xC002 are accepted and dropped.
const WriteRange zaxxon_writemem[] = {
    {0x0000, 0x4FFF, MAP_ROM},
    {0x6000, 0x6FFF, MAP_RAM},
    {0x8000, 0x83FF, generic_videoram_w, &videoram, &videoram_size},
    {0xA000, 0xA0FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xC000, 0xC002, MAP_NOP},
    {0xC003, 0xC004, coin_meter_w},
    {0xFF3C, 0xFF3E, zaxxon_sound_w},
    {0xFFF0, 0xFFF0, irq_enable_latch_w},
    {0xFFF1, 0xFFF1, MAP_RAM, &zaxxon_char_color_bank},
    {0xFFF8, 0xFFF9, MAP_RAM, &zaxxon_background_position},
    {0xFFFA, 0xFFFA, MAP_RAM, &zaxxon_background_color},
    {0xFFFB, 0xFFFB, MAP_RAM, &zaxxon_background_enable},
    {},
};
// The same registers as zaxxon_writemem has at 0xFFF0-0xFFFB, with the low four address bits
// unchanged: 0xFFFA becomes 0xE0FA. It ends without a comma, so the table using it adds one.
#define E0F_REGISTERS                                                                                           \
    {0xE0F0, 0xE0F0, irq_enable_latch_w}, {0xE0F1, 0xE0F1, MAP_RAM, &zaxxon_char_color_bank},                 \
        {0xE0F8, 0xE0F9, MAP_RAM, &zaxxon_background_position},                                                 \
        {0xE0FA, 0xE0FA, MAP_RAM, &zaxxon_background_color}, {0xE0FB, 0xE0FB, MAP_RAM, &zaxxon_background_enable}
// Sound moves along with the registers, from 0xFF3C to 0xE03C, and there are no coin meter
// addresses. Reads still use zaxxon_readmem, since make_zaxxon sets it.
const WriteRange futspy_writemem[] = {
    {0x0000, 0x4FFF, MAP_ROM},
    {0x6000, 0x6FFF, MAP_RAM},
    {0x8000, 0x83FF, generic_videoram_w, &videoram, &videoram_size},
    {0xA000, 0xA0FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xC000, 0xC002, MAP_NOP},
    {0xE03C, 0xE03E, zaxxon_sound_w},
    E0F_REGISTERS,
    {},
};
// Program ROM runs to 0x5FFF, 0x1000 further than on the other boards. Ports 0 and 1 are not
// mapped directly, as 0xC000 and 0xC008 go through the dial handlers; the buttons come from ports
// 6 and 7 at 0xC004 and 0xC00C.
const ReadRange razmataz_readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0x6FFF, MAP_RAM},
    {0x8000, 0x83FF, MAP_RAM},
    {0xA000, 0xA0FF, MAP_RAM},
    {0xC000, 0xC000, razmataz_dial_0_r},
    {0xC002, 0xC002, read_input_port_3_r},
    {0xC003, 0xC003, read_input_port_4_r},
    {0xC004, 0xC004, read_input_port_6_r},
    {0xC008, 0xC008, razmataz_dial_1_r},
    {0xC00C, 0xC00C, read_input_port_7_r},
    {0xC100, 0xC100, read_input_port_2_r},
    {0xC80A, 0xC80A, razmataz_random_r},
    {0xFF3C, 0xFF3C, razmataz_fixed_ff_r},
    {},
};
// There is no sound range, which fits the empty sound slot set in make_razmataz.
const WriteRange razmataz_writemem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0x6FFF, MAP_RAM},
    {0x8000, 0x83FF, generic_videoram_w, &videoram, &videoram_size},
    {0xA000, 0xA0FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xC000, 0xC002, MAP_NOP},
    {0xC003, 0xC004, coin_meter_w},
    E0F_REGISTERS,
    {},
};
#undef E0F_REGISTERS

// All offsets are in bits. A tile takes 8 bytes in each plane, and p0 and p1 give the start of the
// first two planes; the third is at 0. Each plane start must be a multiple of total x 64.
constexpr GraphicsLayout tile_layout(uint32_t total, uint32_t p0, uint32_t p1) {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = total;
    l.planes = 3;
    l.planeoffset[0] = p0, l.planeoffset[1] = p1, l.planeoffset[2] = 0;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}
// A sprite is a 4 x 4 block of 8 x 8 tiles stored row by row, 128 bytes in each plane.
constexpr GraphicsLayout sprite_layout(uint32_t total, uint32_t p0, uint32_t p1) {
    GraphicsLayout l;
    l.width = 32;
    l.height = 32;
    l.total = total;
    l.planes = 3;
    l.planeoffset[0] = p0, l.planeoffset[1] = p1, l.planeoffset[2] = 0;
    for (uint32_t i = 0; i < 32; i++) {
        // Eight pixels on is the next tile, 64 bits further; eight lines down is the next row of
        // four tiles, 256 bits further. Pixel x 10, y 17 is 66 + 520 = bit 586: tile 9 begins at
        // 576, then one line (8) and two pixels.
        l.xoffset[i] = 64 * (i / 8) + i % 8;
        l.yoffset[i] = 256 * (i / 8) + 8 * (i % 8);
    }
    l.charincrement = 1024;
    return l;
}
// 256 tiles x 64 bits is 16384 bits a plane, and three planes make 0x1800 bytes, the size of the
// GFX1 region.
constexpr GraphicsLayout char_layout = tile_layout(256, 32768, 16384);
// 1024 tiles give 65536 bits, or 0x2000 bytes, a plane, and 0x6000 bytes in all, as GFX2 has.
constexpr GraphicsLayout background_layout = tile_layout(1024, 131072, 65536);
// 64 sprites x 1024 bits is again 65536 bits a plane, for a sprite region of 0x6000 bytes.
constexpr GraphicsLayout sprites_64 = sprite_layout(64, 131072, 65536);
// Twice the sprites doubles each plane offset and needs 0xC000 bytes of sprite ROM, as Future
// Spy's list loads.
constexpr GraphicsLayout sprites_128 = sprite_layout(128, 262144, 131072);

// The starred first entry is a set name and not a sample. Twelve .wav names follow, and a null
// pointer closes the list.
const char* zaxxon_sample_names[] = {"*zaxxon", "03.wav", "02.wav", "01.wav", "00.wav", "11.wav", "10.wav", "08.wav",
                                     "23.wav",  "21.wav", "20.wav", "05.wav", "04.wav", nullptr};
// The 12 has to agree with the number of .wav names above; change both together.
const SamplesConfig zaxxon_samples = {12, 25, zaxxon_sample_names};

}  // namespace

// Three planes give 8 colours a code, so 32 codes span the whole 256-entry table, and all three
// kinds of graphics draw on the same entries.
const GraphicsDecodeEntry zaxxon_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &char_layout, 0, 32},
    {static_cast<int>(MEMREGION_GFX2), 0, &background_layout, 0, 32},
    {static_cast<int>(MEMREGION_GFX3), 0, &sprites_64, 0, 32},
    {},
};
// Differs from the table above only in the sprite count. A game must use the table that fits its
// GFX3 size: 0x6000 bytes for 64 sprites, 0xC000 for 128.
const GraphicsDecodeEntry congo_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &char_layout, 0, 32},
    {static_cast<int>(MEMREGION_GFX2), 0, &background_layout, 0, 32},
    {static_cast<int>(MEMREGION_GFX3), 0, &sprites_128, 0, 32},
    {},
};

namespace {
// The read map is not a parameter; a board with other read addresses has to replace it afterwards,
// as make_razmataz does.
constexpr MachineDescription make_zaxxon(const WriteRange* write, void (*init)(), const GraphicsDecodeEntry* gfx) {
    MachineDescription m;
    // One call of zaxxon_interrupt a frame; the choice between a normal interrupt and an NMI is
    // made inside it.
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, zaxxon_readmem, write, nullptr, nullptr, zaxxon_interrupt, 1, nullptr, 0,
                       nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = init;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfx;
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = zaxxon_palette_from_prom;
    m.vh_start = zaxxon_video_start;
    m.vh_stop = zaxxon_video_stop;
    m.vh_update = zaxxon_draw_screen;
    m.sound[0] = SoundSlot{SOUND_SAMPLES, &zaxxon_samples};
    return m;
}
// Starting from the finished Zaxxon machine keeps clock, interrupt, palette and screen size in
// step with it; only what differs is overwritten.
constexpr MachineDescription make_razmataz() {
    MachineDescription m = make_zaxxon(razmataz_writemem, zaxxon_machine_init, zaxxon_gfxdecodeinfo);
    m.cpu[0].read_map = razmataz_readmem;
    m.vh_start = razmataz_video_start;
    m.vh_update = razmataz_draw_screen;
    // Clears the samples slot that make_zaxxon filled, so this machine has no sound device.
    m.sound[0] = SoundSlot{};
    return m;
}
}  // namespace

MachineDescription machine_zaxxon = make_zaxxon(zaxxon_writemem, zaxxon_machine_init, zaxxon_gfxdecodeinfo);
// Takes the 128-sprite decode table, because its sprite region is 0xC000 bytes.
MachineDescription machine_futspy = make_zaxxon(futspy_writemem, futspy_machine_init, congo_gfxdecodeinfo);
MachineDescription machine_razmataz = make_razmataz();

// ---------------------------------------------------------------------------
// Input ports (active high)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
// A coin counts as a pulse of length 1 however long the key is held, so one press is not seen as
// several coins.
constexpr uint32_t COIN_IMPULSE = IPF_IMPULSE | ipf_impulse_length(1);
}  // namespace

// The argument is or-ed into each control's type: 0 for player 1, P2 for player 2. Bit 5 is
// unknown here but a second button in FUTSPY_PLAYER.
#define ZAX_PLAYER(pl)                                                                                       \
    PORT_START, bit(0x01, 0, IPT_JOYSTICK_RIGHT | (pl)), bit(0x02, 0, IPT_JOYSTICK_LEFT | (pl)),             \
        bit(0x04, 0, IPT_JOYSTICK_DOWN | (pl)), bit(0x08, 0, IPT_JOYSTICK_UP | (pl)),                        \
        bit(0x10, 0, IPT_BUTTON1 | (pl)), bit(0x20, 0, IPT_UNKNOWN)
// Bit 7 is left to the caller: a third coin slot on most of the games, but a service input without
// the impulse for Congo Bongo.
#define ZAX_SYSTEM(coin3)                                                                                    \
    PORT_START, bit(0x04, 0, IPT_START1), bit(0x08, 0, IPT_START2), bit(0x20, 0, IPT_COIN1 | COIN_IMPULSE),  \
        bit(0x40, 0, IPT_COIN2 | COIN_IMPULSE), coin3
// Ends up as port 5 in each list that uses it. None of the read maps above covers port 5, so the
// program cannot poll the switch there. A port added or removed before it would shift its number.
#define ZAX_SERVICE PORT_START, bit(0x01, 0, IPT_SERVICE, "Service Mode"), keys(KEYCODE_F2)
// The shift s places a 4-bit code in the low nibble (0) or the high one (4), and mask and def must
// already be shifted to match. With s of 4, the code 3 becomes 0x30, one credit a coin. All
// sixteen codes are listed; n2 to n7 are labels whose wording differs between games.
#define ZAX_COIN(name, mask, def, s, n2, n3, n4, n5, n6, n7)                                                  \
    label(mask, def, name), choice(0xF << s, "4 Coins/1 Credit"), choice(7 << s, "3 Coins/1 Credit"),        \
        choice(0xB << s, "2 Coins/1 Credit"), choice(6 << s, n2), choice(0xA << s, n3),                      \
        choice(3 << s, "1 Coin/1 Credit"), choice(2 << s, n4), choice(0xC << s, n5), choice(4 << s, n6),     \
        choice(0xD << s, "1 Coin/2 Credits"), choice(8 << s, n7), choice(0 << s, "1 Coin/2 Credits 4/9"),    \
        choice(5 << s, "1 Coin/3 Credits"), choice(9 << s, "1 Coin/4 Credits"),                              \
        choice(1 << s, "1 Coin/5 Credits"), choice(0xE << s, "1 Coin/6 Credits")
#define ZAX_COINS_LONG(name, mask, def, s)                                                                    \
    ZAX_COIN(name, mask, def, s, "2 Coins/1 Credit 5/3 6/4", "2 Coins/1 Credit 3/2 4/3", "1 Coin/1 Credit 5/6", \
             "1 Coin/1 Credit 4/5", "1 Coin/1 Credit 2/3", "1 Coin/2 Credits 5/11")
// Settings are not in numeric order: bonus life runs 3, 1, 2, 0 for 10000 to 40000. The defaults
// add up to 0x7F, with all bits set but the cabinet's.
#define ZAX_DSW1(demo_name)                                                                                  \
    PORT_START, label(0x03, 0x03, "Bonus Life"), choice(0x03, "10000"), choice(0x01, "20000"),               \
        choice(0x02, "30000"), choice(0x00, "40000"), label(0x0C, 0x0C, "Difficulty???"),                    \
        choice(0x0C, "Easy?"), choice(0x04, "Medium?"), choice(0x08, "Hard?"), choice(0x00, "Hardest?"),     \
        label(0x30, 0x30, "Lives"), choice(0x30, "3"), choice(0x10, "4"), choice(0x20, "5"),                 \
        choice(0x00, "Infinite", IPF_CHEAT_ONLY), label(0x40, 0x40, demo_name), choice(0x00, "Off"),         \
        choice(0x40, "On"), label(0x80, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x80, "Cocktail")

// Ports 0 and 1 are the players, 2 the system, 3 the dips, 4 the coinage and 5 the service switch.
// Coin B sits in the low nibble and Coin A in the high one.
const InputPortTemplate input_ports_zaxxon[] = {
    ZAX_PLAYER(0), ZAX_PLAYER(P2), ZAX_SYSTEM(bit(0x80, 0, IPT_COIN3 | COIN_IMPULSE)), ZAX_DSW1("Demo Sounds"),
    PORT_START, ZAX_COINS_LONG("Coin B", 0x0F, 0x03, 0), ZAX_COINS_LONG("Coin A", 0xF0, 0x30, 4), ZAX_SERVICE,
    LIST_END,
};

// Up and down are swapped against ZAX_PLAYER: up is bit 2 and down is bit 3. The stick is limited
// to four directions.
#define CONGO_PLAYER(pl)                                                                                     \
    PORT_START, bit(0x01, 0, IPT_JOYSTICK_RIGHT | IPF_FOUR_WAY | (pl)),                                      \
        bit(0x02, 0, IPT_JOYSTICK_LEFT | IPF_FOUR_WAY | (pl)), bit(0x04, 0, IPT_JOYSTICK_UP | IPF_FOUR_WAY | (pl)), \
        bit(0x08, 0, IPT_JOYSTICK_DOWN | IPF_FOUR_WAY | (pl)), bit(0x10, 0, IPT_BUTTON1 | (pl)),              \
        bit(0x20, 0, IPT_UNKNOWN)
#define CONGO_COINS(name, mask, def, s)                                                                       \
    ZAX_COIN(name, mask, def, s, "2C/1C 5C/3C 6C/4C", "2C/1C 3C/2C 4C/3C", "1C/1C 5C/6C", "1C/1C 4C/5C",       \
             "1C/1C 2C/3C", "1C/2C 5C/11C")
// A whole list including LIST_END, with only the name of the sound switch left open.
#define CONGO_PORTS(sound_name)                                                                              \
    CONGO_PLAYER(0), CONGO_PLAYER(P2), ZAX_SYSTEM(bit(0x80, 0, IPT_SERVICE1)), ZAX_DSW1(sound_name),         \
        PORT_START, CONGO_COINS("Coin B", 0x0F, 0x03, 0), CONGO_COINS("Coin A", 0xF0, 0x30, 4), ZAX_SERVICE, \
        LIST_END

const InputPortTemplate input_ports_congo[] = {CONGO_PORTS("Demo Sounds")};
const InputPortTemplate input_ports_tiptop[] = {CONGO_PORTS("Sound")};

#define FUTSPY_PLAYER(pl)                                                                                    \
    PORT_START, bit(0x01, 0, IPT_JOYSTICK_RIGHT | (pl)), bit(0x02, 0, IPT_JOYSTICK_LEFT | (pl)),             \
        bit(0x04, 0, IPT_JOYSTICK_UP | (pl)), bit(0x08, 0, IPT_JOYSTICK_DOWN | (pl)),                        \
        bit(0x10, 0, IPT_BUTTON1 | (pl)), bit(0x20, 0, IPT_BUTTON2 | (pl))
// Code 0 is one credit a coin, so both slots default to 0, unlike ZAX_COIN, where that setting is
// code 3. The codes cannot be shared between the two macros.
#define FUTSPY_COIN(name, mask, s)                                                                           \
    label(mask, 0, name), choice(8 << s, "4 Coins/1 Credit"), choice(7 << s, "3 Coins/1 Credit"),            \
        choice(6 << s, "2 Coins/1 Credit"), choice(0xA << s, "2 Coins/1 Credit 5/3 6/4"),                    \
        choice(0xB << s, "2 Coins/1 Credit 4/3"), choice(0 << s, "1 Coin/1 Credit"),                         \
        choice(0xE << s, "1 Coin/1 Credit 2/3"), choice(0xD << s, "1 Coin/1 Credit 4/5"),                    \
        choice(0xC << s, "1 Coin/1 Credit 11/12"), choice(9 << s, "2 Coins/3 Credits"),                      \
        choice(1 << s, "1 Coin/2 Credits"), choice(0xF << s, "1 Coin/2 Credits 5/11"),                       \
        choice(2 << s, "1 Coin/3 Credits"), choice(3 << s, "1 Coin/4 Credits"),                              \
        choice(4 << s, "1 Coin/5 Credits"), choice(5 << s, "1 Coin/6 Credits")

// Coinage is port 3 and the other dips port 4, the reverse of Zaxxon, though both are read through
// the same map at 0xC002 and 0xC003. Coin A is in the low nibble here. For the cabinet, 1 means
// upright, also the opposite of ZAX_DSW1.
const InputPortTemplate input_ports_futspy[] = {
    FUTSPY_PLAYER(0), FUTSPY_PLAYER(P2), ZAX_SYSTEM(bit(0x80, 0, IPT_COIN3 | COIN_IMPULSE)),
    PORT_START, FUTSPY_COIN("Coin A", 0x0F, 0), FUTSPY_COIN("Coin B", 0xF0, 4),
    PORT_START, label(0x01, 0x01, "Cabinet"), choice(0x01, "Upright"), choice(0x00, "Cocktail"),
    label(0x02, 0x00, "Demo Sounds"), choice(0x02, "Off"), choice(0x00, "On"),
    label(0x0C, 0x00, "Lives"), choice(0x00, "3"), choice(0x04, "4"), choice(0x08, "5"), choice(0x0C, "Infinite"),
    label(0x30, 0x00, "Bonus Life"), choice(0x00, "20k 40k 60k"), choice(0x10, "30k 60k 90k"),
    choice(0x20, "40k 70k 100k"), choice(0x30, "40k 80k 120k"),
    label(0xC0, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x40, "Medium"), choice(0x80, "Hard"),
    choice(0xC0, "Hardest"), ZAX_SERVICE, LIST_END,
};

// The default equals the mask, so an untouched switch has its bit set and shows as "Off".
#define RAZ_UNKNOWN(mask) label(mask, mask, "Unknown"), choice(mask, "Off"), choice(0, "On")
// Codes are three bits wide, so Coin B takes bits 0 to 2 and Coin A, with a shift of 3, bits 3 to
// 5. The default 0x18 is 3 << 3, one credit a coin.
#define RAZ_COIN(name, mask, def, s)                                                                         \
    label(mask, def, name), choice(0 << s, "4 Coins/1 Credit"), choice(1 << s, "3 Coins/1 Credit"),          \
        choice(2 << s, "2 Coins/1 Credit"), choice(3 << s, "1 Coin/1 Credit"),                               \
        choice(4 << s, "1 Coin/2 Credits"), choice(5 << s, "1 Coin/3 Credits"),                              \
        choice(6 << s, "1 Coin/4 Credits"), choice(7 << s, "1 Coin/5 Credits")
// The second row belongs to the dial before it and carries its sensitivity and key step, so the
// two must stay next to each other.
#define RAZ_DIAL(flags)                                                                                      \
    PORT_START, bit(0xFF, 0x00, IPT_DIAL | IPF_RECENTRE | (flags)),                                          \
        InputPortTemplate{0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(50) | ipf_key_step(10), nullptr}
#define RAZ_BUTTONS(pl, start)                                                                               \
    PORT_START, bit(0x01, 0, IPT_BUTTON1 | (pl)), bit(0x02, 0, IPT_UNKNOWN), bit(0x04, 0, IPT_UNKNOWN),      \
        bit(0x08, 0, IPT_UNKNOWN), bit(0x10, 0, IPT_UNKNOWN), bit(0x20, 0, start), bit(0x40, 0, IPT_UNKNOWN), \
        bit(0x80, 0, IPT_UNKNOWN)

// The dials come first as ports 0 and 1, and the buttons last as 6 and 7, after the service
// switch; this keeps the service switch at port 5 as in the other lists. Player 2's dial is
// reversed. The dip defaults come to 0xDF, which means 3 lives.
const InputPortTemplate input_ports_razmataz[] = {
    RAZ_DIAL(0), RAZ_DIAL(P2 | IPF_REVERSE_DIRECTION),
    PORT_START, bit(0x01, 0, IPT_UNKNOWN), bit(0x02, 0, IPT_UNKNOWN), bit(0x04, 0, IPT_UNKNOWN),
    bit(0x08, 0, IPT_UNKNOWN), bit(0x10, 0, IPT_UNKNOWN), bit(0x20, 0, IPT_COIN1 | COIN_IMPULSE),
    bit(0x40, 0, IPT_COIN2 | COIN_IMPULSE), bit(0x80, 0, IPT_COIN3 | COIN_IMPULSE),
    PORT_START, RAZ_UNKNOWN(0x01), RAZ_UNKNOWN(0x02), RAZ_UNKNOWN(0x04), RAZ_UNKNOWN(0x08),
    label(0x30, 0x10, "Lives"), choice(0x00, "2"), choice(0x10, "3"), choice(0x20, "4"), choice(0x30, "5"),
    RAZ_UNKNOWN(0x40), RAZ_UNKNOWN(0x80),
    PORT_START, RAZ_COIN("Coin B", 0x07, 0x03, 0), RAZ_COIN("Coin A", 0x38, 0x18, 3), RAZ_UNKNOWN(0x40),
    label(0x80, 0x00, "Free Play"), choice(0x00, "Off"), choice(0x80, "On"),
    ZAX_SERVICE, RAZ_BUTTONS(0, IPT_START1), RAZ_BUTTONS(P2, IPT_START2), LIST_END,
};

#undef ZAX_PLAYER
#undef ZAX_SYSTEM
#undef ZAX_SERVICE
#undef ZAX_COIN
#undef ZAX_COINS_LONG
#undef ZAX_DSW1
#undef CONGO_PLAYER
#undef CONGO_COINS
#undef CONGO_PORTS
#undef FUTSPY_PLAYER
#undef FUTSPY_COIN
#undef RAZ_UNKNOWN
#undef RAZ_COIN
#undef RAZ_DIAL
#undef RAZ_BUTTONS

// ---------------------------------------------------------------------------
// ROM lists: one file per region (the program one file over the ROM rows).

#define ZAXXON_ROMS(name, cpu1, program, sprites)                                                            \
    ROM_REGION(cpu1, MEMREGION_CPU1), ROM_LOAD(name ".81.0", 0, program, 0),                                  \
        ROM_REGION(0x1800, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(name ".89.0", 0, 0x1800, 0),         \
        ROM_REGION(0x6000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(name ".8a.0", 0, 0x6000, 0),         \
        ROM_REGION(sprites, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD(name ".8b.0", 0, sprites, 0),       \
        ROM_REGION(0x8000, MEMREGION_GFX4 | MEMREGION_DISPOSE), ROM_LOAD(name ".8c.0", 0, 0x8000, 0)

namespace {
// The 0x5000-byte program matches the map's ROM range 0x0000-0x4FFF. The macro stops before the
// colour PROM, so each list adds that region and the end marker itself.
const RomModule rom_zaxxon[] = {ZAXXON_ROMS("zaxxon", 0x10000, 0x5000, 0x6000), ROM_REGION(0x200, MEMREGION_PROMS),
                                ROM_LOAD("zaxxon.91.0", 0, 0x200, 0), ROM_LIST_END()};
const RomModule rom_zaxxon2[] = {ZAXXON_ROMS("zaxxon2", 0x10000, 0x5000, 0x6000),
                                 ROM_REGION(0x200, MEMREGION_PROMS), ROM_LOAD("zaxxon2.91.0", 0, 0x200, 0),
                                 ROM_LIST_END()};
// The program region is 0x20000 bytes here, twice the Z80's address space, with the file still
// loaded at its start.
const RomModule rom_zaxxonb[] = {ZAXXON_ROMS("zaxxonb", 0x20000, 0x5000, 0x6000),
                                 ROM_REGION(0x200, MEMREGION_PROMS), ROM_LOAD("zaxxonb.91.0", 0, 0x200, 0),
                                 ROM_LIST_END()};
const RomModule rom_szaxxon[] = {ZAXXON_ROMS("szaxxon", 0x20000, 0x5000, 0x6000),
                                 ROM_REGION(0x200, MEMREGION_PROMS), ROM_LOAD("szaxxon.91.0", 0, 0x200, 0),
                                 ROM_LIST_END()};
// Passes 0xC000 for the sprites, which has to go together with the 128-sprite decode table chosen
// for machine_futspy.
const RomModule rom_futspy[] = {ZAXXON_ROMS("futspy", 0x20000, 0x5000, 0xC000), ROM_REGION(0x200, MEMREGION_PROMS),
                                ROM_LOAD("futspy.91.0", 0, 0x200, 0), ROM_LIST_END()};
// Its program is 0x6000 bytes, as razmataz_readmem expects, and the list has an extra 0x1000-byte
// region for sound ROM.
const RomModule rom_razmataz[] = {ZAXXON_ROMS("razmataz", 0x20000, 0x6000, 0x6000),
                                  ROM_REGION(0x200, MEMREGION_PROMS), ROM_LOAD("razmataz.91.0", 0, 0x200, 0),
                                  ROM_REGION(0x1000, MEMREGION_SOUND1), ROM_LOAD("razmataz.92.0", 0, 0x1000, 0),
                                  ROM_LIST_END()};
// Swapping x and y and then mirroring one axis makes a quarter turn; which axis is mirrored
// decides the direction.
constexpr uint32_t RIGHT = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X;
constexpr uint32_t LEFT = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y;
}  // namespace
#undef ZAXXON_ROMS

// The name argument is used three ways: pasted into driver_name and rom_name, and quoted as the
// game's short name. A ROM list called rom_ plus that name must therefore exist already. The flags
// are in parentheses so that an argument such as LEFT | GAME_SILENT stays together.
#define VORN_GAME(parent, name, desc, year, maker, machine, ports, flags)                                    \
    extern const GameEntry driver_##name = {"zaxxon", parent, #name, desc, year, maker, &machine, ports,    \
                                            nullptr, rom_##name, (flags) | GAME_NO_COCKTAIL_FLIP};

// The first four entries share one machine and one input list and differ in ROMs, so a change made
// for one of them reaches the other three. The macro supplies the semicolon, so none is written
// here.
VORN_GAME(&driver_root, zaxxon, "Zaxxon (set 1)", "1982", "Sega", machine_zaxxon, input_ports_zaxxon, RIGHT)
VORN_GAME(&driver_zaxxon, zaxxon2, "Zaxxon (set 2)", "1982", "Sega", machine_zaxxon, input_ports_zaxxon, RIGHT)
VORN_GAME(&driver_zaxxon, zaxxonb, "Jackson", "1982", "bootleg", machine_zaxxon, input_ports_zaxxon, RIGHT)
VORN_GAME(&driver_root, szaxxon, "Super Zaxxon", "1982", "Sega", machine_zaxxon, input_ports_zaxxon, RIGHT)
VORN_GAME(&driver_root, futspy, "Future Spy", "1984", "Sega", machine_futspy, input_ports_futspy, LEFT)
VORN_GAME(&driver_root, razmataz, "Razzmatazz", "1983", "Sega", machine_razmataz, input_ports_razmataz,
          LEFT | GAME_SILENT)

#undef VORN_GAME
