/*
 * Turns a scene description into ROM images that make the board draw it and log what it reads.
 * gottlieb_images gathers RAM contents into blocks of destination and bytes; build_program places
 * these as tables in the main ROM and emits the 8086 code that copies them. The pen functions
 * define the artwork that is encoded into the graphics regions, or into a block when characters
 * live in RAM. The colour and standard-pattern helpers are public, so the same formulas can give
 * the expected pixels.
 */
#include "gottlieb_scenes.h"

#include <cstring>
#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "i86_emitter.h"
#include "video/gfxdecode.h"
#include "z80_scene.h"

namespace vt {

uint8_t gottlieb_char_pen(int code, int x, int y) {
    if (code >= 1 && code <= 15) return static_cast<uint8_t>(code);
    if (code == 16) return x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0;
    return 0;
}

// Codes below 256 fold onto 0-127, so 130 draws the same marker as 2; codes from 256 up are taken
// as they are, which keeps 257 distinct from 1.
uint8_t gottlieb_sprite_pen(int code, int x, int y) {
    switch (code < 256 ? code & 0x7F : code) {
    case 1: return 5;
    case 2: return x == 0 && y == 0 ? 7 : y == 0 ? 9 : x == 0 ? 11 : 0;
    case 3: return x < 8 && y < 8 ? 12 : 0;
    case 257: return 10;
    default: return 0;
    }
}

// The watchdog and the inputs share an address in both layouts: a write reaches the one, a read
// the other.
GottliebMap gottlieb_map(const char* game) {
    if (std::strcmp(game, "reactor") == 0) return {0x3000, 0x2000, 0x6000, 0x7003, 0x7000, 0x7000};
    return {0x3800, 0x3000, 0x5000, 0x5803, 0x5800, 0x5800};
}

// The even byte holds green in its high nibble and blue in its low one, the odd byte red in its
// low nibble. Standard colour 5 is stored as 0xA3, 0x05: red 5 gives 16 + 70 = 86, green 10 gives
// 33 + 136 = 169, blue 3 gives 16 + 33 = 49, so 0x56A931. All four bits set add up to 255.
uint32_t gottlieb_colour(const std::vector<uint8_t>& palette, int n) {
    auto gun = [](uint32_t v) { return 16 * (v & 1) + 33 * (v >> 1 & 1) + 70 * (v >> 2 & 1) + 136 * (v >> 3 & 1); };
    const uint8_t gb = palette[static_cast<size_t>(2 * n)], r = palette[static_cast<size_t>(2 * n + 1)];
    return gun(r & 15u) << 16 | gun(gb >> 4u) << 8 | gun(gb & 15u);
}

std::vector<uint8_t> gottlieb_standard_palette() {
    std::vector<uint8_t> p(32);
    for (int n = 0; n < 16; n++) {
        p[static_cast<size_t>(2 * n)] = static_cast<uint8_t>((15 - n) << 4 | ((7 * n) & 15));
        p[static_cast<size_t>(2 * n + 1)] = static_cast<uint8_t>(n);
    }
    return p;
}

// Rows are 32 cells wide. Cell 33 is column 1 of row 1 and gives 1 + (1 + 3) % 15 = 5; the result
// stays within 1-15, so no cell is blank.
int gottlieb_standard_char(int cell) { return 1 + ((cell & 31) + 3 * (cell / 32)) % 15; }

namespace {

constexpr uint16_t TABLES = 0xA000;
constexpr uint16_t CODE = 0xE000;
constexpr uint16_t STACK = 0x1F00;

using Block = std::pair<uint16_t, std::vector<uint8_t>>;

void build_program(const GottliebMap& map, const GottliebScene& s, const std::vector<Block>& blocks,
                   std::vector<uint8_t>& rom) {
    I86Emitter e(CODE);
    // CLI does not hold off an NMI, so the segments, the stack and the vector are set up before
    // the longer copying starts.
    e.cli();
    e.mov(I86Reg16::AX, 0);
    e.mov(I86Seg::DS, I86Reg16::AX);
    e.mov(I86Seg::ES, I86Reg16::AX);
    e.mov(I86Seg::SS, I86Reg16::AX);
    e.mov(I86Reg16::SP, STACK);
    e.cld();
    e.mov_mem16(0x0008, "nmi");  // NMI vector: 0000:nmi
    e.mov_mem16(0x000A, 0);
    e.mov_mem16(GOTTLIEB_COUNTER, 0);
    // The sticky copies start with all bits set, because the NMI routine can only clear bits by
    // ANDing.
    e.mov(I86Reg8::AL, 0xFF);
    for (size_t i = 0; i < s.reads.size(); i++) e.mov_mem_al(gottlieb_sticky(s, i));
    uint16_t table = TABLES;
    std::vector<std::pair<uint16_t, const std::vector<uint8_t>*>> tables;
    for (const auto& [dest, data] : blocks) {
        e.mov(I86Reg16::SI, table);
        e.mov(I86Reg16::DI, dest);
        e.mov(I86Reg16::CX, static_cast<uint16_t>(data.size()));
        e.rep_movsb();
        // The pointer refers to the caller's block, since the loop binds by reference; a loop over
        // copies would leave it dangling.
        tables.push_back({table, &data});
        table = static_cast<uint16_t>(table + data.size());
    }
    for (const auto& [address, value] : s.pokes) e.mov_mem8(address, value);
    if (s.control >= 0) e.mov_mem8(map.control, static_cast<uint8_t>(s.control));
    e.label("loop");
    e.hlt();
    e.jmp_short("loop");

    e.label("nmi");
    // AX is the only register the routine changes, and IRET restores the flags, so an NMI in the
    // middle of a REP MOVSB lets the copy resume correctly.
    e.push(I86Reg16::AX);
    e.inc_mem16(GOTTLIEB_COUNTER);
    for (size_t i = 0; i < s.reads.size(); i++) {
        e.mov_al_mem(s.reads[i]);
        e.mov_mem_al(gottlieb_copy(i));
        e.and_mem_al(gottlieb_sticky(s, i));
    }
    e.mov_mem_al(map.watchdog);
    for (size_t i = 0; i < s.frame_pokes.size(); i++) {
        const std::string skip = "skip" + std::to_string(i);
        // The counter has already been raised, so the first NMI is number 1. Each poke needs its
        // own skip label because labels are found by name.
        e.cmp_mem16(GOTTLIEB_COUNTER, s.frame_pokes[i].nmi);
        e.jcc(I86Cond::NE, skip);
        e.mov_mem8(s.frame_pokes[i].address, s.frame_pokes[i].value);
        e.label(skip);
    }
    e.pop(I86Reg16::AX);
    e.iret();

    // Reset: FFFF:0000, which the board's 64 KB address space sees at 0xFFF0.
    e.org(0xFFF0);
    e.jmp_far(0x0000, CODE);

    const auto& code = e.image();
    if (rom.size() < 0x10000) rom.resize(0x10000);
    // The emitter's image starts at CODE, so byte i belongs at CODE + i; the reset jump at 0xFFF0
    // is part of it.
    for (size_t i = 0; i < code.size(); i++) rom[CODE + i] = code[i];
    for (const auto& [at, data] : tables)
        for (size_t i = 0; i < data->size(); i++) rom[at + i] = (*data)[i];
}

// The sound CPUs (M6502s) loop on the spot; their NMI returns at once. With
// `echo` their IRQ copies the byte at `from` to `to`, else it returns too.
void sound_program(std::vector<uint8_t>& rom, bool echo, uint16_t from, uint16_t to) {
    // A smaller region cannot hold the vectors at 0xFFFA-0xFFFF and is left as it is. The IRQ code
    // may overwrite A because the idle loop keeps nothing in registers.
    if (rom.size() < 0x10000) return;
    const uint8_t code[] = {
        0x58, 0x4C, 0x01, 0xF0,  // F000: CLI; F001: JMP F001
        0x40,                    // F004: RTI
        0xAD, uint8_t(from), uint8_t(from >> 8), 0x8D, uint8_t(to), uint8_t(to >> 8), 0x40,  // F005: LDA, STA, RTI
    };
    std::memcpy(&rom[0xF000], code, sizeof code);
    const uint8_t vectors[] = {0x04, 0xF0, 0x00, 0xF0, uint8_t(echo ? 0x05 : 0x04), 0xF0};  // NMI, reset, IRQ
    std::memcpy(&rom[0xFFFA], vectors, sizeof vectors);
}

}  // namespace

RegionImages gottlieb_images(const char* game, const GottliebScene& s) {
    const GameEntry* entry = game_list[find_game(game)];
    RegionImages images = blank_regions(entry);
    const GraphicsDecodeEntry* list = entry->drv->gfxdecodeinfo;
    const GottliebMap map = gottlieb_map(game);

    std::vector<Block> blocks;
    std::vector<uint8_t> video = s.video;
    if (video.empty()) {
        video.resize(0x400);
        for (int i = 0; i < 0x400; i++) video[static_cast<size_t>(i)] = static_cast<uint8_t>(gottlieb_standard_char(i));
    }
    blocks.push_back({map.video, video});
    blocks.push_back({map.palette, s.palette.empty() ? gottlieb_standard_palette() : s.palette});
    std::vector<uint8_t> sprites(256, 0);
    // Sprites beyond the 62nd are dropped, and unused entries stay zero. Code 2 is stored as 0xFD,
    // or on Reactor, whose video RAM address picks it out here, as ~0x82 = 0x7D.
    for (size_t n = 0; n < s.sprites.size() && n < 62; n++) {
        sprites[4 * n] = s.sprites[n].y;
        sprites[4 * n + 1] = s.sprites[n].x;
        const uint8_t code = static_cast<uint8_t>(s.sprites[n].code | (map.video == 0x3000 ? 0x80 : 0));
        sprites[4 * n + 2] = static_cast<uint8_t>(~code);
    }
    blocks.push_back({map.sprites, sprites});
    if (list[0].region == 0) {
        // Character RAM: the characters are written by the program.
        std::vector<uint8_t> memory(0x10000, 0);
        encode_graphics_set(memory, list[0], gottlieb_char_pen);
        // The scratch memory spans the whole 64 KB address space, so its offsets equal CPU
        // addresses and the slice lands where it was encoded.
        blocks.push_back({0x4000, std::vector<uint8_t>(memory.begin() + 0x4000, memory.begin() + 0x5000)});
    } else {
        encode_graphics_set(images[MEMREGION_GFX1], list[0], gottlieb_char_pen);
    }
    encode_graphics_set(images[MEMREGION_GFX2], list[1], gottlieb_sprite_pen);
    build_program(map, s, blocks, images[MEMREGION_CPU1]);
    // A third CPU region marks the board with two sound CPUs, each with its own latch address;
    // otherwise the single sound CPU reads its latch at 0x0200 and echoes to 0x0203.
    if (images.count(MEMREGION_CPU3)) {
        sound_program(images[MEMREGION_CPU2], s.echo_commands, 0x8000, GOTTLIEB_SOUND_ECHO);
        sound_program(images[MEMREGION_CPU3], s.echo_commands, 0xA800, GOTTLIEB_SOUND_ECHO);
    } else if (images.count(MEMREGION_CPU2)) {
        sound_program(images[MEMREGION_CPU2], s.echo_commands, 0x0200, 0x0200 + GOTTLIEB_SOUND1_ECHO_REGISTER);
    }
    return images;
}

}  // namespace vt
