#include "namco6809_scenes.h"

#include <algorithm>
#include <functional>
#include <string>

#include "boardvideo/namco_layouts.h"
#include "core/driver.h"
#include "core/romload.h"
#include "m6809_emitter.h"

namespace vt {

namespace {

void add16(M6809Emitter& e, uint16_t a) {
    e.ldd_ext(a);
    e.immediate16(0xC3, 1);  // ADDD #1
    e.std_ext(a);
}

// `body` runs in CPU 0's interrupt when the frame count's low byte is n.
void at_frame(M6809Emitter& e, int n, const std::function<void()>& body) {
    const std::string skip = "f" + std::to_string(n);
    e.ldb_ext(FRAMES + 1);
    e.immediate8(0xC1, static_cast<uint8_t>(n));  // CMPB #n
    e.bne(skip);
    body();
    e.label(skip);
}

// IRQ and reset vectors of the labels "irq" and "reset".
void vectors(M6809Emitter& e) {
    e.org(0xFFF8);
    e.word(e.address_of("irq"));
    e.org(0xFFFE);
    e.word(e.address_of("reset"));
}

// CPU 0 at 0xC000 (the two 8 KB files at 0xC000 and 0xE000 on every set).
std::vector<uint8_t> cpu0_program(const Namco6809Scene& s) {
    M6809Emitter e(0xC000);
    e.label("reset");
    e.lds_imm(0x1700);
    for (auto [a, v] : s.pokes) {
        e.lda_imm(v);
        e.sta_ext(a);
    }
    e.lda_imm(s.chip1_mode);
    e.sta_ext(s.chip1 + 8);
    if (s.cpu0_sound_off) e.sta_ext(s.cpu0_sound_off + 1);  // sound on
    e.andcc(0xEF);
    if (s.cpu0_enable_after_sub_irqs) {
        e.label("wait");
        e.lda_ext(s.shared2 + SUB_IRQS + 1);
        e.immediate8(0x81, s.cpu0_enable_after_sub_irqs);  // CMPA #n
        e.bne("wait");
        e.ldd_ext(FRAMES);
        e.std_ext(FRAMES_BEFORE);
        e.sta_ext(0x5003);
    }
    e.label("loop");
    for (uint16_t a : s.loop_reads) e.lda_ext(a);
    e.sta_ext(DIGITS);
    e.bra("loop");

    e.label("irq");
    add16(e, FRAMES);
    at_frame(e, 10, [&] { e.sta_ext(0x500A); });  // halt CPU 1
    at_frame(e, 15, [&] { e.ldd_ext(s.shared2 + SUB_COUNT), e.std_ext(SNAP); });
    at_frame(e, 19, [&] { e.ldd_ext(s.shared2 + SUB_COUNT), e.std_ext(SNAP + 2); });
    at_frame(e, 20, [&] { e.sta_ext(0x500B); });  // release it
    at_frame(e, 25, [&] { e.ldd_ext(s.shared2 + SUB_COUNT), e.std_ext(SNAP + 4); });
    if (s.reset_pulse) at_frame(e, 30, [&] { e.sta_ext(s.reset_pulse); });
    at_frame(e, 35, [&] { e.lda_ext(DIGITS), e.sta_ext(SNAP + 6); });
    if (s.cpu0_sound_off) at_frame(e, 40, [&] { e.sta_ext(s.cpu0_sound_off); });
    if (s.cpu0_irq_off_frame > 0) at_frame(e, s.cpu0_irq_off_frame, [&] { e.sta_ext(0x5002); });
    if (s.cpu1_waits) at_frame(e, 26, [&] { e.lda_imm(1), e.sta_ext(0x410A); });
    if (s.cpu1_enable_frame) at_frame(e, s.cpu1_enable_frame, [&] { e.lda_imm(1), e.sta_ext(s.shared2 + SUB_GO); });
    if (s.sub_cpu) {
        at_frame(e, 12, [&] { e.sta_ext(0x500C); });  // halt the sub CPU
        at_frame(e, 14, [&] { e.ldd_ext(0x0902), e.std_ext(SNAP + 8); });
        at_frame(e, 17, [&] { e.ldd_ext(0x0902), e.std_ext(SNAP + 10); });
        at_frame(e, 18, [&] { e.sta_ext(0x500D); });
    }
    e.rti();

    vectors(e);
    std::vector<uint8_t> img = e.image();
    img.resize(0x4000);
    return img;
}

// CPU 1 at 0xF000: counts its resets, sets voice 0 (volume 15, frequency
// 0x8000, waveform 0), enables its interrupt (Pac & Pal) and counts.
std::vector<uint8_t> cpu1_program(const Namco6809Scene& s) {
    M6809Emitter e(s.cpu1_origin);
    e.label("reset");
    e.lds_imm(0x03F0);
    e.inc_ext(SUB_RESETS);
    e.lda_imm(0x0F);
    e.sta_ext(0x0003);
    e.clr_ext(0x0004);
    e.lda_imm(0x80);
    e.sta_ext(0x0005);
    e.clr_ext(0x0006);
    if (s.cpu1_enable_frame) {
        e.andcc(0xEF);
        e.label("wait");
        e.lda_ext(SUB_GO);
        e.beq("wait");
        e.ldd_ext(SUB_IRQS);
        e.std_ext(SUB_IRQS_BEFORE);
        e.sta_ext(0x2001);
    } else {
        e.sta_ext(0x2001);
        e.andcc(0xEF);
    }
    e.label("loop");
    add16(e, SUB_COUNT);
    if (s.cpu1_waits) e.lda_ext(0x010A);  // shared offset 0xCA
    e.bra("loop");
    e.label("irq");
    add16(e, SUB_IRQS);
    if (s.dac) {
        e.ldb_ext(SUB_IRQS + 1);
        e.immediate8(0xC1, 20);  // CMPB #20 (frame 30: halted 10 frames)
        e.bne("done");
        e.sta_ext(0x2006);  // sound off
        e.lda_imm(0x0F);
        e.sta_ext(0x0002);  // the DAC, not voice register 2
        e.label("done");
    }
    e.rti();
    vectors(e);
    return e.image();
}


// Graphics: character 1 and sprites 1 and 3 solid pen 3, the rest pen 0.
// Colours: character colour 1 pen 3 is red, sprite colour 1 pen 3 green,
// every other sprite pen transparent. Waveform 0 a square.
}  // namespace

RegionImages namco6809_images(const char* game, const Namco6809Scene& s) {
    RegionImages im = blank_regions(game_list[find_game(game)]);
    const std::vector<uint8_t> p0 = cpu0_program(s), p1 = cpu1_program(s);
    std::copy(p0.begin(), p0.end(), im[MEMREGION_CPU1].begin() + 0xC000);
    std::copy(p1.begin(), p1.end(), im[s.sub_cpu ? MEMREGION_CPU3 : MEMREGION_CPU2].begin() + s.cpu1_origin);
    if (s.sub_cpu) {
        M6809Emitter e(0xE000);
        e.label("reset");
        e.lds_imm(0x1E00);
        e.andcc(0xEF);
        e.label("loop");
        add16(e, 0x0900);
        e.bra("loop");
        e.label("irq");
        add16(e, 0x0902);
        e.rti();
        vectors(e);
        std::copy(e.image().begin(), e.image().end(), im[MEMREGION_CPU2].begin() + 0xE000);
    }
    uint8_t solid[256];
    std::fill(std::begin(solid), std::end(solid), 3);
    encode_element(im[MEMREGION_GFX1].data(), 1 * 128, 8, 8, 2, NAMCO_PLANES_0_4, NAMCO_SPLIT_X8, NAMCO_ROWS8,
                   solid);
    for (int code : {1, 3})
        encode_element(im[MEMREGION_GFX2].data(), static_cast<uint32_t>(code) * 512, 16, 16, 2, NAMCO_PLANES_0_4,
                       NAMCO_SPRITE_X16, NAMCO_ROWS8, solid);
    std::vector<uint8_t>& prom = im[MEMREGION_PROMS];
    prom[31 - 5] = 0x07;   // colour 5 red
    prom[31 - 31] = 0x38;  // colour 31 green
    prom[0x20 + 4 + 3] = 5;
    for (int j = 0; j < 256; j++) prom[0x120 + j] = 0x0F;  // 31 - 15 = 16: transparent
    prom[0x120 + 4 + 3] = 0;
    for (auto [a, v] : s.prom) prom[a] = v;
    std::vector<uint8_t>& wave = im[MEMREGION_SOUND1];
    for (int i = 0; i < 16; i++) wave[i] = 0x0F;
    return im;
}

uint16_t w16(const RunResult& r, uint16_t a) {
    return static_cast<uint16_t>(r.cpu_mem(0, a) << 8 | r.cpu_mem(0, a + 1));
}


}  // namespace vt
