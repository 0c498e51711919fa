/*
 * Turns scene descriptions for the Donkey Kong, Popeye and Punch-Out board families into ROM
 * images. Each board_scene function lists the memory blocks, pokes and reads of a scene; the
 * matching images function has build_scene_program make the main CPU's program from them, then
 * fills the graphics and PROM regions. Pens and PROM bytes come from plain formulas, so a test can
 * work out an expected pixel with the same functions.
 */
#include "dkong_scenes.h"

#include <algorithm>
#include <string>

#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/romload.h"
#include "m6502_emitter.h"

namespace vt {

// Code 4 is made to show orientation: corner 3, top row 1, left column 2, the rest 0. A flip moves
// those edges, which solid codes 1-3 could not reveal.
uint8_t dkong_char_pen(int code, int x, int y) {
    if (code >= 256) return 1;
    if (code >= 1 && code <= 3) return static_cast<uint8_t>(code);
    if (code == 4) return x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0;
    return 0;
}

uint8_t dkong_sprite_pen(int code, int x, int y) {
    if (code == 5) return 3;
    if (code == 6) return x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0;
    return 0;
}

// From 0x200 on these are 4-bit colour codes: 0x243 is column 3, row 2, so 15 + 6 = 21, and & 0x0F
// leaves 5. Below that, i * 37 repeats every 256 bytes, and the last term makes the second 256
// differ.
uint8_t dkong_prom_byte(int i) {
    if (i >= 0x200) return static_cast<uint8_t>(((i & 31) * 5 + ((i - 0x200) >> 5) * 3) & 0x0F);
    return static_cast<uint8_t>(i * 37 + 11 + (i >> 8) * 101);
}

// One PROM entry serves a column over four character rows: column 3, row 9 reads 0x200 + 3 + 64 =
// 0x243, colour 5.
int dkong_cell_colour(int sx, int sy) { return dkong_prom_byte(0x200 + sx + 32 * (sy >> 2)) & 0x0F; }

namespace {

// Told by its second CPU, an N2A03 used for audio; the whole type value must match, flag included.
bool is_dkong3(const GameEntry* g) { return g->drv->cpu[1].cpu_type == (CPU_N2A03 | CPU_AUDIO_FLAG); }

// Copies what fits and never grows the region; an offset past its end does nothing.
void place(std::vector<uint8_t>& region, uint32_t at, const std::vector<uint8_t>& bytes) {
    if (at >= region.size()) return;
    std::copy_n(bytes.begin(), std::min(bytes.size(), region.size() - at), region.begin() + at);
}

}  // namespace

Z80BoardScene dkong_board_scene(const GameEntry* game, const DkongScene& sc) {
    Z80BoardScene s;
    s.ram = DKONG_SCENE_RAM;
    std::vector<uint8_t> video(0x400, 0), sprites(0x180, 0);
    if (sc.fill)
        for (int cell = 0; cell < 0x400; cell++) video[cell] = static_cast<uint8_t>(dkong_fill_code(cell & 31, cell >> 5));
    // A given video image replaces the fill and is cut or zero-padded to 0x400 bytes. The single
    // cells are written after it, so they win over both.
    if (!sc.video.empty()) video = sc.video, video.resize(0x400);
    for (const auto& [cell, code] : sc.cells) video[cell & 0x3FF] = code;
    for (size_t i = 0; i < sc.sprites.size() && i < 96; i++)
        for (size_t k = 0; k < 4 && k < sc.sprites[i].size(); k++) sprites[4 * i + k] = sc.sprites[i][k];
    s.blocks = {{0x7400, video}, {0x6900, sprites}};
    s.pokes = sc.pokes;
    s.late_pokes = sc.late_pokes;
    s.late_frame = sc.late_frame;
    s.reads = sc.reads;
    const bool late_board = is_dkong3(game) || std::string(game->source_file) == "mario";
    s.irq_enable = sc.enable_nmi ? (late_board ? 0x7E84 : 0x7D84) : 0;
    return s;
}

RegionImages dkong_images(const GameEntry* game, const DkongScene& sc) {
    RegionImages im = blank_regions(game);
    build_scene_program(dkong_board_scene(game, sc), im[MEMREGION_CPU1]);
    encode_gfx_set(im, game, 0, sc.char_pen ? sc.char_pen : PenFunction(dkong_char_pen));
    encode_gfx_set(im, game, 1, sc.sprite_pen ? sc.sprite_pen : PenFunction(dkong_sprite_pen));
    std::vector<uint8_t>& p = im[MEMREGION_PROMS];
    for (size_t i = 0; i < p.size(); i++) p[i] = dkong_prom_byte(static_cast<int>(i));
    if (im.count(MEMREGION_GFX3)) place(im[MEMREGION_GFX3], 0, sc.radar);
    // An N2A03 program is an 8 KB image for 0xE000-0xFFFF, so it goes to that offset and its
    // vectors end the 64 KB space.
    const uint32_t sound_at = is_dkong3(game) ? 0xE000 : 0;
    if (im.count(MEMREGION_CPU2)) place(im[MEMREGION_CPU2], sound_at, sc.sound);
    if (im.count(MEMREGION_CPU3)) place(im[MEMREGION_CPU3], sound_at, sc.sound2);
    return im;
}

// The loop keeps copying the byte at latch into square 1's low period. The high period is written
// just once, because a write to 0x4003 also restarts the wave.
std::vector<uint8_t> n2a03_tone_program(uint16_t latch) {
    M6502Emitter e(0xE000);
    e.label("reset");
    e.sei();
    e.ldx_imm(0xFF);
    e.txs();
    e.lda_imm(0);
    e.sta_zp(0x10);
    e.sta_zp(0x11);
    e.lda_imm(0x01);
    e.sta_abs(0x4015);  // square 1 on
    e.lda_imm(0xBF);
    e.sta_abs(0x4000);  // duty 2, constant volume 15, length halted
    e.lda_imm(0x08);
    e.sta_abs(0x4001);  // no sweep
    e.lda_imm(0x00);
    e.sta_abs(0x4003);  // period high 0
    e.label("loop");
    e.lda_abs(latch);
    e.sta_abs(0x4002);
    // About 1,300 cycles between writes, as a game's sound program updates
    // its registers a few times a frame rather than continuously.
    e.ldx_imm(0);
    // X starts at 0, so the first DEX wraps it to 0xFF and the loop makes 256 passes of about 5
    // cycles.
    e.label("wait");
    e.dex();
    e.op8(0xD0, 0xFD);  // BNE wait
    e.jmp("loop");
    // INC works on memory directly, so the 16-bit count at 0x10-0x11 needs no register saved.
    e.label("nmi");
    e.op8(0xE6, 0x10);  // INC zp
    e.op8(0xD0, 0x02);  // BNE +2
    e.op8(0xE6, 0x11);
    e.rti();
    std::vector<uint8_t> image(0x2000, 0);
    const std::vector<uint8_t>& code = e.image();
    std::copy_n(code.begin(), std::min(code.size(), image.size()), image.begin());
    const uint16_t nmi = e.address_of("nmi"), reset = e.address_of("reset");
    image[0x1FFA] = static_cast<uint8_t>(nmi), image[0x1FFB] = static_cast<uint8_t>(nmi >> 8);
    image[0x1FFC] = static_cast<uint8_t>(reset), image[0x1FFD] = static_cast<uint8_t>(reset >> 8);
    image[0x1FFE] = static_cast<uint8_t>(nmi), image[0x1FFF] = static_cast<uint8_t>(nmi >> 8);
    return image;
}

}  // namespace vt

