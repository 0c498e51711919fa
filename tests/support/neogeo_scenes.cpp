/*
 * Builds the ROM regions of a Neo-Geo test machine from a scene description, and reads back its
 * RAM and colours. regions() assembles the 68000 program, system ROM, Z80 sound program and
 * graphics as the CPUs or the screen see them, lets the scene's hooks change the programs, and
 * only then converts each to its load form. That order matters, because hooks work on big-endian
 * bytes and the system ROM's CRC is forced on the final ones. busy_scene fills a scene with
 * sprites, fix text and sound for benchmarks.
 */
#include "neogeo_scenes.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "boardlogic/neogeo.h"
#include "core/driver.h"
#include "core/romload.h"
#include "m68000_emitter.h"
#include "video/gfxdecode.h"
#include "z80_board_scene.h"
#include "z80_emitter.h"

namespace vt::neogeo {

namespace {

// Selects a YM2610 register, then writes its value, through the port pair 4/5 or 6/7. It
// overwrites A, which is why the interrupt handler saves AF first.
void ym(Z80Emitter& z, bool port_b, uint8_t reg, uint8_t value) {
    z.ld_a_n(reg);
    z.out_n_a(port_b ? 0x06 : 0x04);
    z.ld_a_n(value);
    z.out_n_a(port_b ? 0x07 : 0x05);
}

std::vector<uint8_t> sound_program(const SoundScene& s) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0xFFF0);
    z.im(1);
    z.jp("start");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.ld_hl_nn(Z80_IRQS);
    z.byte(0x34);  // INC (HL)
    ym(z, false, 0x27, 0x15);  // reset timer A's flag, keep it running with its interrupt
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.ld_hl_nn(Z80_NMIS);
    z.byte(0x34);
    z.byte(0xDB), z.byte(0x00);  // IN A,(0x00): the command
    z.ld_mem_a(Z80_COMMAND);
    z.ld_a_n(Z80_REPLY);
    z.out_n_a(0x0C);
    z.pop_hl();
    z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("start");
    if (s.fm_tone) {
        // Registers for channel index 1 are spaced 4 apart per slot. Only the last slot gets full
        // level (0x00), the others are silenced with 0x7F, so a single operator is heard. The high
        // frequency byte 0xA5 goes before 0xA1, because the chip takes the pair when the low byte
        // is written. 1038 splits into 0x24 (block 4, high bits 4) and 0x0E.
        for (int slot = 0; slot < 4; slot++) {
            const uint8_t off = uint8_t(1 + 4 * slot);
            ym(z, false, uint8_t(0x30 + off), 0x01);
            ym(z, false, uint8_t(0x40 + off), slot == 3 ? 0x00 : 0x7F);
            ym(z, false, uint8_t(0x50 + off), 0x1F);
            ym(z, false, uint8_t(0x80 + off), 0x0F);
        }
        ym(z, false, 0xB1, 0x07);
        ym(z, false, 0xB5, 0xC0);
        ym(z, false, 0xA5, uint8_t((4 << 3) | (1038 >> 8)));
        ym(z, false, 0xA1, uint8_t(1038 & 0xFF));
        ym(z, false, 0x28, 0xF1);
    }
    if (s.adpcm_a) {
        ym(z, true, 0x12, 0x00);
        ym(z, true, 0x1A, 0x00);
        ym(z, true, 0x22, 0x00);
        ym(z, true, 0x2A, 0x00);
        ym(z, true, 0x01, 0x3F);
        ym(z, true, 0x0A, 0xDF);
        // Key-on for channel 2 comes last, once its addresses and levels are set. Start and end
        // are both block 0, and the end block is included, so 256 bytes play.
        ym(z, true, 0x00, 0x04);
    }
    if (s.timer_irq) {
        ym(z, false, 0x24, 0x00);
        ym(z, false, 0x25, 0x00);
        ym(z, false, 0x27, 0x15);
    }
    // The jump leaves before EI, so code at jump_to starts with maskable interrupts still off and
    // has to enable them itself.
    if (s.jump_to) {
        z.byte(0xC3);  // JP nn
        z.word(s.jump_to);
    }
    z.ei();
    z.label("idle");
    z.halt();
    z.jp("idle");
    std::vector<uint8_t> image = z.image();
    image.resize(0x40000, 0);
    // The patch runs after the padding, so it can write at offsets over the full 256 KB.
    if (s.patch) s.patch(image);
    return image;
}

