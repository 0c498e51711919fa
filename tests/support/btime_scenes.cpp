/*
 * Writes two 6502 programs, their data tables and matching graphics into the blank regions of one
 * of several related games. btime_images() takes the addresses that differ between games from
 * board_of(), emits the main program, then the audio program, and fills graphics, maps and PROMs
 * last. The pen functions supply the pixels it encodes, and the RGB functions turn palette or PROM
 * bytes into the colours to expect.
 */
#include "btime_scenes.h"

#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "m6502_emitter.h"
#include "video/gfxdecode.h"

namespace vt {

uint8_t btime_char_pen(int code, int x, int y) {
    code &= ~0x80;  // bit 7 is bnj's priority bit: 0x81 and 0x82 look as 1 and 2
    if (code == 1) return 1;
    // Each half adds its own term: at (5, 2) the right half adds 1 and the top half nothing, so
    // the pen is 2.
    if (code == 2) return static_cast<uint8_t>(1 + (x >= 4) + 2 * (y >= 4));
    return 0;
}

uint8_t btime_sprite_pen(int code, int x, int y) {
    if (code == 0x30) return static_cast<uint8_t>(1 + (x >= 8) + 2 * (y >= 8));
    if (code == 0x31) return 5;
    return 0;
}

namespace {

// Sums the weights of the chosen bits of v. A negative b2 marks a colour with two bits only and
// must not reach the shift, which would be undefined.
uint32_t weigh(uint8_t v, int b0, int b1, int b2, int w0, int w1, int w2) {
    return static_cast<uint32_t>(((v >> b0) & 1) * w0 + ((v >> b1) & 1) * w1 + (b2 >= 0 ? ((v >> b2) & 1) * w2 : 0));
}

struct Board {
    uint16_t program, data;      // main program and its tables
    uint16_t vblank;             // input read with the vblank in bit 7
    bool vblank_low;
    uint16_t latch;              // audio CPU's sound latch
    uint16_t ay_address[2], ay_data[2];
    uint16_t audio_program;
};

Board board_of(const std::string& name) {
    // The defaults serve any name not listed below; the branches change only the fields that
    // differ, so disco keeps 0x6000 as its second data port.
    Board b{0xC000, 0xD000, 0x4003, false, 0xA000, {0x4000, 0x8000}, {0x2000, 0x6000}, 0xF800};
    if (name == "cookrace") b.program = 0x0500, b.data = 0x1000, b.vblank = 0xE000;
    else if (name == "lnc" || name == "wtennis" || name == "mmonkey") b.vblank = 0x8000;
    else if (name == "brubber" || name == "bnj" || name == "caractn") b.vblank = 0x1000;
    else if (name == "zoar") b.program = 0xE000, b.data = 0xF000, b.vblank = 0x9800, b.vblank_low = true;
    else if (name == "disco") {
        b.program = 0xA000, b.data = 0xB000, b.vblank = 0x9C00, b.latch = 0x8000;
        b.ay_address[0] = 0x5000, b.ay_data[0] = 0x4000, b.ay_address[1] = 0x7000;
    } else if (name == "decocass") b.program = 0xF000, b.data = 0xF400, b.vblank = 0xE300;
    return b;
}

// Adds 1 to a 16-bit counter: the high byte is raised only when the low one wraps from 0xFF to 0.
// INC leaves A and X alone, so the interrupt routines made of this save no registers. The name
// becomes a label and must differ for each use in one emitter.
void count16(M6502Emitter& z, uint16_t at, const std::string& name) {
    z.inc_abs(at);
    z.bne(name);
    z.inc_abs(static_cast<uint16_t>(at + 1));
    z.label(name);
}

// Waits for the start of a vblank, so a frame loop pass that ends inside the same vblank is not
// counted twice. 0xF0 is BEQ and 0xD0 is BNE; they swap places when the bit is low during vblank.
void wait_vblank(M6502Emitter& z, const Board& b) {
    // Out of the vblank first, then into it.
    z.label("wait_off");
    z.lda_abs(b.vblank);
    z.op8(0x29, 0x80);  // AND #0x80
    z.branch(b.vblank_low ? 0xF0 : 0xD0, "wait_off");
    z.label("wait_on");
    z.lda_abs(b.vblank);
    z.op8(0x29, 0x80);
    z.branch(b.vblank_low ? 0xD0 : 0xF0, "wait_on");
}

}  // namespace

uint32_t btime_ram_rgb(uint8_t written) {
    const uint8_t v = static_cast<uint8_t>(~written);
    // Written 0xF8 becomes 0x07: the three red bits are set and the result is 0xFF0000. Blue has
    // two bits and reaches 222 at most.
    return weigh(v, 0, 1, 2, 33, 71, 151) << 16 | weigh(v, 3, 4, 5, 33, 71, 151) << 8 | weigh(v, 6, 7, -1, 71, 151, 0);
}

uint32_t btime_prom_rgb(uint8_t v) { return btime_ram_rgb(static_cast<uint8_t>(~v)); }

uint32_t lnc_prom_rgb(uint8_t v) {
    // The bits run the other way here: bit 7 is the lightest red bit, so 0x80 gives 0x210000.
    return weigh(v, 7, 6, 5, 33, 71, 151) << 16 | weigh(v, 4, 3, 2, 33, 71, 151) << 8 | weigh(v, 1, 0, -1, 71, 151, 0);
}

RegionImages btime_images(const char* short_name, const GameEntry* game, const BtimeScene& s) {
    RegionImages images = blank_regions(game);
    const Board b = board_of(short_name);
    std::vector<uint8_t>& cpu = images[MEMREGION_CPU1];

    M6502Emitter z(b.program);
    z.label("reset");
    z.sei();
    z.ldx_imm(0xFF);
    z.txs();
    z.cld();
    z.lda_imm(0);
    for (uint16_t a = BTIME_NMIS; a < BTIME_READS; a++) z.sta_zp(static_cast<uint8_t>(a));
    uint16_t table = b.data;
    int block = 0;
    for (const auto& [target, bytes] : s.blocks) {
        std::copy(bytes.begin(), bytes.end(), cpu.begin() + table);
        for (size_t done = 0; done < bytes.size(); done += 256) {
            // X is an 8-bit index, so a block is cut into pieces of up to 256 bytes: 600 bytes
            // become 256, 256 and 88. For a full piece n is cast to 0, and the compare matches
            // when X wraps from 0xFF.
            const size_t n = std::min<size_t>(256, bytes.size() - done);
            const std::string loop = "copy" + std::to_string(block++);
            z.ldx_imm(0);
            z.label(loop);
            z.op16(0xBD, static_cast<uint16_t>(table + done));   // LDA abs,X
            z.op16(0x9D, static_cast<uint16_t>(target + done));  // STA abs,X
            z.inx();
            z.op8(0xE0, static_cast<uint8_t>(n));  // CPX #n
            z.bne(loop);
        }
        table = static_cast<uint16_t>(table + bytes.size());
    }
    for (const auto& [address, value] : s.pokes) {
        z.lda_imm(value);
        z.sta_abs(address);
    }
    z.cli();
    z.label("frame");
    wait_vblank(z, b);
    count16(z, BTIME_FRAMES, "frame_counted");
    int late = 0;
    for (const auto& [frame, address, value] : s.late) {
        const std::string skip = "late" + std::to_string(late++);
        // Only the low byte of the frame count is compared, so a late write comes back every 256
        // frames.
        z.lda_zp(static_cast<uint8_t>(BTIME_FRAMES));
        z.op8(0xC9, frame);  // CMP #frame
        z.bne(skip);
        z.lda_imm(value);
        z.sta_abs(address);
        z.label(skip);
    }
    for (size_t i = 0; i < s.reads.size(); i++) {
        // Runs after the late writes, so the copies are taken with them already made. The targets
        // are zero-page bytes, which leaves room for 224 reads.
        z.lda_abs(s.reads[i]);
        z.sta_zp(static_cast<uint8_t>(BTIME_READS + i));
    }
    z.jmp("frame");
    z.label("nmi");
    count16(z, BTIME_NMIS, "nmi_counted");
    z.rti();
    z.label("irq");
    count16(z, BTIME_IRQS, "irq_counted");
    z.rti();
    const std::vector<uint8_t>& code = z.image();
    // The code goes in after the tables, so it must end before b.data: 0x1000 bytes on the default
    // board, 0x400 on decocass.
    std::copy(code.begin(), code.end(), cpu.begin() + b.program);
    auto vectors = [&](std::vector<uint8_t>& mem, uint16_t nmi, uint16_t reset, uint16_t irq) {
        const uint16_t v[3] = {nmi, reset, irq};
        for (int i = 0; i < 3; i++) mem[0xFFFA + 2 * i] = uint8_t(v[i]), mem[0xFFFB + 2 * i] = uint8_t(v[i] >> 8);
    };
    vectors(cpu, z.address_of("nmi"), z.address_of("reset"), z.address_of("irq"));

    M6502Emitter a(b.audio_program);
    a.label("reset");
    a.sei();
    a.ldx_imm(0xFF);
    a.txs();
    a.lda_imm(0);
    for (uint16_t x = BTIME_SND_NMIS; x <= BTIME_SND_LATCH; x++) a.sta_zp(static_cast<uint8_t>(x));
    for (int chip = 0; chip < 2; chip++)
        for (const auto& [reg, value] : s.ay[chip]) {
            a.lda_imm(reg);
            a.sta_abs(b.ay_address[chip]);
            a.lda_imm(value);
            a.sta_abs(b.ay_data[chip]);
        }
    a.cli();
    a.jmp_self();
    a.label("nmi");
    count16(a, BTIME_SND_NMIS, "nmi_counted");
    a.rti();
    a.label("irq");
    a.pha();
    a.inc_abs(BTIME_SND_IRQS);
    a.lda_abs(b.latch);
    a.sta_zp(static_cast<uint8_t>(BTIME_SND_LATCH));
    a.pla();
    a.rti();
    std::vector<uint8_t>& audio = images[MEMREGION_CPU2];
    std::copy(a.image().begin(), a.image().end(), audio.begin() + b.audio_program);
    vectors(audio, a.address_of("nmi"), a.address_of("reset"), a.address_of("irq"));
    // Sets whose audio file loads at 0x0000 and again at 0xF000.
    const std::string name = short_name;
    // Done after the vectors are in, so the copy at 0x0000 holds them as well.
    if (name == "cookrace" || name == "wtennis") std::copy(audio.begin() + 0xF000, audio.end(), audio.begin());

    const GraphicsDecodeEntry* gfx = game->drv->gfxdecodeinfo;
    if (!s.char_ram && gfx[0].region != 0) {
        encode_graphics_set(images[static_cast<uint32_t>(gfx[0].region)], gfx[0], btime_char_pen);
        encode_graphics_set(images[static_cast<uint32_t>(gfx[1].region)], gfx[1], btime_sprite_pen);
        // A null layout means there is no third set to fill. Tile 9 gets pen 1 + 9 % 7 = 3, and no
        // tile gets pen 0.
        if (gfx[2].layout)
            encode_graphics_set(images[static_cast<uint32_t>(gfx[2].region)], gfx[2],
                                [](int n, int, int) { return static_cast<uint8_t>(1 + n % 7); });
    }
    if (!s.tile_map.empty() && images.count(MEMREGION_GFX3)) {
        std::vector<uint8_t>& map = images[MEMREGION_GFX3];
        std::copy(s.tile_map.begin(), s.tile_map.begin() + std::min(s.tile_map.size(), map.size()), map.begin());
    }
    if (!s.proms.empty() && images.count(MEMREGION_PROMS)) {
        std::vector<uint8_t>& p = images[MEMREGION_PROMS];
        std::copy(s.proms.begin(), s.proms.begin() + std::min(s.proms.size(), p.size()), p.begin());
    }
    return images;
}

}  // namespace vt
