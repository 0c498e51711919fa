/*
 * Builds ROM images for the Pac-Man, Pengo and Jr. Pac-Man boards. A board's program function
 * turns SceneOptions into a SynthProgram of memory blocks and pokes, and build_synth_program
 * assembles that into Z80 code plus the tables it copies. The images functions add graphics,
 * colour PROMs and a sound wave made by the same pattern functions that tests can call for
 * expected pixels and colours. Block order matters: the sprite blocks come first, and Pengo picks
 * the video and colour blocks by index.
 */
#include "pacman_scenes.h"

#include "core/romload.h"
#include "z80_emitter.h"

namespace vt {

namespace {

// Bit offsets for encode_element. Both planes share a byte, four bits apart, and the left half of
// a character comes from its second eight bytes.
const uint32_t char_planes[2] = {0, 4};
const uint32_t char_x[8] = {64, 65, 66, 67, 0, 1, 2, 3};
const uint32_t char_y[8] = {0, 8, 16, 24, 32, 40, 48, 56};
// The four columns of a sprite are stored in rotated order: pixels 0 to 3 start at bit 64 and
// pixels 12 to 15 at bit 0. The lower eight rows begin 256 bits on.
const uint32_t sprite_x[16] = {64, 65, 66, 67, 128, 129, 130, 131, 192, 193, 194, 195, 0, 1, 2, 3};
const uint32_t sprite_y[16] = {0, 8, 16, 24, 32, 40, 48, 56, 256, 264, 272, 280, 288, 296, 304, 312};

// Characters [first, first + count) from tile_pen, with pens rotated by `shift`
// (bank-1 graphics of Pengo use other pens than bank 0).
void fill_chars(std::vector<uint8_t>& rom, size_t at, int count, int shift) {
    for (int t = 0; t < count; t++) {
        uint8_t pens[64];
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++) {
                uint8_t p = tile_pen(t, x, y);
                // Rotates pens 1 to 3 and keeps 0: with a shift of 1, pens 1, 2, 3 become 2, 3, 1.
                // Tile 4 is left alone, so the marker looks the same in both banks.
                pens[y * 8 + x] = (p && t < 4) ? static_cast<uint8_t>((p - 1 + shift) % 3 + 1) : p;
            }
        encode_element(rom.data() + at, static_cast<uint32_t>(t) * 128, 8, 8, 2, char_planes, char_x, char_y, pens);
    }
}

void fill_sprites(std::vector<uint8_t>& rom, size_t at, int count) {
    for (int s = 0; s < count; s++) {
        uint8_t pens[256];
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++) pens[y * 16 + x] = sprite_pen(s, x, y);
        encode_element(rom.data() + at, static_cast<uint32_t>(s) * 512, 16, 16, 2, char_planes, sprite_x, sprite_y,
                       pens);
    }
}

// Builds one of the two 16-byte sprite tables: code with flips and colour, or the y and x
// registers. Sprites after the eighth are ignored and unused entries stay zero.
std::vector<uint8_t> sprite_bytes(const SceneOptions& o, bool second) {
    std::vector<uint8_t> b(16, 0);
    for (size_t i = 0; i < o.sprites.size() && i < 8; i++) {
        const SpriteEntry& s = o.sprites[i];
        if (!second) {
            // The code sits above the two flip bits, so code 3 with flipx gives 0x0D. Codes above
            // 63 lose their top bits.
            b[2 * i] = static_cast<uint8_t>((s.code << 2) | (s.flipy ? 2 : 0) | (s.flipx ? 1 : 0));
            b[2 * i + 1] = s.colour;
        } else {
            b[2 * i] = s.y_reg;
            b[2 * i + 1] = s.x_reg;
        }
    }
    return b;
}

void add_sound(SynthProgram& p, const BoardAddresses& a, const SceneOptions& o) {
    const uint16_t r = a.sound_regs;
    p.pokes.push_back({static_cast<uint16_t>(r + 0x05), 0});
    // The frequency is written a nibble to each register, lowest first: 0x12345 puts 5, 4, 3, 2, 1
    // at offsets 0x10 to 0x14.
    for (int n = 0; n < 5; n++)
        p.pokes.push_back({static_cast<uint16_t>(r + 0x10 + n), static_cast<uint8_t>((o.frequency >> (4 * n)) & 0x0F)});
    p.pokes.push_back({static_cast<uint16_t>(r + 0x15), o.volume});
    p.pokes.push_back({a.sound_enable, static_cast<uint8_t>(o.sound_enable ? 1 : 0)});
    // The scene's own pokes go last, so they can override the sound settings before them.
    p.pokes.insert(p.pokes.end(), o.extra_pokes.begin(), o.extra_pokes.end());
}