namespace vt {

uint8_t popeye_prom_byte(int i) {
    if (i < 0x40) return static_cast<uint8_t>(i * 37 + 11);
    if (i < 0x140) return static_cast<uint8_t>(((i - 0x40) * 3) & 0x0F);
    return static_cast<uint8_t>(((i - 0x140) >> 4) & 3);
}

uint8_t popeye_char_pen(int code, int, int) { return code == 1 ? 1 : 0; }

uint8_t popeye_sprite_pen(int code, int x, int y) {
    if (code == 0x1FE) return 3;
    if (code == 0x1FD) return x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0;
    return 0;
}

Z80BoardScene popeye_board_scene(const PopeyeScene& sc) {
    Z80BoardScene s;
    s.ram = POPEYE_SCENE_RAM;
    std::vector<uint8_t> video(0x400), colour(0x400), sprites(0x27C, 0), low(0x1000), high(0x1000);
    for (int cell = 0; cell < 0x400; cell++) {
        video[cell] = popeye_cell_code(cell & 31, cell >> 5);
        colour[cell] = static_cast<uint8_t>(cell % 16);
    }
    for (size_t i = 0; i < sc.sprites.size() && 4 * i + 3 < sprites.size(); i++)
        for (size_t k = 0; k < 4 && k < sc.sprites[i].size(); k++) sprites[4 * i + k] = sc.sprites[i][k];
    for (int n = 0; n < 0x1000; n++) {
        // A block byte goes out as two writes to one address: the low nibble with bit 7 clear,
        // then the high nibble with bit 7 set. 0xA7 becomes 0x07 and 0x8A.
        low[n] = popeye_block(n) & 0x0F;
        high[n] = static_cast<uint8_t>(0x80 | popeye_block(n) >> 4);
    }
    s.blocks = {{0xA000, video}, {0xA400, colour}, {0x8C04, sprites}, {0xC000, low}, {0xC000, high}};
    // The sprite block starts at 0x8C04 to leave these registers to the pokes. The scene's own
    // pokes come later in the list.
    s.pokes = {{0x8C00, sc.scroll_x}, {0x8C01, sc.scroll_y}, {0x8C03, sc.palette}};
    s.pokes.insert(s.pokes.end(), sc.pokes.begin(), sc.pokes.end());
    s.late_pokes = sc.late_pokes;
    s.late_frame = sc.late_frame;
    s.reads = sc.reads;
    return s;
}

RegionImages popeye_images(const GameEntry* game, const PopeyeScene& sc) {
    RegionImages im = blank_regions(game);
    build_scene_program(popeye_board_scene(sc), im[MEMREGION_CPU1]);
    encode_gfx_set(im, game, 0, popeye_char_pen);
    encode_gfx_set(im, game, 1, popeye_sprite_pen);
    std::vector<uint8_t>& p = im[MEMREGION_PROMS];
    for (size_t i = 0; i < p.size(); i++) p[i] = popeye_prom_byte(static_cast<int>(i));
    return im;
}

}  // namespace vt

