#include "galaxian_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"
#include "z80_scene.h"

namespace vt {

const GalaxianMap galaxian_map = {0x4000, 0x5000, 0x5800, 0x5840, 0x5860, 0x6000, 0x6800, 0x7000, 0x7800, 0x7001,
                                  0x7004, 0x7006, 0x7007, 0x7800, 0x6806, 0x6004, 0x6800, 0x6803, 0x6805, 0x2000};
const GalaxianMap mooncrst_map = {0x8000, 0x9000, 0x9800, 0x9840, 0x9860, 0xA000, 0xA800, 0xB000, 0xB800, 0xB000,
                                  0xB004, 0xB006, 0xB007, 0xB800, 0xA806, 0xA004, 0xA800, 0xA803, 0xA805, 0x2000};
const GalaxianMap kingball_map = {0x8000, 0x9000, 0x9800, 0x9840, 0x9860, 0xA000, 0xA800, 0xB000, 0xB800, 0xB001,
                                  0, 0xB006, 0xB007, 0xB800, 0xA806, 0xA004, 0xA800, 0xA803, 0xA805, 0x2000};
const GalaxianMap zigzag_map = {0x4000, 0x5000, 0x5800, 0x5840, 0, 0x6000, 0x6800, 0x7000, 0x7800, 0x7001,
                                0, 0x7006, 0x7007, 0, 0, 0, 0, 0, 0, 0x1000};
const GalaxianMap scramblb_map = {0x4000, 0x4800, 0x5000, 0x5040, 0x5060, 0x6000, 0x6800, 0x7000, 0x7800, 0x7001,
                                  0x7004, 0x7006, 0x7007, 0x7800, 0x6806, 0x6004, 0x6800, 0x6803, 0x6805, 0x2000};
const GalaxianMap jumpbug_map = {0x4000, 0x4800, 0x5000, 0x5040, 0x5060, 0x6000, 0x6800, 0x7000, 0, 0x7001,
                                 0x7004, 0x7006, 0x7007, 0, 0, 0, 0, 0, 0, 0x2000};
const GalaxianMap checkmaj_map = {0x4000, 0x5000, 0x5800, 0x5840, 0x5860, 0x6000, 0x6800, 0x7000, 0x7800, 0x7001,
                                  0, 0x7006, 0x7007, 0, 0, 0, 0, 0, 0, 0x2000};

uint8_t galaxian_scene_tile(int col, int row) {
    (void)col;
    return static_cast<uint8_t>(0x41 + row % 3);
}
uint8_t galaxian_scene_scroll(int col) { return static_cast<uint8_t>(3 * col + 1); }
uint8_t galaxian_scene_colour(int col) { return static_cast<uint8_t>(col % 8); }

uint8_t galaxian_char_pen(int code, int x, int y) {
    switch (code) {
        case 0x41: case 0x42: case 0x43: return static_cast<uint8_t>(code - 0x40);
        case 0x44:
            if (x == 0 && y == 0) return 3;
            if (y == 0) return 1;
            if (x == 0) return 2;
            return 0;
        case 0x141: return 3;
        case 0x181: return 2;
        default: return 0;
    }
}

uint8_t galaxian_sprite_pen(int code, int x, int y) {
    switch (code) {
        case 1:
            if (x == 0 && y == 0) return 3;
            if (y == 0) return 1;
            if (x == 0) return 2;
            return 0;
        case 2: return 2;
        case 3: return 1;
        case 65: return 3;
        default: return 0;
    }
}

uint8_t galaxian_prom(int i) {
    static const uint8_t bytes[32] = {0x00, 0x07, 0x38, 0xC0, 0x00, 0x3F, 0xC7, 0xF8, 0x00, 0x01, 0x08,
                                      0x40, 0x00, 0x09, 0x48, 0x41, 0x00, 0x92, 0x24, 0x02, 0x00, 0x10,
                                      0x80, 0x12, 0x00, 0x90, 0x82, 0x03, 0x00, 0x18, 0x1B, 0xD8};
    return bytes[i & 31];
}

uint32_t galaxian_prom_rgb(uint8_t b) {
    auto bit = [b](int n) { return static_cast<uint32_t>((b >> n) & 1); };
    const uint32_t r = 0x21 * bit(0) + 0x47 * bit(1) + 0x97 * bit(2);
    const uint32_t g = 0x21 * bit(3) + 0x47 * bit(4) + 0x97 * bit(5);
    const uint32_t bl = 0x4F * bit(6) + 0xA8 * bit(7);
    return r << 16 | g << 8 | bl;
}

uint32_t galaxian_code_rgb(int code, int pen) {
    return galaxian_prom_rgb(galaxian_prom(pen == 0 ? 0 : 4 * (code & 7) + pen));
}

uint32_t galaxian_scene_rgb(int x, int y, bool flip_x, bool flip_y) {
    const int col = flip_x ? 31 - x / 8 : x / 8;
    const int s = galaxian_scene_scroll(col);
    const int ty = flip_y ? (y - s) & 255 : (y + s) & 255;
    const int row = flip_y ? 31 - ty / 8 : ty / 8;
    return galaxian_code_rgb(galaxian_scene_colour(col), galaxian_scene_tile(col, row) - 0x40);
}

uint32_t galaxian_star_rgb(int j) {
    static const uint32_t levels[4] = {0x00, 0x88, 0xCC, 0xFF};
    return levels[j & 3] << 16 | levels[(j >> 2) & 3] << 8 | levels[(j >> 4) & 3];
}

std::vector<uint16_t> galaxian_reads(const GalaxianScene& s) {
    std::vector<uint16_t> r = {s.map->in0, s.map->in1, s.map->in2};
    r.insert(r.end(), s.reads.begin(), s.reads.end());
    return r;
}

GalaxianRam galaxian_ram(const GalaxianScene& s) {
    const uint16_t base = static_cast<uint16_t>(s.map->ram + 0x100);
    return {base, static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 4), galaxian_reads(s).size()};
}