SynthProgram common_program(const BoardAddresses& a, const SceneOptions& o) {
    SynthProgram p;
    p.stack = a.stack;
    p.counter = a.counter;
    p.port_reads = a.ports;
    p.watchdog = a.watchdog;
    p.irq_enable = a.irq_enable;
    // The two sprite blocks must stay first, as pengo_program takes the blocks at indices 2 and 3
    // as video and colour.
    p.blocks.push_back({a.sprite, sprite_bytes(o, false)});
    p.blocks.push_back({a.sprite2, sprite_bytes(o, true)});
    p.pokes.push_back({a.flip, static_cast<uint8_t>(o.flip ? 1 : 0)});
    return p;
}

void fill_proms(std::vector<uint8_t>& prom, int colours) {
    for (int i = 0; i < colours; i++) prom[i] = scene_colour_prom(i);
}

}  // namespace

// ---------------------------------------------------------------------------
// The program

void build_synth_program(const SynthProgram& p, std::vector<uint8_t>& rom) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(p.stack);
    z.jp("main");
    z.org(0x38);
    // Interrupt routine: count, copy the ports, kick the watchdog.
    z.push_af();
    z.push_hl();
    // HL and A are the registers the handler changes, and both are saved. The counter is 16 bits
    // wide.
    z.ld_hl_mem(p.counter);
    z.inc_hl();
    z.ld_mem_hl(p.counter);
    for (size_t i = 0; i < p.port_reads.size(); i++) {
        z.ld_a_mem(p.port_reads[i]);
        z.ld_mem_a(port_copy_address(p, i));
        z.ld_hl_nn(sticky_address(p, i));
        // ANDs the new port value into the stored one, so a bit that was ever read as 0 stays 0. A
        // port that reads 0xEF once and 0xFF afterwards leaves 0xEF, so a short active-low pulse
        // is not missed.
        z.and_ihl();
        z.ld_ihl_a();
    }
    // An address of zero means no watchdog. Otherwise the write itself matters here, and A holds
    // whatever was left in it.
    if (p.watchdog) z.ld_mem_a(p.watchdog);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();

    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_a_n(0);
    z.ld_mem_a(p.counter);
    z.ld_mem_a(static_cast<uint16_t>(p.counter + 1));
    // The sticky bytes must start with all bits set, because the handler can only clear bits.
    z.ld_a_n(0xFF);
    for (size_t i = 0; i < p.port_reads.size(); i++) z.ld_mem_a(sticky_address(p, i));
    uint16_t table = p.table_base;
    std::vector<std::pair<uint16_t, const std::vector<uint8_t>*>> tables;
    // Table addresses are handed out here and the bytes placed later, once the code is complete. A
    // block must not be empty: LDIR with BC at zero copies 64K.
    for (const auto& [dest, data] : p.blocks) {
        z.ld_hl_nn(table);
        z.ld_de_nn(dest);
        z.ld_bc_nn(static_cast<uint16_t>(data.size()));
        z.ldir();
        tables.push_back({table, &data});
        table = static_cast<uint16_t>(table + data.size());
    }
    // Pokes run after every block copy, whatever order the program function added them in, so a
    // poke can change a byte that a block set.
    for (const auto& [address, value] : p.pokes) {
        z.ld_a_n(value);
        z.ld_mem_a(address);
    }
    // The board's interrupt latch and the CPU's are opened last, when counter, sticky bytes and
    // video memory are ready.
    z.ld_a_n(1);
    z.ld_mem_a(p.irq_enable);
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");

    const auto& code = z.image();
    // A region shorter than 64K is grown to hold the code, while a larger one keeps its size.
    if (rom.size() < 0x10000) rom.resize(std::max<size_t>(rom.size(), code.size()));
    for (size_t i = 0; i < code.size(); i++) rom[i] = code[i];
    // Tables are written over the finished code image, so table_base must lie beyond the code.
    // Bytes past the end of the region are dropped.
    for (const auto& [at, data] : tables)
        for (size_t i = 0; i < data->size() && at + i < rom.size(); i++) rom[at + i] = (*data)[i];
}

