/*
 * Builds ROM images for the dec8 boards, in which known tiles, text and sprites are drawn by a
 * generated main program while a 6502 program drives the sound chips. regions serves one fixed
 * memory map with PROM colours that colour_of predicts. board_regions serves the other games
 * through a Layout row: the push functions turn screen cells, colours and positions into that
 * board's addresses and byte formats. Startup writes run in list order, with the scene's own steps
 * after the standard picture, so a test can override it.
 */
#include "dec8_scenes.h"

#include <algorithm>
#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "m6502_board_scene.h"
#include "video/gfxdecode.h"

namespace vt::dec8 {

// Below 0x100, indexes whose low byte is 0x20 or more are black; from 0x100 on, the low byte is
// used as it is. The low nibble gives red and the high nibble green. Index 0x105 has red 14 + 67 =
// 81 and no green, so it returns 0x510000.
uint32_t colour_of(int i) {
    const int v = (i & 0xFF) >= 0x20 ? 0 : i & 0xFF;
    // The four weights add up to 255, so nibble 15 is full brightness.
    static const uint8_t w[4] = {14, 31, 67, 143};
    auto level = [](int x) {
        uint32_t s = 0;
        for (int b = 0; b < 4; b++) s += (x >> b & 1) ? w[b] : 0;
        return s;
    };
    const int p = (i >= 0x100) ? (i & 0xFF) : v;
    return level(p & 15) << 16 | level(p >> 4 & 15) << 8;
}

RegionImages regions(const Scene& s) {
    const GameEntry* game = game_list[find_game(s.game)];
    RegionImages r = blank_regions(game);

    M6809BoardScene main;
    main.ram = RAM;
    auto& st = main.steps;
    // Cell (5, 5) of a 16-column map is word 85, at 0x20AA; the text cell (3, 3) of a 32-column
    // map is word 99, at 0x18C6.
    const int w = 5 * 16 + 5;
    st.push_back(step_write(uint16_t(0x2000 + 2 * w), 0x20));
    st.push_back(step_write(uint16_t(0x2001 + 2 * w), 0x01));
    const int t = 3 * 32 + 3;
    st.push_back(step_write(uint16_t(0x1800 + 2 * t), 0x04));
    st.push_back(step_write(uint16_t(0x1801 + 2 * t), 0x01));
    for (auto [at, v] : std::initializer_list<std::pair<uint16_t, uint8_t>>{{0x3000, 0x80}, {0x3003, 0x01}, {0x3007, 0x01}})
        st.push_back(step_write(at, v));
    if (s.busy) {
        // Starting at 1 with a stride of 4 sets the low byte of even-numbered words only. Words 85
        // and 99 above are odd, so the reference cells survive.
        for (int i = 1; i < 0x800; i += 4) st.push_back(step_write(uint16_t(0x2000 + i), 1));
        for (int i = 1; i < 0x800; i += 4) st.push_back(step_write(uint16_t(0x1800 + i), 1));
        // Starts at 1 to keep sprite 0. At most i = 127 gives 2 * i = 254, so the position byte
        // does not wrap.
        for (int i = 1; i < 128; i++) {
            const uint16_t at = uint16_t(0x3000 + 8 * i);
            st.push_back(step_write(at, 0x80)), st.push_back(step_write(uint16_t(at + 1), uint8_t(i)));
            st.push_back(step_write(uint16_t(at + 3), 0x01)), st.push_back(step_write(uint16_t(at + 5), uint8_t(2 * i)));
            st.push_back(step_write(uint16_t(at + 7), 0x01));
        }
    }
    // Added last, so the scene can overwrite anything drawn above.
    st.insert(st.end(), s.steps.begin(), s.steps.end());
    main.reads = s.reads;
    std::vector<uint8_t>& cpu1 = r[MEMREGION_CPU1];
    const std::vector<uint8_t> program = build_m6809_scene(main);
    std::copy(program.begin(), program.end(), cpu1.begin() + 0x8000);
    // The first byte of each 16 KB bank names it, so a read shows which one is mapped: bank 2, at
    // 0x18000, holds 0xD2.
    for (size_t bank = 0; 0x10000 + 0x4000 * bank < cpu1.size(); bank++) cpu1[0x10000 + 0x4000 * bank] = uint8_t(0xD0 + bank);

    M6502BoardScene sound;
    // Tone A with period 100, enabled alone in the mixer, at full volume.
    for (auto [reg, v] : std::initializer_list<std::pair<uint8_t, uint8_t>>{{0, 100}, {1, 0}, {7, 0x3E}, {8, 0x0F}}) {
        sound.steps.push_back(step_write(0x2000, reg));
        sound.steps.push_back(step_write(0x2001, v));
    }
    const std::vector<uint8_t> sp = build_m6502_scene(sound);
    std::copy(sp.begin(), sp.end(), r[MEMREGION_CPU2].begin() + 0x8000);

    std::vector<uint8_t>& prom = r[MEMREGION_PROMS];
    // The first 1024 bytes carry red and green as the low byte of the index; the second 1024 are
    // zero, which is why colour_of has no blue.
    for (int i = 0; i < 1024; i++) prom[i] = uint8_t(i), prom[1024 + i] = 0;

    const GraphicsDecodeEntry* d = game->drv->gfxdecodeinfo;
    encode_graphics_set(r[MEMREGION_GFX1], d[0], [](int e, int, int) { return e == 1 ? 5 : 0; });
    encode_graphics_set(r[MEMREGION_GFX2], d[1], [](int e, int, int) { return e == 1 ? 3 : 0; });
    encode_graphics_set(r[MEMREGION_GFX3], d[2], [](int e, int, int) { return e == 1 ? 1 : 0; });
    return r;
}

}  // namespace vt::dec8

