/*
 * Turns a scene into ROM images: four small CPU programs plus encoded tiles, masks and sprites.
 * The main CPU starts first, maps its RAM, plays back the scene's write list through window 2 and
 * only then releases the sub, sound and MCU programs. Each program leaves a mark in shared RAM,
 * and the sound and MCU programs add counters and input readings there. Graphics go through the
 * game's own decode table, so elements land where the driver looks for them.
 */
#include "namcos1_scenes.h"

#include <cstring>

#include "core/driver.h"
#include "core/romload.h"
#include "m6800_emitter.h"
#include "m6809_emitter.h"
#include "video/gfxdecode.h"

namespace vt {

namespace {

// yd3.p7 is loaded at user region 1 offsets 0 and 0x10000; chip 0x3FF shows
// its last 8 KB, chip 0x3FE the 8 KB before.
constexpr uint32_t MAIN_WINDOW7 = 0x0E000;  // region offset of CPU address 0xE000
// The sub CPU sees this offset at its 0xE000, so its code for 0xF100 belongs at 0xC000 + 0x1100 =
// 0xD100, just below the main CPU's window.
constexpr uint32_t SUB_WINDOW7 = 0x0C000;

// Writes an image whose first byte belongs at region offset `at`.
void copy(std::vector<uint8_t>& region, uint32_t at, const std::vector<uint8_t>& image) {
    // Bytes that would fall past the end of the region are dropped.
    for (size_t i = 0; i < image.size(); i++)
        if (at + i < region.size()) region[at + i] = image[i];
}

// A window's chip number is two bytes, high first, and the windows' registers lie 0x200 apart:
// window 2 uses 0xE400 and 0xE401. Register A is overwritten.
void map_chip(M6809Emitter& e, int window, int chip) {
    e.lda_imm(static_cast<uint8_t>(chip >> 8));
    e.sta_ext(static_cast<uint16_t>(0xE000 + window * 0x200));
    e.lda_imm(static_cast<uint8_t>(chip & 0xFF));
    e.sta_ext(static_cast<uint16_t>(0xE001 + window * 0x200));
}

void put_byte(M6809Emitter& e, uint16_t address, uint8_t value) {
    e.lda_imm(value);
    e.sta_ext(address);
}

std::vector<uint8_t> main_program(const Namcos1Scene& scene) {
    M6809Emitter e(0xE000);
    // The write list: chip high, chip low, CPU address (window 2), value; 0xFF ends it.
    for (const Namcos1Write& w : scene.writes) {
        // Five bytes per entry: chip 0x171, offset 0x1005 becomes 01 71 50 05 and the value. The
        // list and its end byte must fit in the 0x1100 bytes below 0xF100. Chip numbers up to
        // 0x3FF have a high byte of at most 3, so none looks like the end mark.
        e.byte(static_cast<uint8_t>(w.chip >> 8));
        e.byte(static_cast<uint8_t>(w.chip & 0xFF));
        e.word(static_cast<uint16_t>(0x4000 + (w.offset & 0x1FFF)));
        e.byte(w.value);
    }
    e.byte(0xFF);
    e.org(0xF100);
    e.label("start");
    e.orcc(0x50);
    // Window 0 must hold RAM before the stack pointer is set to 0x1F00 inside it.
    map_chip(e, 0, 0x180);
    e.lds_imm(0x1F00);
    map_chip(e, 1, 0x17F);
    // Set before the release below, because the sub CPU fetches its reset vector through this
    // window.
    put_byte(e, 0xFC00, 0xFE);  // the sub CPU's reset window: chip 0x3FE
    put_byte(e, 0x0000, 0xA1);
    put_byte(e, static_cast<uint16_t>(0x3000 + S1_MAIN_MARK), 0xA2);
    e.ldx_imm(0xE000);
    e.label("next");
    e.indexed(0xA6, M6809Indexed::inc1(M6809Index::X));  // LDA ,X+
    e.immediate8(0x81, 0xFF);                           // CMPA #$FF
    e.beq("done");
    // The chip is mapped before the value is stored, and again for each entry, so the list may
    // switch chips freely and is applied in order.
    e.sta_ext(0xE400);
    e.indexed(0xA6, M6809Indexed::inc1(M6809Index::X));
    e.sta_ext(0xE401);
    e.indexed(0x10AE, M6809Indexed::inc2(M6809Index::X));  // LDY ,X++
    e.indexed(0xA6, M6809Indexed::inc1(M6809Index::X));
    e.indexed(0xA7, M6809Indexed::zero(M6809Index::Y));     // STA ,Y
    e.bra("next");
    e.label("done");
    // Comes after the whole list, so the other CPUs start with the scene's writes already in
    // place.
    put_byte(e, 0xF000, 0x01);  // release the sub, sound and MCU
    e.label("loop");
    e.inc_ext(0x0001);
    e.bra("loop");
    e.org(0xFFFE);
    e.word(e.address_of("start"));
    return e.image();
}

std::vector<uint8_t> sub_program() {
    M6809Emitter e(0xF100);
    // Interrupts stay masked and nothing is called, so this program sets no stack pointer.
    e.orcc(0x50);
    map_chip(e, 0, 0x180);
    map_chip(e, 1, 0x17F);
    // The main program maps the same chip here and uses bytes 0 and 1; this one keeps to 2 and 3.
    put_byte(e, 0x0002, 0xB1);
    put_byte(e, static_cast<uint16_t>(0x3000 + S1_SUB_MARK), 0xB2);
    e.label("loop");
    e.inc_ext(0x0003);
    e.bra("loop");
    e.org(0xFFFE);
    e.word(0xF100);
    return e.image();
}

void ym(M6809Emitter& e, uint8_t reg, uint8_t value) {
    put_byte(e, 0x4000, reg);
    put_byte(e, 0x4001, value);
}

std::vector<uint8_t> sound_program(const Namcos1Scene& scene) {
    M6809Emitter e(0xC000);
    e.orcc(0x50);
    e.lds_imm(0x9F00);
    put_byte(e, static_cast<uint16_t>(0x7000 + S1_SOUND_MARK), 0xC1);
    put_byte(e, 0xC000, scene.sound_bank);
    // Waveform 0: a square wave of 32 4-bit samples.
    for (int i = 0; i < 16; i++) put_byte(e, static_cast<uint16_t>(0x5000 + i), i < 8 ? 0xFF : 0x00);
    put_byte(e, 0x5100, scene.voice_left);
    // The frequency is 20 bits, split high to low: 0x12345 is written as 01, 23, 45.
    put_byte(e, 0x5101, static_cast<uint8_t>((scene.voice_frequency >> 16) & 0x0F));
    put_byte(e, 0x5102, static_cast<uint8_t>(scene.voice_frequency >> 8));
    put_byte(e, 0x5103, static_cast<uint8_t>(scene.voice_frequency));
    put_byte(e, 0x5104, scene.voice_right);
    // Registers 0x10 and 0x11 form a 10-bit value, 0xC0 * 4 + 0 = 768, so the timer overflows
    // after 1024 - 768 = 256 steps.
    ym(e, 0x10, 0xC0);  // timer A
    ym(e, 0x11, 0x00);
    ym(e, 0x14, 0x15);  // load A, its IRQ on, flag reset
    // Only the F bit is cleared; IRQ stays masked. The stack and the timer are set up by now.
    e.andcc(0xBF);      // FIRQ on
    // The loop's code is the same in both cases; only its address changes.
    const uint16_t loop = scene.wait_loop ? 0xD000 : 0xD200;
    e.extended(0x7E, loop);
    // FIRQ: acknowledge timer A, count, wake the loop.
    e.org(0xC800);
    // A FIRQ stacks just the condition codes and the return address, so A, which ym() overwrites,
    // is saved by hand.
    e.pshs(0x02);
    ym(e, 0x14, 0x15);
    e.inc_ext(static_cast<uint16_t>(0x7000 + S1_FIRQS));
    e.inc_ext(0x5200);
    e.puls(0x02);
    e.rti();
    e.org(loop);
    e.label("wait");
    e.lda_ext(0x5200);  // B6 52 00
    e.beq("wait");      // 27 FB
    // Cleared before the wakeup is counted, so a FIRQ that comes during the count still wakes the
    // next pass. FIRQs that arrive before the clear share one wakeup.
    e.clr_ext(0x5200);
    e.inc_ext(static_cast<uint16_t>(0x7000 + S1_WAKEUPS));
    e.bra("wait");
    e.org(0xFFF6);
    e.word(0xC800);
    e.org(0xFFFE);
    e.word(0xC000);
    return e.image();
}

std::vector<uint8_t> mcu_program(const Namcos1Scene& scene) {
    using namespace m68;
    M6800Emitter e(0xF000);
    auto copy_to = [&](uint16_t from, uint32_t shared) {
        e.ext(LDAA, from);
        e.ext(STAA, static_cast<uint16_t>(0xC000 + shared));
    };
    e.imm16(LDS, 0x00FF);
    e.imm(LDAA, 0xD1);
    e.ext(STAA, static_cast<uint16_t>(0xC000 + S1_MCU_MARK));
    // Must read 0xC800 before 0x5A is stored there: the copy shows what the RAM held at start.
    copy_to(0xC800, S1_NV_SEEN);
    e.imm(LDAA, 0x5A);
    e.ext(STAA, 0xC800);
    e.imm(LDAA, 0xA5);
    e.ext(STAA, 0xCFFF);
    // Reading 0x1400 steps the pressure reader, so this read takes the first step and the sequence
    // below starts at the second.
    copy_to(0x1400, S1_PORT0);
    copy_to(0x1401, S1_PORT1);
    copy_to(0x1000, S1_DSW0);
    copy_to(0x1001, S1_DSW1);
    copy_to(0x0002, S1_PORT3);  // port 1 data
    for (int i = 0; i < S1_SEQUENCE_PAIRS; i++) {
        // Pairs are interleaved: even bytes come from 0x1400, odd ones from 0x1401.
        copy_to(0x1400, S1_SEQUENCE + 2 * i);
        copy_to(0x1401, S1_SEQUENCE + 2 * i + 1);
    }
    e.imm(LDAA, 0xFF);
    e.dir(STAA, 0x01);  // port 2 all outputs
    e.imm(LDAA, scene.dac_gain);
    e.dir(STAA, 0x03);
    e.imm(LDAA, scene.dac_sample);
    e.ext(STAA, 0xD000);
    // Then keep reading: five reads of 0x1400 (one full pressure-reader
    // cycle) and one of 0x1401.
    e.label("loop");
    // Five reads per pass keep each S1_LATEST byte on the same step of the cycle; another read of
    // 0x1400 in the loop would make them drift.
    for (int i = 0; i < 5; i++) copy_to(0x1400, S1_LATEST + i);
    copy_to(0x1401, S1_LATEST + 5);
    e.branch(BRA, "loop");
    e.org(0xFFFE);
    e.word(0xF000);
    return e.image();
}

// Bits of a decoded element written back into ROM bytes by the layout.
void encode(std::vector<uint8_t>& rom, const GraphicsDecodeEntry& d, int code, const std::vector<uint8_t>& pens) {
    const GraphicsLayout& l = *d.layout;
    // d.start is in bytes and is scaled to bits to match charincrement. pens needs width * height
    // entries.
    encode_element(rom.data(), static_cast<uint32_t>(d.start) * 8 + static_cast<uint32_t>(code) * l.charincrement,
                   l.width, l.height, l.planes, l.planeoffset, l.xoffset, l.yoffset, pens.data());
}

}  // namespace

void namcos1_set_colour(std::vector<Namcos1Write>& w, int bank, int colour, uint8_t r, uint8_t g, uint8_t b) {
    // The three components lie 0x800 apart in one chip, so colour must stay below 0x800. Bank 1,
    // colour 5 writes chip 0x171 at 0x005, 0x805 and 0x1005.
    const uint16_t chip = static_cast<uint16_t>(0x170 + bank);
    w.push_back({chip, static_cast<uint16_t>(colour), r});
    w.push_back({chip, static_cast<uint16_t>(0x800 + colour), g});
    w.push_back({chip, static_cast<uint16_t>(0x1000 + colour), b});
}

RegionImages namcos1_images(const GameEntry* game, const Namcos1Scene& scene) {
    RegionImages images = blank_regions(game);
    std::vector<uint8_t>& user1 = images[MEMREGION_USER1];
    copy(user1, MAIN_WINDOW7, main_program(scene));
    copy(user1, SUB_WINDOW7 + 0x1100, sub_program());
    copy(images[MEMREGION_CPU3], 0xC000, sound_program(scene));
    copy(images[MEMREGION_CPU4], 0xF000, mcu_program(scene));

    // Entry 0 of the table describes the masks, 1 the tiles and 2 the sprites.
    const GraphicsDecodeEntry* decode = game->drv->gfxdecodeinfo;
    for (const auto& [code, pens] : scene.tiles) {
        encode(images[MEMREGION_GFX2], decode[1], code, pens);
        bool has_mask = false;
        for (const auto& m : scene.masks) has_mask |= m.first == code;
        // A tile without a mask of its own gets one with all 64 pixels set to 1.
        if (!has_mask) encode(images[MEMREGION_GFX1], decode[0], code, std::vector<uint8_t>(64, 1));
    }
    // Written for each listed mask, even when its code has no tile in the scene.
    for (const auto& [code, pens] : scene.masks) encode(images[MEMREGION_GFX1], decode[0], code, pens);
    for (const auto& [code, pens] : scene.sprites) encode(images[MEMREGION_GFX3], decode[2], code, pens);
    return images;
}

}  // namespace vt