// ---------------------------------------------------------------------------
// Pattern, tiles, PROMs

uint8_t scene_tile(uint32_t offset) { return offset == MARKER_OFFSET ? 4 : static_cast<uint8_t>(1 + offset % 3); }
// The colour changes every three cells and shifts by one more every 64. Offset 100 gives (33 + 1)
// % 32 = 2.
uint8_t scene_colour(uint32_t offset) {
    return offset == MARKER_OFFSET ? 1 : static_cast<uint8_t>((offset / 3 + offset / 64) % 32);
}

// Tiles 1 to 3 are solid. Tile 4 has different pens on its top row, left column and shared corner,
// so either flip can be told from the drawn pixels.
uint8_t tile_pen(int tile, int x, int y) {
    if (tile >= 1 && tile <= 3) return static_cast<uint8_t>(tile);
    if (tile == 4) {
        if (x == 0 && y == 0) return 3;
        if (y == 0) return 1;
        if (x == 0) return 2;
    }
    return 0;
}

// Sprite 1 carries the same corner pattern as tile 4, which makes its flips visible, and sprites 2
// and 3 are solid.
uint8_t sprite_pen(int sprite, int x, int y) {
    switch (sprite) {
    case 1:
        if (x == 0 && y == 0) return 3;
        if (y == 0) return 1;
        if (x == 0) return 2;
        return 0;
    case 2: return 2;
    case 3: return 1;
    default: return 0;
    }
}

uint8_t scene_colour_prom(int i) {
    static const uint8_t bytes[32] = {0x00, 0x07, 0x38, 0xC0, 0x3F, 0xC7, 0xF8, 0xFF, 0x01, 0x08, 0x40,
                                      0x09, 0x48, 0x41, 0x92, 0x24, 0x02, 0x10, 0x80, 0x12, 0x90, 0x82,
                                      0x03, 0x18, 0x1B, 0xD8, 0xC3, 0x5A, 0xA5, 0x6C, 0x36, 0x77};
    return bytes[i & 31];
}

// Pen 0 stays 0 and the others fall in 1-15, five apart, so the three pens of a colour always
// differ. Colour 3 pen 2 gives 1 + 8 = 9.
uint8_t scene_lookup(int c, int pen) {
    if (pen == 0) return 0;
    return static_cast<uint8_t>(1 + (c + 5 * (pen - 1)) % 15);
}

// For every colour, pens 1 to 3 differ from those of scene_lookup, so the wrong table shows at
// once. Colour 3 pen 2 gives 10 here rather than 9.
uint8_t scene_lookup_bank1(int c, int pen) {
    if (pen == 0) return 0;
    return static_cast<uint8_t>(1 + (c + 3 * pen) % 15);
}

uint8_t jr_prom_b(int i) { return static_cast<uint8_t>((i * 5 + 3) & 0x0F); }

// Red and green have three weighted bits that add up to 0xFF; blue has two that reach 0xDE. Byte
// 0x07 is full red, 0xFF0000.
uint32_t prom_rgb(uint8_t b) {
    auto bit = [b](int n) { return (b >> n) & 1; };
    uint32_t r = 0x21 * bit(0) + 0x47 * bit(1) + 0x97 * bit(2);
    uint32_t g = 0x21 * bit(3) + 0x47 * bit(4) + 0x97 * bit(5);
    uint32_t bl = 0x47 * bit(6) + 0x97 * bit(7);
    return (r << 16) | (g << 8) | bl;
}

// The colour is split over two PROMs: the first gives red and the lowest green bit, the second the
// rest of green and all of blue. Colour 1 combines 0x07 with 0x08 into 0xFF0097.
uint32_t jr_rgb(int colour) {
    const uint8_t a = scene_colour_prom(colour), b = jr_prom_b(colour);
    auto ab = [a](int n) { return (a >> n) & 1; };
    auto bb = [b](int n) { return (b >> n) & 1; };
    uint32_t r = 0x21 * ab(0) + 0x47 * ab(1) + 0x97 * ab(2);
    uint32_t g = 0x21 * ab(3) + 0x47 * bb(0) + 0x97 * bb(1);
    uint32_t bl = 0x47 * bb(2) + 0x97 * bb(3);
    return (r << 16) | (g << 8) | bl;
}