void build_galaxian_program(const GalaxianScene& s, std::vector<uint8_t>& rom) {
    const GalaxianMap& m = *s.map;
    const GalaxianRam ram = galaxian_ram(s);
    const std::vector<uint16_t> reads = galaxian_reads(s);
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(static_cast<uint16_t>(m.ram + 0x400));
    z.jp("main");

    // IRQ (mode 1) and NMI entries count into separate words.
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(ram.irq_count);
    z.inc_hl();
    z.ld_mem_hl(ram.irq_count);
    z.call("copies");
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(ram.nmi_count);
    z.inc_hl();
    z.ld_mem_hl(ram.nmi_count);
    z.call("copies");
    z.pop_hl();
    z.pop_af();
    z.byte(0xED), z.byte(0x45);  // RETN

    z.org(0x80);
    z.label("copies");
    for (size_t i = 0; i < reads.size(); i++) {
        z.ld_a_mem(reads[i]);
        z.ld_mem_a(ram.copy(i));
        z.ld_hl_nn(ram.sticky(i));
        z.byte(0xB6);  // OR (HL): the inputs read 1 when pressed
        z.ld_ihl_a();
    }
    if (m.watchdog) z.ld_a_mem(m.watchdog);
    z.ret();

    z.org(0x200);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(ram.nmi_count);
    z.ld_mem_hl(ram.irq_count);
    z.ld_a_n(0);
    for (size_t i = 0; i < reads.size(); i++) z.ld_mem_a(ram.sticky(i));

    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> blocks;
    std::vector<uint8_t> video = s.video;
    if (video.empty()) {
        video.resize(0x400);
        for (int o = 0; o < 0x400; o++) video[static_cast<size_t>(o)] = galaxian_scene_tile(o & 31, o >> 5);
    }
    blocks.push_back({m.video, video});
    std::vector<uint8_t> attributes = s.attributes;
    if (attributes.empty()) {
        attributes.resize(64);
        for (int c = 0; c < 32; c++) {
            attributes[static_cast<size_t>(2 * c)] = galaxian_scene_scroll(c);
            attributes[static_cast<size_t>(2 * c + 1)] = galaxian_scene_colour(c);
        }
    }
    blocks.push_back({m.attributes, attributes});
    std::vector<uint8_t> sprites(m.bullets ? 32 : 64, 0);
    for (size_t i = 0; i < s.sprites.size() && 4 * i + 3 < sprites.size(); i++) {
        sprites[4 * i] = s.sprites[i].y;
        sprites[4 * i + 1] = s.sprites[i].code;
        sprites[4 * i + 2] = s.sprites[i].colour;
        sprites[4 * i + 3] = s.sprites[i].x;
    }
    blocks.push_back({m.sprites, sprites});
    if (m.bullets) {
        std::vector<uint8_t> bullets(32, 0);
        for (size_t i = 0; i < s.bullets.size() && i < 8; i++) {
            bullets[4 * i + 1] = s.bullets[i].first;
            bullets[4 * i + 3] = s.bullets[i].second;
        }
        blocks.push_back({m.bullets, bullets});
    }

    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    pokes.reserve(6 + s.pokes.size());
    if (m.flip_x) pokes.push_back({m.flip_x, s.flip_x ? 1 : 0});
    if (m.flip_y) pokes.push_back({m.flip_y, s.flip_y ? 1 : 0});
    if (m.stars) pokes.push_back({m.stars, s.stars ? 1 : 0});
    if (m.tone_volume) {
        pokes.push_back({m.tone_volume, static_cast<uint8_t>(s.tone_volume & 1)});
        pokes.push_back({static_cast<uint16_t>(m.tone_volume + 1), static_cast<uint8_t>((s.tone_volume >> 1) & 1)});
    }
    if (m.pitch) pokes.push_back({m.pitch, s.pitch});
    pokes.insert(pokes.end(), s.pokes.begin(), s.pokes.end());
    const SceneTables tables = emit_scene_writes(z, m.table_base, blocks, pokes, s.port_writes);
    z.ld_a_n(1);
    z.ld_mem_a(m.irq_enable);
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");

    const auto& code = z.image();
    if (rom.size() < 0x10000) rom.resize(0x10000);
    for (size_t i = 0; i < code.size(); i++) rom[i] = code[i];
    place_scene_tables(tables, rom);
    for (const auto& [at, value] : s.rom_bytes) rom[at] = value;
}

namespace {

uint8_t bullet_pen(int, int, int) { return 1; }

}  // namespace

RegionImages galaxian_images(const GameEntry* game, const GalaxianScene& s, const std::vector<uint8_t>& sound) {
    RegionImages images = blank_regions(game);
    build_galaxian_program(s, images[MEMREGION_CPU1]);
    if (images.count(MEMREGION_CPU2))
        for (size_t i = 0; i < sound.size() && i < images[MEMREGION_CPU2].size(); i++) images[MEMREGION_CPU2][i] = sound[i];
    std::vector<uint8_t>& gfx = images[MEMREGION_GFX1];
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(gfx, list[0], galaxian_char_pen);
    encode_graphics_set(gfx, list[1], galaxian_sprite_pen);
    if (list[2].region != -1) encode_graphics_set(gfx, list[2], bullet_pen);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (size_t i = 0; i < prom.size() && i < 32; i++) prom[i] = galaxian_prom(static_cast<int>(i));
    return images;
}

}  // namespace vt