namespace vt::dec8 {

namespace {

// How a playfield's words are arranged in memory; tile_at holds the arithmetic. darwin shares the
// grid formula but has only 16 rows filled in busy scenes and one byte per text cell.
enum class Cells { halves, grid, quadrants, darwin };
// Sprite record formats: wide and column take eight bytes, compact four. push_sprite encodes them.
enum class Sprites { wide, column, compact };
enum class Palette { be, split };

// Everything that differs between boards when the same picture is drawn. The rows are filled by
// position, so a new member must be added in the same place in each row.
struct Layout {
    const char* games[3];
    Board board;
    uint16_t pf;  // srdarwin: its background RAM
    Cells cells;
    uint16_t text;
    uint8_t text_hi;  // a text word's high byte for colour 1 (srdarwin: colour 0 always)
    uint16_t sprites;
    Sprites format;
    uint16_t buffer_w;  // 0: the end of the frame buffers the sprites
    Palette palette;
    uint16_t pal, pal_hi;
    // Palette indexes of the pens drawn: the tile, the text, the sprite and
    // the colour-9 tile.
    int pf_colour, text_colour, sprite_colour, front_colour;
    uint32_t audio_region;
    uint16_t ym;
    uint16_t nmi_enable;  // written 0x02 to turn the vblank NMI on (0: none)
    bool back_pf;         // cobracom: a second playfield at 0x0800
};

// The colour indexes must agree with what board_regions draws. On gondo, the tile is colour 2, pen
// 1 and the front tile colour 9, pen 5, which are 7 * 16 + 4 = 116 apart: 801 and 917. Twin boards
// put the audio program in CPU3 because CPU2 holds the sub program.
const Layout layouts[] = {
    {{"cobracom", "cobracmj"}, {false, 0, 0, 0x3A00, VK_COIN1, 0x01, 0x3C00}, 0x1000, Cells::halves, 0x2000, 0x20,
     0x2800, Sprites::column, 0x3C02, Palette::be, 0x3000, 0, 225, 5, 83, 0, MEMREGION_CPU2, 0x2000, 0, true},
    {{"srdarwin"}, {false, 0, 0, 0x3801, VK_START1, 0x40, 0x1805}, 0x1400, Cells::darwin, 0x0800, 0, 0x0600,
     Sprites::compact, 0x1804, Palette::split, 0x2800, 0x3000, 33, 129, 75, 0, MEMREGION_CPU2, 0x2000, 0, false},
    {{"gondo", "makyosen"}, {false, 0, 0, 0x380E, VK_START1, 0x01, 0x3830}, 0x2000, Cells::grid, 0x1800, 0x10, 0x3000,
     Sprites::wide, 0, Palette::split, 0x2800, 0x2C00, 801, 9, 275, 917, MEMREGION_CPU2, 0x2000, 0x3830, false},
    {{"garyoret"}, {false, 0, 0, 0x380B, VK_START1, 0x40, 0x3830}, 0x2000, Cells::grid, 0x1800, 0x10, 0x3000,
     Sprites::wide, 0, Palette::split, 0x2800, 0x2C00, 801, 9, 275, 917, MEMREGION_CPU2, 0x2000, 0x3830, false},
    {{"oscar", "oscarj"}, {true, 0x3E82, 0x3E80, 0x3C02, VK_COIN1, 0x01, 0x3D00}, 0x2800, Cells::halves, 0x2000, 0x40,
     0x3000, Sprites::column, 0x3C80, Palette::be, 0x3800, 0, 417, 265, 19, 0, MEMREGION_CPU3, 0x0800, 0, false},
    {{"lastmiss", "lastmss2", "shackled"}, {true, 0x1803, 0x1804, 0x1802, VK_COIN1, 0x01, 0x180D}, 0x3800,
     Cells::quadrants, 0x2000, 0x40, 0x2800, Sprites::wide, 0x1805, Palette::split, 0x1000, 0x1400, 801, 9, 275, 917,
     MEMREGION_CPU3, 0x0800, 0, false},
    {{"breywood"}, {true, 0x1803, 0x1804, 0x1802, VK_COIN1, 0x01, 0x180D}, 0x3800, Cells::quadrants, 0x2000, 0x40,
     0x2800, Sprites::wide, 0x1805, Palette::split, 0x1000, 0x1400, 801, 9, 275, 917, MEMREGION_CPU3, 0x0800, 0, false},
    {{"csilver"}, {true, 0x1803, 0x1804, 0x1803, VK_COIN1, 0x01, 0x180D}, 0x3800, Cells::quadrants, 0x2000, 0x40,
     0x2800, Sprites::wide, 0x1805, Palette::split, 0x1000, 0x1400, 801, 9, 275, 917, MEMREGION_CPU3, 0x0800, 0,
     false},
};

// Unused name slots are null and must be skipped before a std::string is made from them.
const Layout& layout_of(const char* game) {
    for (const Layout& l : layouts)
        for (const char* g : l.games)
            if (g && std::string(g) == game) return l;
    // A name found in no row gets the first one, cobracom's.
    return layouts[0];
}

// The byte address of the tile word of cell (col, row), 0-31 each.
uint16_t tile_at(const Layout& l, int col, int row) {
    int w = 0;
    switch (l.cells) {
        // Two halves of 16 columns, 512 words apart: column 20, row 3 is 4 + 48 + 512 = word 564.
        case Cells::halves: w = (col & 15) + 16 * row + ((col & 16) ? 512 : 0); break;
        case Cells::grid: w = col + 32 * row; break;
        // Four 16 x 16 blocks of 256 words, left to right and then down: column 20, row 18 is 4 +
        // 32 + 256 * 3 = word 804.
        case Cells::quadrants: w = (col & 15) + 16 * (row & 15) + 256 * ((col >> 4) + 2 * (row >> 4)); break;
        case Cells::darwin: w = col + 32 * row; break;
    }
    return uint16_t(l.pf + 2 * w);
}

// Each component is cut to four bits by dividing by 17, so only multiples of 17 come back exactly:
// 0xFF is stored as 15 and 0x88 as 8.
void push_colour(std::vector<M6809Step>& st, const Layout& l, int index, uint32_t rgb) {
    const uint8_t r = uint8_t((rgb >> 16 & 0xFF) / 17), g = uint8_t((rgb >> 8 & 0xFF) / 17);
    const uint8_t b = uint8_t((rgb & 0xFF) / 17);
    // be keeps both bytes of a colour together, blue first; split uses two byte tables with the
    // same index.
    if (l.palette == Palette::be) {
        st.push_back(step_write(uint16_t(l.pal + 2 * index), b));
        st.push_back(step_write(uint16_t(l.pal + 2 * index + 1), uint8_t(g << 4 | r)));
    } else {
        st.push_back(step_write(uint16_t(l.pal + index), uint8_t(g << 4 | r)));
        st.push_back(step_write(uint16_t(l.pal_hi + index), b));
    }
}

void push_tile(std::vector<M6809Step>& st, const Layout& l, int col, int row, uint8_t hi, uint8_t lo) {
    const uint16_t at = tile_at(l, col, row);
    st.push_back(step_write(at, hi));
    st.push_back(step_write(uint16_t(at + 1), lo));
}

// A sprite of element `code`, colour `colour`, at (x, y).
void push_sprite(std::vector<M6809Step>& st, const Layout& l, int n, int x, int y, int colour, int code, bool flash) {
    std::vector<uint8_t> b;
    switch (l.format) {
        case Sprites::wide: {
            // Positions count back from 240 in nine bits, with 0x8000 as a flag on y. Element 2 in
            // colour 1 at (160, 160) becomes 80 50 00 01 00 50 10 02 in hex.
            const int xw = (256 - x - 16) & 0x1FF, yw = ((256 - y - 16) & 0x1FF) | 0x8000;
            b = {uint8_t(yw >> 8), uint8_t(yw),     0, 0x01, uint8_t(xw >> 8), uint8_t(xw),
                 uint8_t(colour << 4 | (code >> 8)), uint8_t(code)};
            break;
        }
        case Sprites::column: {
            // Past 240 the difference turns negative, and its bit 8 goes into the high byte: x =
            // 250 gives -10, stored as 1 and 0xF6.
            const int x9 = 240 - x, y9 = 240 - y;
            // This is the one format that stores the flash bit; the other two ignore the argument.
            b = {uint8_t(0x80 | ((y9 >> 8) & 1)), uint8_t(y9), uint8_t(code >> 8), uint8_t(code),
                 uint8_t(colour << 4 | (flash ? 0x08 : 0) | ((x9 >> 8) & 1)), uint8_t(x9), 0, 0};
            break;
        }
        case Sprites::compact:
            // Here y is stored unchanged. Bits 8-10 of the code move to bits 5-7 of the second
            // byte, so code 0x100 sets 0x20 there, and bit 2 of the colour moves to bit 3.
            b = {uint8_t(y), uint8_t((colour & 3) | ((colour & 4) << 1) | ((code >> 3) & 0xE0)), uint8_t(241 - x),
                 uint8_t(code)};
            break;
    }
    // The record length sets the stride, so sprite n starts 8 * n or 4 * n bytes into the list.
    const uint16_t at = uint16_t(l.sprites + b.size() * n);
    for (size_t i = 0; i < b.size(); i++) st.push_back(step_write(uint16_t(at + i), b[i]));
}

}  // namespace

const Board& board_of(const char* game) { return layout_of(game).board; }

RegionImages board_regions(const BoardScene& s) {
    const GameEntry* game = game_list[find_game(s.game)];
    RegionImages r = blank_regions(game);
    const Layout& l = layout_of(s.game);
    const GraphicsDecodeEntry* d = game->drv->gfxdecodeinfo;

    M6809BoardScene main;
    main.ram = RAM;
    auto& st = main.steps;
    push_colour(st, l, l.pf_colour, PF_RGB);
    push_colour(st, l, l.text_colour, TEXT_RGB);
    push_colour(st, l, l.sprite_colour, SPRITE_RGB);
    push_tile(st, l, 5, 5, 0x20, 0x01);
    if (l.cells == Cells::darwin) {
        // One byte per text cell here, with no colour byte to write.
        st.push_back(step_write(uint16_t(l.text + 3 * 32 + 3), 0x01));
    } else {
        st.push_back(step_write(uint16_t(l.text + 2 * (3 * 32 + 3)), l.text_hi));
        st.push_back(step_write(uint16_t(l.text + 2 * (3 * 32 + 3) + 1), 0x01));
    }
    if (l.back_pf) {  // set 3 starts at colour 128
        push_colour(st, l, 128 + 33, BACK_RGB);
        // Column 8, row 5 of a map 16 columns wide: word 88, byte address 0x08B0.
        const uint16_t back = uint16_t(0x0800 + 2 * (8 + 16 * 5));
        st.push_back(step_write(back, 0x20));
        st.push_back(step_write(uint16_t(back + 1), 0x01));
    }
    if (s.front_tile) {
        push_colour(st, l, l.front_colour, FRONT_RGB);
        push_tile(st, l, 10, 10, 0x90, 0x02);
    }
    push_sprite(st, l, 0, 160, 160, 1, 2, false);
    if (s.flashing) push_sprite(st, l, 1, 200, 120, 1, 2, true);
    if (s.busy) {
        // Only even columns are filled, so the tile at (5, 5) stays. The high byte is 0x00 for
        // rows 0-15 and 0x10 for rows 16-31.
        for (int row = 0; row < (l.cells == Cells::darwin ? 16 : 32); row++)
            for (int col = 0; col < 32; col += 2) push_tile(st, l, col, row, uint8_t(row & 0x30), 1);
        for (int i = 1; i < 0x800 && l.cells != Cells::darwin; i += 4)
            st.push_back(step_write(uint16_t(l.text + i), 1));
        const int count = l.format == Sprites::compact ? 64 : 128;
        // Starts at 2 to leave the reference and flashing sprites alone. The multipliers scatter
        // the rest: sprite 2 lands at (74, 42), and x wraps at 256.
        for (int n = 2; n < count; n++) push_sprite(st, l, n, (n * 37) & 0xFF, 16 + (n * 13) % 200, 1, 2, false);
    }
    if (l.nmi_enable) st.push_back(step_write(l.nmi_enable, 0x02));
    // Follows all the sprite writes so that the buffer takes the full list. Sprites changed by the
    // scene's steps come after it and need a trigger of their own on these boards.
    if (l.buffer_w) st.push_back(step_write(l.buffer_w, 0));
    st.insert(st.end(), s.steps.begin(), s.steps.end());
    // Added to both interrupt lists, because some boards signal the frame by NMI and others by
    // IRQ.
    const M6809Step input_copy = step_copy(l.board.input, uint16_t(RAM + 0x20));
    main.irq_steps = s.irq_steps;
    main.irq_steps.push_back(input_copy);
    main.nmi_steps = s.nmi_steps;
    main.nmi_steps.push_back(input_copy);
    // The startup write sends the first interrupt to the sub CPU, its handler answers through
    // interrupt_to_0, and the main handler sends the next. The exchange needs a twin board, as
    // only there is a sub program built.
    if (s.ping_pong) {
        main.irq_steps.push_back(step_write(l.board.interrupt_to_1, 0));
        st.push_back(step_write(l.board.interrupt_to_1, 0));
    }
    std::vector<uint8_t>& cpu1 = r[MEMREGION_CPU1];
    const std::vector<uint8_t> program = build_m6809_scene(main);
    std::copy(program.begin(), program.end(), cpu1.begin() + 0x8000);
    for (size_t bank = 0; 0x10000 + 0x4000 * bank < cpu1.size(); bank++)
        cpu1[0x10000 + 0x4000 * bank] = uint8_t(0xD0 + bank);

    if (l.board.twin) {
        M6809BoardScene sub;
        sub.ram = SUB_RAM;
        sub.steps = s.sub_steps;
        sub.irq_steps = s.sub_irq_steps;
        sub.nmi_steps = s.sub_nmi_steps;
        if (s.ping_pong) sub.irq_steps.push_back(step_write(l.board.interrupt_to_0, 0));
        const std::vector<uint8_t> sp = build_m6809_scene(sub);
        std::copy(sp.begin(), sp.end(), r[MEMREGION_CPU2].begin() + 0x8000);
    }

    M6502BoardScene sound;
    // Without tone the same registers are written but the volume is 0, so the channel is silent.
    const uint8_t volume = s.tone ? 0x0F : 0;
    for (auto [reg, v] : std::initializer_list<std::pair<uint8_t, uint8_t>>{{0, 100}, {1, 0}, {7, 0x3E}, {8, volume}}) {
        sound.steps.push_back(step_write(l.ym, reg));
        sound.steps.push_back(step_write(uint16_t(l.ym + 1), v));
    }
    sound.steps.insert(sound.steps.end(), s.sound_steps.begin(), s.sound_steps.end());
    if (s.opl_timer) {  // the OPL chip follows the YM2203, 0x2000 or 0x0800 on
        const uint16_t opl = uint16_t(l.ym == 0x2000 ? 0x4000 : 0x1000);
        for (auto [reg, v] : std::initializer_list<std::pair<uint8_t, uint8_t>>{{0x02, 0x00}, {0x04, 0x01}}) {
            sound.steps.push_back(step_write(opl, reg));
            sound.steps.push_back(step_write(uint16_t(opl + 1), v));
        }
        // The timer flag holds the interrupt line until 0x80 clears it; 0x01 then starts the timer
        // again.
        for (uint8_t v : {uint8_t(0x80), uint8_t(0x01)}) {  // clear the flag, run on
            sound.irq_steps.push_back(step_write(opl, 0x04));
            sound.irq_steps.push_back(step_write(uint16_t(opl + 1), v));
        }
    }
    if (s.adpcm) {
        sound.steps.push_back(step_write(0x1800, 0x7F));
        sound.steps.push_back(step_copy(0x3400, 0x021F));  // the chip runs
        // Assigned, not appended: this replaces any interrupt steps that opl_timer added above.
        sound.irq_steps = {step_write(0x1800, 0x7F)};
    }
    const std::vector<uint8_t> sp = build_m6502_scene(sound);
    std::vector<uint8_t>& audio = r[l.audio_region];
    std::copy(sp.begin(), sp.end(), audio.begin() + 0x8000);
    // Marks the two 16 KB audio banks, in regions large enough to have them.
    if (audio.size() >= 0x18000) audio[0x10000] = 0xC0, audio[0x14000] = 0xC4;

    // Sprite element 1 stays blank: oscar lays it under its front tiles.
    encode_graphics_set(r[MEMREGION_GFX1], d[0], [](int e, int, int) { return e == 1 ? 1 : 0; });
    // Pens here and the colour indexes in layouts go together: sprite element 2 is pen 3, tile
    // element 1 is pen 1 and tile element 2 is pen 5.
    encode_graphics_set(r[d[1].region], d[1], [](int e, int, int) { return e == 2 ? 3 : 0; });
    encode_graphics_set(r[d[2].region], d[2], [](int e, int, int) { return e == 1 ? 1 : e == 2 ? 5 : 0; });
    if (l.back_pf) encode_graphics_set(r[d[3].region], d[3], [](int e, int, int) { return e == 1 ? 1 : 0; });
    return r;
}

}  // namespace vt::dec8