void write_wave_prom(std::vector<uint8_t>& prom) {
    // One cycle of a square wave: 16 high samples, then 16 low. A shorter PROM gets as many as
    // fit.
    for (int i = 0; i < 32 && i < static_cast<int>(prom.size()); i++) prom[i] = i < 16 ? 0x0F : 0x00;
}

// ---------------------------------------------------------------------------
// Boards

const BoardAddresses& pacman_addresses() {
    // The values are positional, so they must follow the field order of BoardAddresses. The static
    // table lets callers keep the reference.
    static const BoardAddresses a{0x4000, 0x4400, 0x400,  0x4FF0, 0x5060, 0x5040, 0x5000, 0x5001, 0x5003,
                                  0x4C00, 0x4F00, {0x5000, 0x5040, 0x5080}, 0x50C0};
    return a;
}
const BoardAddresses& pengo_addresses() {
    static const BoardAddresses a{0x8000, 0x8400, 0x400,  0x8FF0, 0x9020, 0x9000, 0x9040, 0x9041, 0x9043,
                                  0x8800, 0x8F00, {0x90C0, 0x9080, 0x9040, 0x9000}, 0};
    return a;
}
const BoardAddresses& jrpacman_addresses() {
    static const BoardAddresses a{0x4000, 0,      0x800,  0x4FF0, 0x5060, 0x5040, 0x5000, 0x5001, 0x5003,
                                  0x4800, 0x4F00, {0x5000, 0x5040, 0x5080}, 0};
    return a;
}

SynthProgram pacman_program(const SceneOptions& o) {
    const BoardAddresses& a = pacman_addresses();
    SynthProgram p = common_program(a, o);
    std::vector<uint8_t> v(0x400), c(0x400);
    for (uint32_t i = 0; i < 0x400; i++) v[i] = scene_tile(i), c[i] = scene_colour(i);
    p.blocks.push_back({a.video, v});
    p.blocks.push_back({a.colour, c});
    add_sound(p, a, o);
    return p;
}

// Reuses the Pac-Man tile and colour patterns, loaded at Pengo's addresses. The rest of that
// program is discarded, since its pokes target the other memory map.
SynthProgram pengo_program(const SceneOptions& o) {
    SynthProgram p = pacman_program(o);
    const BoardAddresses& a = pengo_addresses();
    SynthProgram q = common_program(a, o);
    q.blocks.push_back({a.video, p.blocks[2].second});
    q.blocks.push_back({a.colour, p.blocks[3].second});
    q.pokes.push_back({0x9047, static_cast<uint8_t>(o.gfx_bank ? 1 : 0)});
    add_sound(q, a, o);
    return q;
}

uint8_t jr_video_byte(uint32_t o) {
    const uint32_t row = o / 32, col = o % 32;
    // Seven is odd, so the 32 columns of this row get 32 different values, from 3 in column 0 to
    // 31 in column 4.
    if (row == 0) return static_cast<uint8_t>((col * 7 + 3) % 32);
    if (row == 1) return 0;
    if (o == JR_MARKER_OFFSET) return 4;
    // A blank patch of six cells among the solid tiles, where pen 0 leaves room to see what lies
    // behind or in front.
    if (row == 10 && col >= 10 && col < 16) return 0;
    // Rows 60 to 63, offsets 0x780 to 0x7FF, hold colour values instead of tile codes.
    if (row >= 60) return scene_colour(o);
    return static_cast<uint8_t>(1 + o % 3);
}

SynthProgram jrpacman_program(const SceneOptions& o) {
    const BoardAddresses& a = jrpacman_addresses();
    SynthProgram p = common_program(a, o);
    std::vector<uint8_t> v(0x800);
    for (uint32_t i = 0; i < 0x800; i++) v[i] = jr_video_byte(i);
    p.pokes.push_back({0x5070, o.palette_bank});
    p.pokes.push_back({0x5071, o.colortable_bank});
    p.pokes.push_back({0x5073, o.bg_priority});
    p.pokes.push_back({0x5074, o.char_bank});
    p.pokes.push_back({0x5075, o.sprite_bank});
    p.pokes.push_back({0x5080, o.scroll});
    p.blocks.push_back({a.video, v});
    add_sound(p, a, o);
    return p;
}