// The stand-in system ROM (the CPU's view): from its own vectors it selects
// the cartridge's vectors and fix ROM, then takes the cartridge's stack
// pointer and reset PC as a reset would.
std::vector<uint8_t> stand_in_bios(size_t size) {
    using E = M68kEmitter;
    return bios_program(size, [](E& e) {
        // The vector switch has to come before the loads from 0 and 4, which would otherwise read
        // the system ROM's own stack pointer and entry. This code runs at 0xC00402, so the switch
        // doesn't pull it away from under the CPU.
        e.move(E::B, E::imm(0), E::absl(0x3A0013));
        e.move(E::B, E::imm(0), E::absl(0x3A001B));
        e.movea(E::L, E::absw(0), 7);
        e.movea(E::L, E::absw(4), 0);
        e.jmp(E::ind(0));
    });
}

bool word_loaded(const GameEntry* game) {
    for (const RomModule* r = game->rom; r && (r->name || r->length || r->crc || r->offset); r++) {
        // A nameless entry with the region number in its crc field opens a region; the first file
        // after it decides for the whole program.
        if (!r->name && r->crc == MEMREGION_CPU1) {
            const RomModule* f = r + 1;
            return f->name && (f->length & LOADFLAG_WORD);
        }
    }
    return false;
}

}  // namespace

std::vector<uint8_t> bios_program(size_t size, const std::function<void(M68kEmitter&)>& body, uint32_t level1) {
    M68kEmitter e(0);
    e.long_word(0x10F300);
    e.long_word(BIOS_ENTRY);
    if (level1) {
        // Vector 25 is the level-1 autovector, at byte 0x64.
        e.org(4 * 25);
        e.long_word(level1);
    }
    e.org(BIOS_ENTRY & 0xFFFF);
    body(e);
    std::vector<uint8_t> image = e.image();
    image.resize(size, 0);
    return image;
}

void force_crc32(std::vector<uint8_t>& bytes, uint32_t crc) {
    // An image too short to hold the four chosen bytes is left unchanged.
    if (bytes.size() < 4) return;
    constexpr uint32_t POLY = 0xEDB88320;
    const size_t n = bytes.size() - 4;
    // The register after the rest, and the one that must follow the last
    // four bytes; the shift register's 32 steps are run backwards.
    const uint32_t before = ~uint32_t(crc32(0, bytes.data(), uInt(n)));
    uint32_t r = ~crc;
    // A forward step shifts right and XORs POLY when a 1 drops out. POLY has its top bit set and
    // the shift brings in a 0, so a set top bit shows that the XOR happened; undoing it restores
    // the 1 at the bottom.
    for (int i = 0; i < 32; i++) r = (r & 0x80000000u) ? ((r ^ POLY) << 1) | 1 : r << 1;
    // The CRC XORs incoming bytes into the register, low byte first, so the difference between the
    // two registers is the four bytes themselves.
    const uint32_t last = r ^ before;
    for (int i = 0; i < 4; i++) bytes[n + size_t(i)] = uint8_t(last >> (8 * i));
}

uint32_t listed_crc(const GameEntry* game, uint32_t region) {
    for (const RomModule* r = game->rom; r && (r->name || r->length || r->crc || r->offset); r++) {
        // The mask drops flag bits kept beside the region number in the marker.
        if (!r->name && r->length == 0 && (r->crc & MEMREGION_CODE_MASK) == region)
            return r[1].name ? r[1].crc : 0;
    }
    return 0;
}