namespace vt {

// The three 0x400-byte parts take different bits of the same index: for 0x2D they give 5, 1 and 1.
// The pattern repeats every 128 entries.
uint8_t punchout_prom_byte(int i) {
    if (i < 0x400) return static_cast<uint8_t>(i & 7);
    if (i < 0x800) return static_cast<uint8_t>(((i - 0x400) >> 3) & 3);
    if (i < 0xC00) return static_cast<uint8_t>(((i - 0x800) >> 5) & 3);
    return 0;
}

// Code 1 is solid in each set, with pens 1, 3, 5 and 2 for sets 0 to 3, which tells the layers
// apart.
uint8_t punchout_pen(int set, int code, int x, int y) {
    if (code != 1 && !(set == 0 && code == 2)) return 0;
    switch (set) {
        case 0: return code == 1 ? 1 : (x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0);
        case 1: return 3;
        case 2: return 5;
        default: return 2;
    }
}

Z80BoardScene punchout_board_scene(const PunchoutScene& sc) {
    Z80BoardScene s;
    s.ram = PUNCHOUT_SCENE_RAM;
    // chars stops at 0x7F0 bytes because 0xD800 + 0x7F0 = 0xDFF0 is where the registers begin.
    std::vector<uint8_t> chars(0x7F0), bg(0x1000), bs1(0x800, 0), bs2(0x800, 0);
    for (size_t i = 0; i < chars.size(); i += 2) chars[i] = sc.char_code, chars[i + 1] = sc.char_attr;
    for (size_t i = 0; i < bg.size(); i += 2) bg[i] = sc.bg_code, bg[i + 1] = sc.bg_attr;
    for (size_t i = 0; i < 0x800; i += 4) bs1[i] = sc.bigsprite1 ? 1 : 0, bs2[i] = sc.bigsprite2 ? 1 : 0;
    // The resizes fix the layout whatever lengths the scene gives: r at 0-7, q at 8-12 and the
    // palette bank at 13, address 0xDFFD.
    std::vector<uint8_t> regs(sc.r);
    regs.resize(8);
    regs.insert(regs.end(), sc.q.begin(), sc.q.end());
    regs.resize(13);
    regs.push_back(sc.palette_bank);
    // The scroll table (the first 0x40 bytes of the background) stays 0.
    std::fill(bg.begin(), bg.begin() + 0x40, 0);
    s.blocks = {{0xD800, chars}, {0xF000, bg}, {0xE000, bs1}, {0xE800, bs2}, {0xDFF0, regs}};
    s.pokes = sc.pokes;
    s.late_pokes = sc.late_pokes;
    s.late_frame = sc.late_frame;
    s.reads = sc.reads;
    s.port_writes = {{0x08, static_cast<uint8_t>(sc.enable_nmi ? 1 : 0)}};
    return s;
}

RegionImages punchout_images(const GameEntry* game, const PunchoutScene& sc) {
    RegionImages im = blank_regions(game);
    build_scene_program(punchout_board_scene(sc), im[MEMREGION_CPU1]);
    for (int set = 0; set < 4; set++)
        encode_gfx_set(im, game, set, [set](int code, int x, int y) { return punchout_pen(set, code, x, y); });
    std::vector<uint8_t>& p = im[MEMREGION_PROMS];
    for (size_t i = 0; i < p.size(); i++) p[i] = punchout_prom_byte(static_cast<int>(i));
    if (im.count(MEMREGION_CPU2)) place(im[MEMREGION_CPU2], 0xE000, sc.sound);
    if (im.count(MEMREGION_SOUND1)) place(im[MEMREGION_SOUND1], 0, sc.speech);
    return im;
}

}  // namespace vt