RegionImages pacman_images(const SceneOptions& o) {
    RegionImages r;
    r[MEMREGION_CPU1].assign(0x10000, 0);
    build_synth_program(pacman_program(o), r[MEMREGION_CPU1]);
    // Applied after the program is built, so a scene can replace any byte of it.
    for (auto [at, v] : o.rom_bytes) r[MEMREGION_CPU1][at] = v;
    r[MEMREGION_GFX1].assign(0x1000, 0);
    fill_chars(r[MEMREGION_GFX1], 0, 5, 0);
    r[MEMREGION_GFX2].assign(0x1000, 0);
    fill_sprites(r[MEMREGION_GFX2], 0, 4);
    auto& prom = r[MEMREGION_PROMS];
    prom.assign(0x120, 0);
    fill_proms(prom, 32);
    // The lookup table follows the 32 colours, four bytes to a colour code. Colour 3 pen 2 is at
    // 0x2E and holds 9.
    for (int c = 0; c < 32; c++)
        for (int p = 0; p < 4; p++) prom[0x20 + 4 * c + p] = scene_lookup(c, p);
    r[MEMREGION_SOUND1].assign(0x200, 0);
    write_wave_prom(r[MEMREGION_SOUND1]);
    return r;
}

RegionImages pengo_images(const SceneOptions& o) {
    RegionImages r;
    r[MEMREGION_CPU1].assign(0x20000, 0);
    build_synth_program(pengo_program(o), r[MEMREGION_CPU1]);
    r[MEMREGION_GFX1].assign(0x2000, 0);
    fill_chars(r[MEMREGION_GFX1], 0, 5, 0);
    // Each graphics region holds characters in its first 0x1000 bytes and sprites in the second.
    fill_sprites(r[MEMREGION_GFX1], 0x1000, 4);
    r[MEMREGION_GFX2].assign(0x2000, 0);
    // The shift of 1 gives the second bank other solid pens than the first, so a test can tell
    // which bank is shown. The sprites are the same in both.
    fill_chars(r[MEMREGION_GFX2], 0, 5, 1);
    fill_sprites(r[MEMREGION_GFX2], 0x1000, 4);
    auto& prom = r[MEMREGION_PROMS];
    prom.assign(0x420, 0);
    fill_proms(prom, 32);
    for (int c = 0; c < 32; c++)
        for (int p = 0; p < 4; p++) {
            prom[0x20 + 4 * c + p] = scene_lookup(c, p);
            // The second lookup table lies 0x100 after the first: colour 3 pen 2 is at 0x12E and
            // holds 10.
            prom[0x20 + 0x100 + 4 * c + p] = scene_lookup_bank1(c, p);
        }
    r[MEMREGION_SOUND1].assign(0x200, 0);
    write_wave_prom(r[MEMREGION_SOUND1]);
    return r;
}

RegionImages jrpacman_images(const SceneOptions& o) {
    RegionImages r;
    r[MEMREGION_CPU1].assign(0x10000, 0);
    build_synth_program(jrpacman_program(o), r[MEMREGION_CPU1]);
    for (auto [at, v] : o.rom_bytes) r[MEMREGION_CPU1][at] = v;
    r[MEMREGION_GFX1].assign(0x2000, 0);
    fill_chars(r[MEMREGION_GFX1], 0, 5, 0);
    fill_chars(r[MEMREGION_GFX1], 0x1000, 5, 1);  // characters 256-260: the bank-1 set
    r[MEMREGION_GFX2].assign(0x2000, 0);
    fill_sprites(r[MEMREGION_GFX2], 0, 4);
    auto& prom = r[MEMREGION_PROMS];
    prom.assign(0x140, 0);
    fill_proms(prom, 32);
    // The second colour PROM takes 0x20-0x3F, so the lookup table starts at 0x40 here. Its 64
    // codes of four pens run exactly to the end at 0x140.
    for (int i = 0; i < 32; i++) prom[0x20 + i] = jr_prom_b(i);
    for (int c = 0; c < 64; c++)
        for (int p = 0; p < 4; p++) prom[0x40 + 4 * c + p] = scene_lookup(c, p);
    r[MEMREGION_SOUND1].assign(0x100, 0);
    write_wave_prom(r[MEMREGION_SOUND1]);
    return r;
}

}  // namespace vt