std::vector<uint8_t> sprite_tile_bytes(const std::function<uint8_t(int x, int y)>& pen) {
    std::vector<uint8_t> t(128, 0);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            const uint8_t p = pen(x, y);
            // The left half of the tile sits in the second 64 bytes, four bytes a row, with the
            // leftmost pixel in bit 0. The bytes of a row hold planes 0, 2, 1, 3: pen 5 at (0, 0)
            // sets bit 0 of bytes 64 and 65.
            uint8_t* b = t.data() + (x < 8 ? 64 : 0) + 4 * y;
            const int bit = x & 7;
            b[0] |= uint8_t((p & 1) << bit);
            b[2] |= uint8_t(((p >> 1) & 1) << bit);
            b[1] |= uint8_t(((p >> 2) & 1) << bit);
            b[3] |= uint8_t(((p >> 3) & 1) << bit);
        }
    return t;
}

void unshuffle(std::vector<uint8_t>& bytes) {
    // The interleave puts byte i at 2i and byte n/2 + i at 2i + 1; undo it
    // twice.
    const size_t n = bytes.size();
    std::vector<uint8_t> out(n);
    // Eight bytes 0 to 7 become 0 2 4 6 1 3 5 7 after one pass and 0 4 1 5 2 6 3 7 after two. The
    // size has to be even.
    for (int pass = 0; pass < 2; pass++) {
        for (size_t i = 0; i < n / 2; i++) {
            out[i] = bytes[2 * i];
            out[n / 2 + i] = bytes[2 * i + 1];
        }
        bytes.swap(out);
    }
}

RegionImages regions(const GameEntry* game, const Scene& s) {
    RegionImages r = blank_regions(game);
    std::vector<uint8_t>& program = r[MEMREGION_CPU1];
    program = build_m68k_scene(s.main, program.size());
    if (s.patch_program) s.patch_program(program);
    if (word_loaded(game)) m68k_to_host_words(program);

    std::vector<uint8_t>& bios = r[MEMREGION_USER1];
    bios = stand_in_bios(bios.size());
    if (s.bios_program) s.bios_program(bios);
    // Set after the bios_program hook, so a replaced system ROM still carries the word.
    if (s.standard_bios && bios.size() >= 0x11B02) {
        bios[0x11B00] = 0x4E;
        bios[0x11B01] = 0xBA;
    }
    m68k_to_host_words(bios);  // loaded as words without the swap
    // This must stay the last change to the region, since a later one would alter the CRC. It
    // overwrites the final four bytes, so a system ROM program can't keep anything there.
    if (s.listed_bios) force_crc32(bios, listed_crc(game, MEMREGION_USER1));
    r[MEMREGION_CPU2] = sound_program(s.sound);
    if (r.count(MEMREGION_SOUND1)) {
        // A loud ADPCM-A burst in the first 256 bytes.
        std::vector<uint8_t>& samples = r[MEMREGION_SOUND1];
        for (size_t i = 0; i < 256 && i < samples.size(); i++) samples[i] = i < 32 ? 0x77 : 0x17;
    }

    std::vector<uint8_t>& sprites = r[MEMREGION_GFX2];
    if (s.sprite) {
        for (uint32_t t = 0; t < s.sprite_tiles && (t + 1) * 128 <= sprites.size(); t++) {
            const std::vector<uint8_t> bytes = sprite_tile_bytes([&](int x, int y) { return s.sprite(t, x, y); });
            std::memcpy(sprites.data() + t * 128, bytes.data(), 128);
        }
    }
    if (game->driver_init == neogeo_init_shuffled_sprites) {
        unshuffle(sprites);
    } else {
        // Alternate-byte pairs: the image holds each pair exchanged (the
        // tiles past the scene's are all zero).
        const size_t used = std::min(sprites.size(), size_t(s.sprite ? s.sprite_tiles : 0) * 128);
        for (size_t i = 0; i + 1 < used; i += 2) std::swap(sprites[i], sprites[i + 1]);
    }
    if (s.fix) encode_gfx_set(r, game, 0, [&](int c, int x, int y) { return s.fix(c, x, y); });
    if (s.board_fix) encode_gfx_set(r, game, 1, [&](int c, int x, int y) { return s.board_fix(c, x, y); });
    return r;
}

Scene busy_scene(bool raster) {
    Scene s = scene();
    s.sound.fm_tone = true;
    s.sprite_tiles = 64;
    s.sprite = [](uint32_t tile, int x, int y) { return uint8_t((tile + (x ^ y)) & 15); };
    s.fix = [](int tile, int x, int y) {
        return uint8_t(tile >= 0x20 && tile < 0x60 && ((x + y + tile) & 3) ? 15 : 0);
    };
    std::vector<uint16_t> pens(256);
    // Values past 0xFFFF wrap, from pen 226 on (0x0102).
    for (size_t i = 0; i < pens.size(); i++) pens[i] = uint16_t(i * 0x0111 + 0x1000);
    auto& st = s.main.steps;
    st.push_back(m68k_block_w(0x400000, pens));
    st.push_back(m68k_write_w(0x400000 + 2 * 4095, 0x0004));
    for (int n = 1; n <= 24; n++) {
        std::vector<uint16_t> tiles;
        for (int j = 0; j < 14; j++) {
            // Tile numbers wrap at 64 to stay within sprite_tiles, and palettes 0-7 stay within
            // the 256 pens loaded above. Every third strip is shrunk.
            tiles.push_back(uint16_t((n + j) % 64));
            tiles.push_back(uint16_t(((n % 8) << 8) | (j & 3)));
        }
        st.push_back(m68k_block_w(0x600000 + 2 * 64 * uint32_t(n), tiles));
        st.push_back(m68k_write_w(0x600000 + 2 * (0x8000 + uint32_t(n)), n % 3 ? 0x0FFF : 0x0ABF));
        st.push_back(m68k_write_w(0x600000 + 2 * (0x8200 + uint32_t(n)), uint16_t((512 - 20) << 7 | 14)));
        // Strips start 13 pixels apart, from 3 to 302, so full-width ones overlap their neighbour
        // by 3 pixels.
        st.push_back(m68k_write_w(0x600000 + 2 * (0x8400 + uint32_t(n)), uint16_t((13 * n - 10) << 7)));
    }
    // Fix text on rows 2-5 and 26-29 (the map runs down the columns).
    std::vector<uint16_t> fix(0x500);
    for (size_t i = 0; i < fix.size(); i++) {
        const size_t row = i % 32;
        // The tile range 0x20-0x5F matches the one s.fix paints. Entry 34 is row 2 of column 1:
        // palette 6, tile 0x42, so 0x6042.
        if ((row >= 2 && row <= 5) || (row >= 26 && row <= 29)) fix[i] = uint16_t(((i % 7) << 12) | (0x20 + i % 0x40));
    }
    st.push_back(m68k_block_w(0x600000 + 2 * 0x7000, fix));
    if (raster) {
        st.push_back(m68k_write_w(0x3C0006, 0x0010));
        st.push_back(m68k_write_w(0x3C0008, 0));
        st.push_back(m68k_write_w(0x3C000A, 0x2E80));  // first IRQ2 at line 32
        st.push_back(m68k_write_w(0x3C000A, 0x1680));  // then every 16 lines
    }
    return s;
}

uint16_t work_ram_word(uint32_t address) {
    uint16_t w;
    // The mask drops bit 0 and wraps the address within 64 KB.
    std::memcpy(&w, neogeo_work_ram + ((address - 0x100000) & 0xFFFE), 2);
    return w;
}

uint8_t z80_ram_byte(uint16_t address) {
    return address >= NEOGEO_SOUND_RAM_START ? neogeo_sound_ram[address - NEOGEO_SOUND_RAM_START] : 0;
}

uint32_t palette_rgb(uint16_t v) {
    // Each gun's four bits gain a shared low bit from bits 12-14, and bit 15 is ignored. 0x4F00
    // gives red 31, which widens to 0xFF; 0x0F00 gives 30, or 0xF7.
    const int r5 = ((v >> 7) & 0x1E) | ((v >> 14) & 1);
    const int g5 = ((v >> 3) & 0x1E) | ((v >> 13) & 1);
    const int b5 = ((v << 1) & 0x1E) | ((v >> 12) & 1);
    auto c8 = [](int c) { return uint32_t((c << 3) | (c >> 2)); };
    return c8(r5) << 16 | c8(g5) << 8 | c8(b5);
}

}  // namespace vt::neogeo
