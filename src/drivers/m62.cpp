// Irem M62 board: a Z80 at 4 MHz with a scrolling character background, 32
// sprites of one to four 16 x 16 tiles, a PROM palette and on some games a
// fixed text layer; the Irem sound board as CPU 2. Kung Fu Master, The
// Battle-Road, Lode Runner I-IV, Lot Lot, Kid Niki and the Spelunkers: game
// entries, machine descriptions, maps, graphics layouts, ROM lists, input
// ports and the main-board handlers. No checksums are known for these files;
// the loader checks their names and lengths. The clones whose file names are
// not known stay listed on the refusing machine.
#include "drivers/m62.h"


#include "boardsound/irem.h"
#include "boardvideo/m62.h"
#include "core/cpuintrf.h"
#include "core/cpuint.h"
#include "core/errorlog.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/unknown_roms.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

namespace {

// Bank `bank` at `offset` of the main CPU's region, `size` bytes; past the
// region the 0xFF page.
void set_bank(int32_t bank, int64_t offset, int64_t size) {
    // Both a missing region and a range that runs past its end lead to the fallback below. The
    // 64-bit arguments keep the sum of offset and size from wrapping. In battroad, with its region
    // of 0x1E000 bytes, bank value 6 ends exactly at the limit and is accepted, while value 7
    // starts there and gets the 0xFF page.
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    if (rom && offset >= 0 && offset + size <= memory_region_size(MEMREGION_CPU1)) {
        set_memory_bank(bank, rom + offset);
        return;
    }
    logerror("bank %d at %llx lies past the ROM region: it reads as 0xFF\n", bank, static_cast<long long>(offset));
    // The bank must point at something readable even for a bad selection, since the CPU goes on
    // reading through it. The page has to be as large as the window it fills, hence the size
    // argument.
    set_memory_bank(bank, memory_ff_page(static_cast<size_t>(size)));
}

// Scroll positions arrive a byte at a time from an 8-bit CPU. Each helper replaces one half of the
// 16-bit value and keeps the other: with v at 0x0134, set_low with 0x56 gives 0x0156 and set_high
// with 0x02 gives 0x0234. Between the two writes the value mixes old and new halves.
void set_low(uint16_t& v, uint32_t data) { v = static_cast<uint16_t>((v & 0xFF00) | (data & 0xFF)); }
void set_high(uint16_t& v, uint32_t data) { v = static_cast<uint16_t>((v & 0x00FF) | ((data & 0xFF) << 8)); }

}  // namespace

// One port carries the screen flip in bit 0 and two coin counters in bits 1 and 2. The flip is
// combined with the cabinet's Flip Screen switch, which is bit 0 of input port 4.
void m62_flipscreen_w(uint32_t, uint32_t data) {
    uint32_t v = data;
    // The switch reads 0 when it is On, and then the program's bit is inverted. Data 1 flips the
    // screen with the switch Off and leaves it upright with the switch On.
    if ((read_input_port(4) & 1) == 0) v ^= 1;
    const uint8_t flip = static_cast<uint8_t>(v & 1);
    // The port is also written for the coin counters, so the costly full redraw is asked for only
    // when the flip really changes.
    if (flip != m62_flip_screen) {
        m62_flip_screen = flip;
        generic_mark_all_dirty();
    }
    // The counters get the masked bit as it stands, 2 or 4 rather than 1, so a receiver may only
    // test it for zero or non-zero.
    coin_meter_w(0, data & 2);
    coin_meter_w(1, data & 4);
}

// Kung Fu Master keeps the two scroll halves at separate addresses, 0xA000 and 0xB000. Each is a
// range of one address, so the offset is 0 for both and cannot tell them apart; that is why there
// are two handlers.
void kungfum_scroll_low_w(uint32_t, uint32_t data) { set_low(m62_scroll_x, data); }
void kungfum_scroll_high_w(uint32_t, uint32_t data) { set_high(m62_scroll_x, data); }
// For a pair of neighbouring addresses with the low byte first, as on kidniki's ports 0x80-0x81
// and spelunkr's 0xD002-0xD003.
void m62_scroll_x_w(uint32_t offset, uint32_t data) { offset ? set_high(m62_scroll_x, data) : set_low(m62_scroll_x, data); }
void m62_scroll_y_w(uint32_t offset, uint32_t data) { offset ? set_high(m62_scroll_y, data) : set_low(m62_scroll_y, data); }

// Ports 0x80-0x82 hold the low byte of y, then the high and the low byte of x. The high byte comes
// first here, the reverse of m62_scroll_x_w. The high byte of y has no port and is left as it was.
void battroad_scroll_w(uint32_t offset, uint32_t data) {
    if (offset == 0) set_low(m62_scroll_y, data);
    else if (offset == 1) set_high(m62_scroll_x, data);
    else set_low(m62_scroll_x, data);
}

// There is only one vertical port, so the whole value is assigned and the high byte becomes 0.
void ldrun3_vscroll_w(uint32_t, uint32_t data) { m62_scroll_y = static_cast<uint16_t>(data & 0xFF); }
// The high byte is at the first port, 0x82, and the low byte at 0x83. Swapping this for
// m62_scroll_x_w would exchange the halves.
void ldrun4_hscroll_w(uint32_t offset, uint32_t data) { offset ? set_low(m62_scroll_x, data) : set_high(m62_scroll_x, data); }

// The text layer has a scroll position of its own, so it moves independently of m62_scroll_y.
void kidniki_text_vscroll_w(uint32_t offset, uint32_t data) {
    offset ? set_high(kidniki_text_vscroll, data) : set_low(kidniki_text_vscroll, data);
}

void kidniki_background_bank_w(uint32_t, uint32_t data) {
    const uint8_t bank = static_cast<uint8_t>(data & 1);
    if (bank != kidniki_background_bank) {
        // Video RAM does not change when the bank does, so no cell would be redrawn by itself; the
        // whole background has to be marked. Writing the same bank again costs nothing.
        kidniki_background_bank = bank;
        generic_mark_all_dirty();
    }
}

namespace {
// Shared by spelunkr, which selects bank 0 or 1, and spelunk2, which selects 0 to 3. Both mask the
// value first, so the narrowing to 8 bits loses nothing. A change recolours cells whose codes
// stayed the same, hence the full redraw.
void set_palette_bank(uint32_t bank) {
    if (bank != spelunkr_palette_bank) {
        spelunkr_palette_bank = static_cast<uint8_t>(bank);
        generic_mark_all_dirty();
    }
}
}  // namespace

void spelunkr_palbank_w(uint32_t, uint32_t data) { set_palette_bank(data & 1); }

// The first two addresses take the low bytes of y and x, and the third packs what is left: bit 0
// is the ninth bit of y, bit 1 the ninth bit of x, bits 2-3 the palette bank. With data 0x0B both
// high bytes become 1 and the palette bank becomes 2.
void spelunk2_gfxport_w(uint32_t offset, uint32_t data) {
    if (offset == 0) {
        set_low(m62_scroll_y, data);
    } else if (offset == 1) {
        set_low(m62_scroll_x, data);
    } else {
        set_high(m62_scroll_x, (data >> 1) & 1);
        set_high(m62_scroll_y, data & 1);
        set_palette_bank((data >> 2) & 3);
    }
}

// The read map gives this value at 0xC800. The 7 below is returned at two addresses, 0xCC00 and
// 0xCFFF, which share one handler.
uint32_t ldrun3_c800_r(uint32_t) { return 5; }
uint32_t ldrun3_cc00_r(uint32_t) { return 7; }

// Banked pages start at 0x10000 because the first 64K of the region is laid out like the Z80's own
// address space. Four bits select among sixteen 8K pages, so the highest, 15, starts at 0x2E000
// and ends at 0x30000, just the size of kidniki's region. battroad's region is smaller and its
// higher values fall to the 0xFF page in set_bank.
void m62_bankswitch_w(uint32_t, uint32_t data) { set_bank(1, 0x10000 + (data & 0x0F) * 0x2000, 0x2000); }
// Two pages of 16K, matching the larger window at 0x8000-0xBFFF. The page size here and the window
// in ldrun4_readmem must agree.
void ldrun4_bankswitch_w(uint32_t, uint32_t data) { set_bank(1, 0x10000 + (data & 1) * 0x4000, 0x4000); }
// Four pages of 8K, which together are the two files that rom_spelunkr loads from 0x10000 to
// 0x17FFF.
void spelunkr_bankswitch_w(uint32_t, uint32_t data) { set_bank(1, 0x10000 + (data & 3) * 0x2000, 0x2000); }

// One write sets two 4K windows at once. Bits 6-7 pick one of four pages from 0x20000 for bank 1,
// and bits 2-5 one of sixteen from 0x10000 for bank 2. Data 0x8C gives 0x22000 for bank 1 and
// 0x13000 for bank 2.
void spelunk2_bankswitch_w(uint32_t, uint32_t data) {
    set_bank(1, 0x20000 + ((data & 0xFF) >> 6) * 0x1000, 0x1000);
    // Bits 2-5 are left in place instead of being shifted down, so the factor is 0x400: a step of
    // 4 in the data moves the page by 0x1000.
    set_bank(2, 0x10000 + (data & 0x3C) * 0x400, 0x1000);
}

// Port 0x80 selects a page by way of the table, while port 0x81 only arms or cancels the delayed
// switch that ldrun2_bankswitch_r carries out. Both bytes are remembered, because what the second
// port does depends on the last value of the first.
void ldrun2_bankswitch_w(uint32_t offset, uint32_t data) {
    // Indexed by the selected value less one, for values 1 to 30. An entry of 0 means the page at
    // 0x10000 and 1 the page at 0x12000: value 6 reads banks[5], which is 1.
    static constexpr uint8_t banks[30] = {0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1, 1, 1,
                                          1, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1};
    const uint8_t v = static_cast<uint8_t>(data);
    ldrun2_bank_control[offset & 1] = v;
    if ((offset & 1) == 0) {
        // Values outside 1-30 have no table entry, and 0 would index before its start. They are
        // logged and the current page stays, though the control byte has already been stored
        // above.
        if (v < 1 || v > 30) {
            logerror("unknown bank select %02x\n", v);
            return;
        }
        set_bank(1, 0x10000 + banks[v - 1] * 0x2000, 0x2000);
    } else {
        // Only 0x0D on port 0x81 after 1 on port 0x80 arms the countdown. Any other write to port
        // 0x81 sets it to 0 and so cancels one in progress; a write to port 0x80 leaves it
        // running. The order of the two writes therefore matters.
        ldrun2_bankswap = (ldrun2_bank_control[0] == 1 && v == 0x0D) ? 2 : 0;
    }
}

// Reading this port has a side effect. After 1 on port 0x80 and 0x0D on port 0x81 the counter is
// 2: the first read lowers it to 1, the second to 0 and switches bank 1 to the page at 0x12000.
// Later reads change nothing until it is armed again. The value returned is 0 throughout.
uint32_t ldrun2_bankswitch_r(uint32_t) {
    if (ldrun2_bankswap) {
        if (--ldrun2_bankswap == 0) set_bank(1, 0x12000, 0x2000);
    }
    return 0;
}

namespace {

// ---------------------------------------------------------------------------
// Maps

#define M62_SPRITES {0xC000, 0xC0FF, MAP_RAM, &spriteram, &spriteram_size}
// The range given here also sets videoram and videoram_size, so its length tells the video code
// how large the background is: 0x1000 bytes for 0xD000-0xDFFF, 0x2000 for 0xA000-0xBFFF. Writes go
// through a handler, whereas the text RAM of M62_TEXT is plain memory.
#define M62_VIDEO(a, b) {a, b, generic_videoram_w, &videoram, &videoram_size}
#define M62_TEXT(a, b) {a, b, MAP_RAM, &m62_textram, &m62_textram_size}

// Sprite RAM at 0xC000 and the two scroll addresses appear only in the write map, so the program
// cannot read them back. 0xD000-0xEFFF is one range for reading, though writing splits it into
// video RAM and work RAM.
const ReadRange kungfum_readmem[] = {{0x0000, 0x7FFF, MAP_ROM}, {0xD000, 0xEFFF, MAP_RAM}, {}};
const WriteRange kungfum_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM}, {0xA000, 0xA000, kungfum_scroll_low_w}, {0xB000, 0xB000, kungfum_scroll_high_w},
    M62_SPRITES, M62_VIDEO(0xD000, 0xDFFF), {0xE000, 0xEFFF, MAP_RAM}, {}};

// The banked window sits at 0xA000-0xBFFF, with nothing mapped between it and the fixed 32K. One
// read range from 0xC800 serves text, background and work RAM, which lie next to each other.
const ReadRange battroad_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM}, {0xA000, 0xBFFF, MAP_BANK1}, {0xC800, 0xEFFF, MAP_RAM}, {}};
// Writes to the program area and the bank window are covered by one ROM entry. The three RAM areas
// are separate entries because each has its own handler or base pointer.
const WriteRange battroad_writemem[] = {{0x0000, 0xBFFF, MAP_ROM}, M62_SPRITES, M62_TEXT(0xC800, 0xCFFF),
                                        M62_VIDEO(0xD000, 0xDFFF), {0xE000, 0xEFFF, MAP_RAM}, {}};

// The simplest of the maps: fixed program, sprites, background and work RAM, with no bank, text
// layer or scroll address.
const ReadRange ldrun_readmem[] = {{0x0000, 0x7FFF, MAP_ROM}, {0xD000, 0xEFFF, MAP_RAM}, {}};
const WriteRange ldrun_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM}, M62_SPRITES, M62_VIDEO(0xD000, 0xDFFF), {0xE000, 0xEFFF, MAP_RAM}, {}};

// Adds an 8K bank window right after the fixed program; its page is chosen through ports 0x80 and
// 0x81, not through memory.
const ReadRange ldrun2_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x9FFF, MAP_BANK1}, {0xD000, 0xEFFF, MAP_RAM}, {}};
const WriteRange ldrun2_writemem[] = {
    {0x0000, 0x9FFF, MAP_ROM}, M62_SPRITES, M62_VIDEO(0xD000, 0xDFFF), {0xE000, 0xEFFF, MAP_RAM}, {}};

// The program is 48K without banks, so ROM runs to 0xBFFF. The three single addresses answer with
// fixed values and have no counterpart in the write map.
const ReadRange ldrun3_readmem[] = {{0x0000, 0xBFFF, MAP_ROM},     {0xC800, 0xC800, ldrun3_c800_r},
                                    {0xCC00, 0xCC00, ldrun3_cc00_r}, {0xCFFF, 0xCFFF, ldrun3_cc00_r},
                                    {0xD000, 0xEFFF, MAP_RAM},     {}};
const WriteRange ldrun3_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM}, M62_SPRITES, M62_VIDEO(0xD000, 0xDFFF), {0xE000, 0xEFFF, MAP_RAM}, {}};

const ReadRange ldrun4_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0xBFFF, MAP_BANK1}, {0xD000, 0xEFFF, MAP_RAM}, {}};
// The bank register is a memory address here, 0xC800, while ldrun2 and battroad select their banks
// through I/O ports.
const WriteRange ldrun4_writemem[] = {{0x0000, 0xBFFF, MAP_ROM},          M62_SPRITES,
                                      {0xC800, 0xC800, ldrun4_bankswitch_w}, M62_VIDEO(0xD000, 0xDFFF),
                                      {0xE000, 0xEFFF, MAP_RAM},          {}};

const ReadRange lotlot_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM}, {0xA000, 0xAFFF, MAP_RAM}, {0xD000, 0xEFFF, MAP_RAM}, {}};
// The text RAM lies at 0xA000, below the sprites, and takes 0x1000 bytes instead of battroad's
// 0x800.
const WriteRange lotlot_writemem[] = {{0x0000, 0x7FFF, MAP_ROM}, M62_TEXT(0xA000, 0xAFFF), M62_SPRITES,
                                      M62_VIDEO(0xD000, 0xDFFF), {0xE000, 0xEFFF, MAP_RAM}, {}};

const ReadRange kidniki_readmem[] = {{0x0000, 0x7FFF, MAP_ROM},
                                     {0x8000, 0x9FFF, MAP_BANK1},
                                     {0xA000, 0xAFFF, MAP_RAM},
                                     {0xD000, 0xEFFF, MAP_RAM},
                                     {}};
// Background and text have changed places compared with lotlot: the background is at 0xA000-0xAFFF
// and the text at 0xD000-0xDFFF. In the read map both are plain RAM, so only this table shows
// which is which.
const WriteRange kidniki_writemem[] = {{0x0000, 0x9FFF, MAP_ROM}, M62_VIDEO(0xA000, 0xAFFF), M62_SPRITES,
                                       M62_TEXT(0xD000, 0xDFFF), {0xE000, 0xEFFF, MAP_RAM}, {}};

const ReadRange spelunkr_readmem[] = {{0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x9FFF, MAP_BANK1},
                                      {0xA000, 0xBFFF, MAP_RAM}, {0xC800, 0xCFFF, MAP_RAM},
                                      {0xE000, 0xEFFF, MAP_RAM}, {}};
// Scroll, program bank and palette bank are registers at 0xD000-0xD005. They can be written but
// not read, and they are the reason this game needs no port list beyond the common m62_writeport.
const WriteRange spelunkr_writemem[] = {{0x0000, 0x9FFF, MAP_ROM},
                                        M62_VIDEO(0xA000, 0xBFFF),
                                        M62_SPRITES,
                                        M62_TEXT(0xC800, 0xCFFF),
                                        {0xD000, 0xD001, m62_scroll_y_w},
                                        {0xD002, 0xD003, m62_scroll_x_w},
                                        {0xD004, 0xD004, spelunkr_bankswitch_w},
                                        {0xD005, 0xD005, spelunkr_palbank_w},
                                        {0xE000, 0xEFFF, MAP_RAM},
                                        {}};

// The window at 0x8000-0x9FFF is split into two 4K halves with separate banks, both set by a
// single write to 0xD003.
const ReadRange spelunk2_readmem[] = {{0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x8FFF, MAP_BANK1},
                                      {0x9000, 0x9FFF, MAP_BANK2}, {0xA000, 0xBFFF, MAP_RAM},
                                      {0xC800, 0xCFFF, MAP_RAM}, {0xE000, 0xEFFF, MAP_RAM},
                                      {}};
// Three addresses share spelunk2_gfxport_w, which tells them apart by offset, so the range must
// start at 0xD000.
const WriteRange spelunk2_writemem[] = {{0x0000, 0x9FFF, MAP_ROM},
                                        M62_VIDEO(0xA000, 0xBFFF),
                                        M62_SPRITES,
                                        M62_TEXT(0xC800, 0xCFFF),
                                        {0xD000, 0xD002, spelunk2_gfxport_w},
                                        {0xD003, 0xD003, spelunk2_bankswitch_w},
                                        {0xE000, 0xEFFF, MAP_RAM},
                                        {}};

#undef M62_SPRITES
#undef M62_VIDEO
#undef M62_TEXT

// The five input ports sit at the same addresses on each game, so the lists below differ only in
// what they add after this. The order of the ports in the input lists has to match these handlers.
#define M62_PORT_READS {0x00, 0x00, read_input_port_0_r}, {0x01, 0x01, read_input_port_1_r}, \
    {0x02, 0x02, read_input_port_2_r}, {0x03, 0x03, read_input_port_3_r}, {0x04, 0x04, read_input_port_4_r}
#define M62_PORT_WRITES {0x00, 0x00, irem_sound_cmd_w}, {0x01, 0x01, m62_flipscreen_w}

const PortReadRange m62_readport[] = {M62_PORT_READS, {}};
const PortWriteRange m62_writeport[] = {M62_PORT_WRITES, {}};
// Port 0x83 lies directly after the three scroll ports but is the bank select, so it must stay
// outside their range.
const PortWriteRange battroad_writeport[] = {
    M62_PORT_WRITES, {0x80, 0x82, battroad_scroll_w}, {0x83, 0x83, m62_bankswitch_w}, {}};
// The one game here that reads a port beyond the common five, because its delayed bank switch is
// driven by reads.
const PortReadRange ldrun2_readport[] = {M62_PORT_READS, {0x80, 0x80, ldrun2_bankswitch_r}, {}};
const PortWriteRange ldrun2_writeport[] = {M62_PORT_WRITES, {0x80, 0x81, ldrun2_bankswitch_w}, {}};
const PortWriteRange ldrun3_writeport[] = {M62_PORT_WRITES, {0x80, 0x80, ldrun3_vscroll_w}, {}};
const PortWriteRange ldrun4_writeport[] = {M62_PORT_WRITES, {0x82, 0x83, ldrun4_hscroll_w}, {}};
// Ports 0x80-0x85 hold four different registers side by side. The handlers for two-byte registers
// work from the offset within their own range, so each range must begin on its low byte.
const PortWriteRange kidniki_writeport[] = {M62_PORT_WRITES,
                                            {0x80, 0x81, m62_scroll_x_w},
                                            {0x82, 0x83, kidniki_text_vscroll_w},
                                            {0x84, 0x84, kidniki_background_bank_w},
                                            {0x85, 0x85, m62_bankswitch_w},
                                            {}};

#undef M62_PORT_READS
#undef M62_PORT_WRITES

// ---------------------------------------------------------------------------
// Graphics layouts

// Planes listed from the most significant; x offsets 0-7 (then 128-135 on
// 16-pixel elements), y offsets steps of 8.
constexpr GraphicsLayout layout(uint16_t w, uint16_t h, uint32_t total, uint16_t planes, uint32_t p0, uint32_t p1,
                                uint32_t p2, uint32_t increment) {
    // Bit offset of a pixel is xoffset + yoffset within the element. On a 16 x 16 sprite the left
    // half fills 16 bytes, so the right half starts at bit 128: pixel x = 10, y = 3 is at 130 + 24
    // = 154. That jump only suits elements whose halves are 16 bytes apart.
    GraphicsLayout l;
    l.width = w;
    l.height = h;
    l.total = total;
    l.planes = planes;
    // Three plane offsets are stored in any case; with two planes the third is a filler that
    // `planes` keeps out of use.
    l.planeoffset[0] = p0, l.planeoffset[1] = p1, l.planeoffset[2] = p2;
    for (uint32_t x = 0; x < 8 && x < w; x++) l.xoffset[x] = x;
    for (uint32_t x = 8; x < w; x++) l.xoffset[x] = 128 + (x - 8);
    for (uint32_t y = 0; y < h; y++) l.yoffset[y] = 8 * y;
    l.charincrement = increment;
    return l;
}

// The 12-pixel text and Lot Lot elements: x offsets 0-3, then `second` + 0-7.
constexpr GraphicsLayout wide(uint16_t h, uint32_t total, uint32_t p0, uint32_t p1, uint32_t p2, uint32_t second,
                              uint32_t increment) {
    // The x offsets that layout() filled in are replaced completely, since a 12-pixel row is split
    // 4 + 8 and not 8 + 4. With `second` at 128, x = 3 stays at bit 3 and x = 5 lands on 129. The
    // other fields are kept.
    GraphicsLayout l = layout(12, h, total, 3, p0, p1, p2, increment);
    for (uint32_t x = 0; x < 4; x++) l.xoffset[x] = x;
    for (uint32_t x = 4; x < 12; x++) l.xoffset[x] = second + (x - 4);
    return l;
}

// In the tile and sprite layouts from here to sprites2048 one plane takes total x increment bits,
// and that product is the distance between plane offsets: 1024 x 64 = 0x10000 bits, or one file of
// 0x2000 bytes. The first plane listed is the last third of the region. Changing a total means
// changing the offsets and the region size with it.
constexpr GraphicsLayout tiles1024 = layout(8, 8, 1024, 3, 0x20000, 0x10000, 0, 64);
constexpr GraphicsLayout tiles2048 = layout(8, 8, 2048, 3, 0x40000, 0x20000, 0, 64);
constexpr GraphicsLayout tiles4096 = layout(8, 8, 4096, 3, 0x80000, 0x40000, 0, 64);
constexpr GraphicsLayout sprites256 = layout(16, 16, 256, 3, 0x20000, 0x10000, 0, 256);
constexpr GraphicsLayout sprites512 = layout(16, 16, 512, 3, 0x40000, 0x20000, 0, 256);
constexpr GraphicsLayout sprites1024 = layout(16, 16, 1024, 3, 0x80000, 0x40000, 0, 256);
constexpr GraphicsLayout sprites2048 = layout(16, 16, 2048, 3, 0x100000, 0x80000, 0, 256);
// Its colours are the 32 entries from 512 up: 8 codes of 4 pens (the
// attribute's colour field wraps past them).
constexpr GraphicsLayout battroad_text = layout(8, 8, 1024, 2, 0, 0x10000, 0, 64);
// Each element has ten rows of 8 bits, so 80 of the 128 bits in each half are used and the rest is
// skipped by the 256-bit increment. The same layout serves the background and the text layer.
constexpr GraphicsLayout lotlot_tiles = wide(10, 256, 0, 0x10000, 0x20000, 128, 256);
constexpr GraphicsLayout kidniki_text = wide(8, 1024, 0, 0x20000, 0x40000, 64, 128);
// The left four pixels and the other eight are not in the same block: the second part lies 0x10000
// bits, or 0x2000 bytes, further on. The piecewise loading of the text files in the ROM lists puts
// the data where this expects it.
constexpr GraphicsLayout spelunkr_text = wide(8, 512, 0, 0x20000, 0x40000, 0x10000, 64);

// Three planes make 8 pens a code, so 32 codes take 256 colours: 0-255 for the background here,
// 256-511 for the sprites of GFX_SPR.
#define GFX_BG(l) {MEMREGION_GFX1, 0, &l, 0, 32}
#define GFX_SPR(l) {MEMREGION_GFX2, 0, &l, 256, 32}

const GraphicsDecodeEntry kungfum_gfx[] = {GFX_BG(tiles1024), GFX_SPR(sprites1024), {}};
// The text has two planes, so its 8 codes of 4 pens take the colours 512-543. This is why the
// machine is built with 544 colours.
const GraphicsDecodeEntry battroad_gfx[] = {
    GFX_BG(tiles1024), GFX_SPR(sprites512), {MEMREGION_GFX3, 0, &battroad_text, 512, 8}, {}};
const GraphicsDecodeEntry ldrun_gfx[] = {GFX_BG(tiles1024), GFX_SPR(sprites256), {}};
const GraphicsDecodeEntry ldrun2_gfx[] = {GFX_BG(tiles1024), GFX_SPR(sprites512), {}};
const GraphicsDecodeEntry ldrun3_gfx[] = {GFX_BG(tiles2048), GFX_SPR(sprites512), {}};
const GraphicsDecodeEntry ldrun4_gfx[] = {GFX_BG(tiles2048), GFX_SPR(sprites1024), {}};
// The text layer gets a third block of 256 colours from 512 up, which brings this game to 768.
const GraphicsDecodeEntry lotlot_gfx[] = {
    GFX_BG(lotlot_tiles), GFX_SPR(sprites256), {MEMREGION_GFX3, 0, &lotlot_tiles, 512, 32}, {}};
// The text starts at colour 0 and so shares the background's 256 colours; the total stays at 512.
const GraphicsDecodeEntry kidniki_gfx[] = {
    GFX_BG(tiles4096), GFX_SPR(sprites2048), {MEMREGION_GFX3, 0, &kidniki_text, 0, 32}, {}};
const GraphicsDecodeEntry spelunkr_gfx[] = {
    GFX_BG(tiles4096), GFX_SPR(sprites1024), {MEMREGION_GFX3, 0, &spelunkr_text, 0, 32}, {}};
// Written out without the macros because the background has 64 codes, or 512 colours, and pushes
// the sprites up to 512-767. The text shares the background's range.
const GraphicsDecodeEntry spelunk2_gfx[] = {{MEMREGION_GFX1, 0, &tiles4096, 0, 64},
                                            {MEMREGION_GFX2, 0, &sprites1024, 512, 32},
                                            {MEMREGION_GFX3, 0, &spelunkr_text, 0, 64},
                                            {}};

#undef GFX_BG
#undef GFX_SPR

// ---------------------------------------------------------------------------
// Machines

constexpr MachineDescription make_m62(const ReadRange* rd, const WriteRange* wr, const PortReadRange* prd,
                                      const PortWriteRange* pwr, int min_x, int max_x,
                                      const GraphicsDecodeEntry* gfx, int colours,
                                      void (*palette)(uint8_t*, uint16_t*, const uint8_t*), int32_t (*start)(),
                                      void (*update)(Bitmap*, int32_t)) {
    // What the games have in common is set here: the clock, one interrupt a frame, the sound
    // board, the frame rate and the bitmap size. The parameters carry what differs. Each table
    // passed in has to end with its empty entry.
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, rd, wr, prd, pwr, interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.cpu[1] = irem_sound_cpu;
    m.frames_per_second = 55.0f;
    m.vblank_duration = 1790;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 512;
    m.screen_height = 256;
    // The bitmap is 512 wide for each game and only the visible columns differ: 128-383 shows 256
    // pixels, 64-447 shows 384. Both are centred.
    m.visible_area = {min_x, max_x, 0, 255};
    m.gfxdecodeinfo = gfx;
    // Palette size and colour table are given the same length, so `colours` has to reach the end
    // of the highest range in the game's graphics table, for example 512 + 32 x 8 = 768 for
    // lotlot.
    m.total_colors = colours;
    m.color_table_len = colours;
    m.vh_init_palette = palette;
    m.vh_start = start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = update;
    m.sound[0] = irem_sound_slot_ay();
    m.sound[1] = irem_sound_slot_msm();
    return m;
}

}  // namespace

// The plain 512-colour case: 256 for the background and 256 for the sprites.
MachineDescription machine_kungfum =
    make_m62(kungfum_readmem, kungfum_writemem, m62_readport, m62_writeport, 128, 383, kungfum_gfx, 512,
             m62_palette_from_proms, kungfum_video_start, kungfum_video_update);
// Has its own palette function besides the larger colour count, since 32 text colours follow the
// usual 512.
MachineDescription machine_battroad =
    make_m62(battroad_readmem, battroad_writemem, m62_readport, battroad_writeport, 128, 383, battroad_gfx, 544,
             battroad_palette_from_proms, kungfum_video_start, battroad_video_update);
MachineDescription machine_ldrun = make_m62(ldrun_readmem, ldrun_writemem, m62_readport, m62_writeport, 64, 447,
                                            ldrun_gfx, 512, m62_palette_from_proms, ldrun_video_start,
                                            ldrun_video_update);
MachineDescription machine_ldrun2 = make_m62(ldrun2_readmem, ldrun2_writemem, ldrun2_readport, ldrun2_writeport,
                                             64, 447, ldrun2_gfx, 512, m62_palette_from_proms, ldrun_video_start,
                                             ldrun_video_update);
MachineDescription machine_ldrun3 = make_m62(ldrun3_readmem, ldrun3_writemem, m62_readport, ldrun3_writeport, 64,
                                             447, ldrun3_gfx, 512, m62_palette_from_proms, ldrun_video_start,
                                             ldrun_video_update);
// Shares the start function of the other Lode Runners but has an update function of its own.
MachineDescription machine_ldrun4 = make_m62(ldrun4_readmem, ldrun4_writemem, m62_readport, ldrun4_writeport, 64,
                                             447, ldrun4_gfx, 512, m62_palette_from_proms, ldrun_video_start,
                                             ldrun4_video_update);
MachineDescription machine_lotlot = make_m62(lotlot_readmem, lotlot_writemem, m62_readport, m62_writeport, 64, 447,
                                             lotlot_gfx, 768, m62_palette_from_proms, ldrun_video_start,
                                             lotlot_video_update);
// Combines the start function of kungfum with the wider picture of the Lode Runner machines.
MachineDescription machine_kidniki = make_m62(kidniki_readmem, kidniki_writemem, m62_readport, kidniki_writeport,
                                              64, 447, kidniki_gfx, 512, m62_palette_from_proms,
                                              kungfum_video_start, kidniki_video_update);
// Uses the common port lists on both sides, since its extra registers are in memory.
MachineDescription machine_spelunkr = make_m62(spelunkr_readmem, spelunkr_writemem, m62_readport, m62_writeport,
                                               64, 447, spelunkr_gfx, 512, m62_palette_from_proms,
                                               spelunkr_video_start, spelunkr_video_update);
// Needs a palette function of its own: its 768 colours are divided 512 + 256, unlike the three
// equal blocks of lotlot.
MachineDescription machine_spelunk2 = make_m62(spelunk2_readmem, spelunk2_writemem, m62_readport, m62_writeport,
                                               64, 447, spelunk2_gfx, 768, spelunk2_palette_from_proms,
                                               spelunkr_video_start, spelunk2_video_update);
// Has the size, the visible columns and the frame rate of the kungfum machine. The clones without
// a ROM list use it in place of a real board description.
MachineDescription machine_m62_unknown_roms = make_unknown_roms_machine(512, 256, {128, 383, 0, 255}, 55.0f);

// ---------------------------------------------------------------------------
// Input ports

namespace {
using namespace port_templates;

// The impulse flag makes the input last for a set length of 19 instead of for as long as the key
// is held.
constexpr uint32_t COIN3 = IPT_COIN3 | IPF_IMPULSE | ipf_impulse_length(19);

// `bit10` says what mask 0x10 carries, the only bit whose role differs between the players:
// unknown in player 1's port, the second coin slot in player 2's. The defaults equal the masks, so
// an idle input reads as 1.
#define M62_PLAYER(p, bit10)                                                                               \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | p), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | p),             \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | p), bit(0x08, 0x08, IPT_JOYSTICK_UP | p), bit(0x10, 0x10, bit10), \
        bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_BUTTON1 | p)

// Expands to the first three ports, so a list that begins with it has its two banks of switches at
// ports 3 and 4.
#define M62_PORTS_0_2                                                                                      \
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, COIN3),             \
        bit(0x08, 0x08, IPT_COIN1), bit(0xF0, 0xF0, IPT_UNUSED), M62_PLAYER(IPF_PLAYER1, IPT_UNKNOWN),         \
        M62_PLAYER(IPF_PLAYER2, IPT_COIN2)

// Uses the upper four bits of port 3, with 0xF0 as the default. Going down from 0xF0 to 0x90 the
// price rises from 1 to 7 coins, and from 0x70 to 0x10 one coin buys 2 to 8 credits. Value 0x80
// has no entry.
#define COINAGE_A                                                                                          \
    label(0xF0, 0xF0, "Coinage"), choice(0x90, "7 Coins/1 Credit"), choice(0xA0, "6 Coins/1 Credit"),       \
        choice(0xB0, "5 Coins/1 Credit"), choice(0xC0, "4 Coins/1 Credit"), choice(0xD0, "3 Coins/1 Credit"),  \
        choice(0xE0, "2 Coins/1 Credit"), choice(0xF0, "1 Coin/1 Credit"), choice(0x70, "1 Coin/2 Credits"),   \
        choice(0x60, "1 Coin/3 Credits"), choice(0x50, "1 Coin/4 Credits"), choice(0x40, "1 Coin/5 Credits"),  \
        choice(0x30, "1 Coin/6 Credits"), choice(0x20, "1 Coin/7 Credits"), choice(0x10, "1 Coin/8 Credits"),  \
        choice(0x00, "Free Play")

// Sits in the same four bits as COINAGE_A but gives most values another meaning: 0x90 is 1 coin
// for 2 credits here and 7 coins for 1 credit there. A game must therefore use the set that fits
// its program.
#define COINAGE_B                                                                                          \
    label(0xF0, 0xF0, "Coinage"), choice(0xA0, "6 Coins/1 Credit"), choice(0xB0, "5 Coins/1 Credit"),       \
        choice(0xC0, "4 Coins/1 Credit"), choice(0xD0, "3 Coins/1 Credit"), choice(0x10, "8 Coins/3 Credits"), \
        choice(0xE0, "2 Coins/1 Credit"), choice(0x20, "5 Coins/3 Credits"), choice(0x30, "3 Coins/2 Credits"), \
        choice(0xF0, "1 Coin/1 Credit"), choice(0x40, "2 Coins/3 Credits"), choice(0x90, "1 Coin/2 Credits"),  \
        choice(0x80, "1 Coin/3 Credits"), choice(0x70, "1 Coin/4 Credits"), choice(0x60, "1 Coin/5 Credits"),  \
        choice(0x50, "1 Coin/6 Credits"), choice(0x00, "Free Play")

// The digits in the name are the lives for the values 0x0C, 0x08, 0x04 and 0x00 in that order;
// they do not rise evenly.
#define LIVES_3245 label(0x0C, 0x0C, "Lives"), choice(0x0C, "3"), choice(0x08, "2"), choice(0x04, "4"), choice(0x00, "5")
// The names are given from value 3 down to 0, so the first one is the default.
#define FOUR_SPEEDS(name, a, b, c, d)                                                                       \
    label(0x03, 0x03, name), choice(0x03, a), choice(0x02, b), choice(0x01, c), choice(0x00, d)
#define OFF_ON(mask, name) label(mask, mask, name), choice(mask, "Off"), choice(0x00, "On")
// Same bits and default as OFF_ON, but flagged as a cheat, so the setting can be kept out of the
// normal list of switches.
#define CHEAT(mask, name) label(mask, mask, name, IPF_CHEAT_ONLY), choice(mask, "Off"), choice(0x00, "On")
#define FLIP_SCREEN label(0x01, 0x01, "Flip Screen"), choice(0x01, "Off"), choice(0x00, "On")
// The default has the bit clear, unlike most switches here: 0 means Upright.
#define CABINET label(0x02, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x02, "Cocktail")
#define COIN_MODE label(0x04, 0x04, "Coin Mode"), choice(0x04, "Mode 1"), choice(0x00, "Mode 2")
// The F2 key toggles the switch at each press. The label is a parameter because ldrun4 needs a
// longer text.
#define SERVICE_NAMED(name)                                                                                \
    label(0x80, 0x80, name, IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"), choice(0x00, "On")
#define SERVICE SERVICE_NAMED("Service Mode")

}  // namespace

// The order of the ports is what read_input_port_0_r to read_input_port_4_r rely on. Bit 0 of the
// last port must stay Flip Screen, because m62_flipscreen_w reads it there; the same holds for the
// other lists.
const InputPortTemplate input_ports_kungfum[] = {
    M62_PORTS_0_2,
    PORT_START,
    label(0x01, 0x01, "Difficulty"), choice(0x01, "Easy"), choice(0x00, "Hard"),
    label(0x02, 0x02, "Energy Loss"), choice(0x02, "Slow"), choice(0x00, "Fast"),
    label(0x0C, 0x0C, "Lives"), choice(0x0C, "3"), choice(0x08, "2"), choice(0x04, "4"), choice(0x00, "5"),
    COINAGE_A,
    PORT_START,
    FLIP_SCREEN, CABINET, COIN_MODE,
    CHEAT(0x08, "Slow Motion Mode"), CHEAT(0x10, "Freeze"), CHEAT(0x20, "Level Selection Mode"),
    CHEAT(0x40, "Invulnerability"), SERVICE,
    LIST_END,
};

namespace {

// The first switch at mask 0x08 of the last port defaults to 0, which is On, so it is written out
// where OFF_ON would set the default to Off.
const InputPortTemplate input_ports_battroad[] = {
    M62_PORTS_0_2,
    PORT_START,
    FOUR_SPEEDS("Energy Decrease", "Slow", "Medium", "Fast", "Fastest"),
    OFF_ON(0x04, "Unknown"), OFF_ON(0x08, "Unknown"), COINAGE_A,
    PORT_START,
    FLIP_SCREEN, CABINET, COIN_MODE,
    label(0x08, 0x00, "Unknown"), choice(0x00, "On"), choice(0x08, "Off"),
    CHEAT(0x10, "Freeze"), OFF_ON(0x20, "Unknown"), CHEAT(0x40, "Invulnerability"), SERVICE,
    LIST_END,
};

// The last port of the first three Lode Runner games. ldrun4 gives the masks 0x02 and 0x10 other
// meanings and so has its own.
#define LDRUN_PORT4                                                                                        \
    PORT_START, FLIP_SCREEN, CABINET, COIN_MODE, OFF_ON(0x08, "Unknown"), CHEAT(0x10, "Freeze"),            \
        CHEAT(0x20, "Level Selection Mode"), CHEAT(0x40, "Invulnerability"), SERVICE

const InputPortTemplate input_ports_ldrun[] = {
    M62_PORTS_0_2,
    PORT_START,
    FOUR_SPEEDS("Timer Speed", "Slow", "Medium", "Fast", "Fastest"), LIVES_3245, COINAGE_A,
    LDRUN_PORT4,
    LIST_END,
};

// Lode Runner II and III: the same switches, each game its own list.
#define LDRUN2_PORTS                                                                                       \
    M62_PORTS_0_2, PORT_START, label(0x01, 0x01, "Timer Speed"), choice(0x01, "Slow"), choice(0x00, "Fast"),  \
        label(0x02, 0x02, "Game Speed"), choice(0x02, "High"), choice(0x00, "Low"), LIVES_3245, COINAGE_A,     \
        LDRUN_PORT4, LIST_END

const InputPortTemplate input_ports_ldrun2[] = {LDRUN2_PORTS};
const InputPortTemplate input_ports_ldrun3[] = {LDRUN2_PORTS};

#undef LDRUN2_PORTS

// In the last port mask 0x02 holds the lives for two players instead of the cabinet type, and 0x10
// allows or forbids a two-player game. That is why CABINET and LDRUN_PORT4 are not used.
const InputPortTemplate input_ports_ldrun4[] = {
    M62_PORTS_0_2,
    PORT_START,
    label(0x01, 0x01, "Timer Speed"), choice(0x01, "Slow"), choice(0x00, "Fast"),
    label(0x02, 0x02, "2 Players Game"), choice(0x02, "2 Credits"), choice(0x00, "1 Credit"),
    label(0x0C, 0x0C, "1 Player Lives"), choice(0x0C, "3"), choice(0x08, "2"), choice(0x04, "4"), choice(0x00, "5"),
    COINAGE_A,
    PORT_START,
    FLIP_SCREEN,
    label(0x02, 0x02, "2 Players Lives"), choice(0x02, "5"), choice(0x00, "6"),
    COIN_MODE, OFF_ON(0x08, "Unknown"),
    label(0x10, 0x10, "Allow 2 Players Game"), choice(0x10, "Yes"), choice(0x00, "No"),
    CHEAT(0x20, "Level Selection Mode"), CHEAT(0x40, "Invulnerability"),
    SERVICE_NAMED("Service Mode (must set 2P game to No)"),
    LIST_END,
};

// The lives look like LIVES_3245 but the values mean something else: 0x08 is 1 life, 0x04 is 2 and
// 0x00 is 4.
const InputPortTemplate input_ports_lotlot[] = {
    M62_PORTS_0_2,
    PORT_START,
    FOUR_SPEEDS("Speed", "Very Slow", "Slow", "Fast", "Very Fast"),
    label(0x0C, 0x0C, "Lives"), choice(0x0C, "3"), choice(0x08, "1"), choice(0x04, "2"), choice(0x00, "4"),
    COINAGE_B,
    PORT_START,
    FLIP_SCREEN, CABINET, COIN_MODE,
    label(0x08, 0x00, "Demo Sounds"), choice(0x00, "On"), choice(0x08, "Off"),
    CHEAT(0x10, "Freeze"), OFF_ON(0x20, "Unknown"), CHEAT(0x40, "Invulnerability"), SERVICE,
    LIST_END,
};

// The lives are in the two lowest bits here, not in mask 0x0C, where difficulty and bonus life are
// instead.
const InputPortTemplate input_ports_kidniki[] = {
    M62_PORTS_0_2,
    PORT_START,
    label(0x03, 0x03, "Lives"), choice(0x03, "3"), choice(0x02, "2"), choice(0x01, "4"), choice(0x00, "5"),
    label(0x04, 0x04, "Difficulty"), choice(0x04, "Normal"), choice(0x00, "Hard"),
    label(0x08, 0x08, "Bonus Life"), choice(0x08, "50000"), choice(0x00, "80000"),
    COINAGE_B,
    PORT_START,
    FLIP_SCREEN, CABINET, COIN_MODE,
    label(0x08, 0x08, "Game Repeats"), choice(0x08, "No"), choice(0x00, "Yes"),
    label(0x10, 0x10, "Allow Continue"), choice(0x10, "Yes"), choice(0x00, "No"),
    CHEAT(0x20, "Freeze"), CHEAT(0x40, "Invulnerability"), SERVICE,
    LIST_END,
};

// Allow Continue is Yes when its bit is clear, and the default is 0.
const InputPortTemplate input_ports_spelunkr[] = {
    M62_PORTS_0_2,
    PORT_START,
    FOUR_SPEEDS("Energy Decrease", "Slow", "Medium", "Fast", "Fastest"), LIVES_3245, COINAGE_B,
    PORT_START,
    FLIP_SCREEN, CABINET, COIN_MODE,
    label(0x08, 0x00, "Allow Continue"), choice(0x00, "Yes"), choice(0x08, "No"),
    CHEAT(0x10, "Teleport"), CHEAT(0x20, "Freeze"), CHEAT(0x40, "Invulnerability"), SERVICE,
    LIST_END,
};

// Allow Continue has the opposite sense from spelunkr: the set bit means Yes. Both games default
// to Yes, but the lines cannot be exchanged.
const InputPortTemplate input_ports_spelunk2[] = {
    M62_PORTS_0_2,
    PORT_START,
    FOUR_SPEEDS("Energy Decrease", "Slow", "Medium", "Fast", "Fastest"), LIVES_3245, COINAGE_B,
    PORT_START,
    FLIP_SCREEN, CABINET, COIN_MODE,
    label(0x08, 0x08, "Allow Continue"), choice(0x08, "Yes"), choice(0x00, "No"),
    OFF_ON(0x10, "Unknown"), CHEAT(0x20, "Freeze"), CHEAT(0x40, "Invulnerability"), SERVICE,
    LIST_END,
};

#undef M62_PLAYER
#undef M62_PORTS_0_2
#undef COINAGE_A
#undef COINAGE_B
#undef LIVES_3245
#undef FOUR_SPEEDS
#undef OFF_ON
#undef CHEAT
#undef FLIP_SCREEN
#undef CABINET
#undef COIN_MODE
#undef SERVICE_NAMED
#undef SERVICE
#undef LDRUN_PORT4

// ---------------------------------------------------------------------------
// ROM lists

#define CPU1(size) ROM_REGION(size, MEMREGION_CPU1)
// A full 64K for the sound CPU. The files are placed at the top of it, so that they end at 0xFFFF,
// and shorter programs simply start higher.
#define CPU2 ROM_REGION(0x10000, MEMREGION_CPU2)
// Pastes the number into the region name. The data is needed only until the graphics are decoded,
// so the region is marked for disposal; the CPU and PROM regions are not.
#define GFX(n, size) ROM_REGION(size, MEMREGION_GFX##n | MEMREGION_DISPOSE)
#define PROMS(size) ROM_REGION(size, MEMREGION_PROMS)
#define L(name, at, len) ROM_LOAD(name, at, len, 0)
// Lays six files of 0x100 bytes end to end over 0x000-0x5FF, so whatever follows starts at 0x600.
// The order of the names decides which file lands in which block.
#define PALETTE6(a, b, c, d, e, f)                                                                         \
    L(a, 0x000, 0x100), L(b, 0x100, 0x100), L(c, 0x200, 0x100), L(d, 0x300, 0x100), L(e, 0x400, 0x100),       \
        L(f, 0x500, 0x100)
// A text file in eight 0x800-byte pieces.
#define PIECES(name, base)                                                                                 \
    L(name, base + 0x0000, 0x800), ROM_CONTINUE(base + 0x2000, 0x800), ROM_CONTINUE(base + 0x0800, 0x800),      \
        ROM_CONTINUE(base + 0x2800, 0x800), ROM_CONTINUE(base + 0x1000, 0x800),                                \
        ROM_CONTINUE(base + 0x3000, 0x800), ROM_CONTINUE(base + 0x1800, 0x800), ROM_CONTINUE(base + 0x3800, 0x800)
// Splits a 0x4000-byte file as PIECES does, except that the fifth and seventh pieces go to 0x0000
// and 0x0800, on top of the first and third. Pieces are placed in file order, so the later ones
// stay. spelunkr_text takes its left four pixels from 0x0000-0x0FFF of a plane and the other eight
// from 0x2000-0x2FFF.
#define FIRST_PIECES(name)                                                                                 \
    L(name, 0x0000, 0x800), ROM_CONTINUE(0x2000, 0x800), ROM_CONTINUE(0x0800, 0x800),                           \
        ROM_CONTINUE(0x2800, 0x800), ROM_CONTINUE(0x0000, 0x800), ROM_CONTINUE(0x3000, 0x800),                 \
        ROM_CONTINUE(0x0800, 0x800), ROM_CONTINUE(0x3800, 0x800)

// Background planes are one file each. The sprites need four files of 0x2000 a plane, so the files
// must stay in groups of four at 0x00000, 0x08000 and 0x10000.
const RomModule rom_kungfum[] = {
    CPU1(0x10000), L("a-4e-c.bin", 0x0000, 0x4000), L("a-4d-c.bin", 0x4000, 0x4000),
    CPU2, L("a-3e-.bin", 0xA000, 0x2000), L("a-3f-.bin", 0xC000, 0x2000), L("a-3h-.bin", 0xE000, 0x2000),
    GFX(1, 0x6000), L("g-4c-a.bin", 0x0000, 0x2000), L("g-4d-a.bin", 0x2000, 0x2000), L("g-4e-a.bin", 0x4000, 0x2000),
    GFX(2, 0x18000), L("b-4k-.bin", 0x00000, 0x2000), L("b-4f-.bin", 0x02000, 0x2000), L("b-4l-.bin", 0x04000, 0x2000),
    L("b-4h-.bin", 0x06000, 0x2000), L("b-3n-.bin", 0x08000, 0x2000), L("b-4n-.bin", 0x0A000, 0x2000),
    L("b-4m-.bin", 0x0C000, 0x2000), L("b-3m-.bin", 0x0E000, 0x2000), L("b-4c-.bin", 0x10000, 0x2000),
    L("b-4e-.bin", 0x12000, 0x2000), L("b-4d-.bin", 0x14000, 0x2000), L("b-4a-.bin", 0x16000, 0x2000),
    PROMS(0x720), PALETTE6("g-1j-.bin", "b-1m-.bin", "g-1f-.bin", "b-1n-.bin", "g-1h-.bin", "b-1l-.bin"),
    L("b-5f-.bin", 0x600, 0x20), L("b-6f-.bin", 0x620, 0x100),
    ROM_LIST_END(),
};

// Pages for the bank window start at 0x10000, 0x2000 bytes each. The last file is at 0x1C000,
// which is bank value 6; value 5, at 0x1A000, has no file.
const RomModule rom_battroad[] = {
    CPU1(0x1E000), L("br-a-4e.b", 0x0000, 0x2000), L("br-a-4d.b", 0x2000, 0x2000), L("br-a-4b.b", 0x4000, 0x2000),
    L("br-a-4a", 0x6000, 0x2000), L("br-c-7c", 0x10000, 0x2000), L("br-c-7l", 0x12000, 0x2000),
    L("br-c-7d", 0x14000, 0x2000), L("br-c-7b", 0x16000, 0x2000), L("br-c-7a", 0x18000, 0x2000),
    L("br-c-7k", 0x1C000, 0x2000),
    CPU2, L("br-a-3e", 0xA000, 0x2000), L("br-a-3f", 0xC000, 0x2000), L("br-a-3h", 0xE000, 0x2000),
    GFX(1, 0x6000), L("br-c-6h", 0x0000, 0x2000), L("br-c-6n", 0x2000, 0x2000), L("br-c-6k", 0x4000, 0x2000),
    GFX(2, 0xC000), L("br-b-4k.a", 0x0000, 0x2000), L("br-b-4f.a", 0x2000, 0x2000), L("br-b-3n.a", 0x4000, 0x2000),
    L("br-b-4n.a", 0x6000, 0x2000), L("br-b-4c.a", 0x8000, 0x2000), L("br-b-4e.a", 0xA000, 0x2000),
    GFX(3, 0x4000), L("br-c-1b", 0x0000, 0x2000), L("br-c-1c", 0x2000, 0x2000),
    PROMS(0x740), PALETTE6("br-c-3j", "br-b-1m", "br-c-3l", "br-b-1n", "br-c-3k", "br-b-1l"),
    L("br-c-1j", 0x600, 0x20), L("br-b-5p", 0x620, 0x20), L("br-b-6f", 0x640, 0x100),
    ROM_LIST_END(),
};

// One file a plane for both background and sprites. The sound program is two files, so it begins
// at 0xC000.
const RomModule rom_ldrun[] = {
    CPU1(0x10000), L("lr-a-4e", 0x0000, 0x2000), L("lr-a-4d", 0x2000, 0x2000), L("lr-a-4b", 0x4000, 0x2000),
    L("lr-a-4a", 0x6000, 0x2000),
    CPU2, L("lr-a-3f", 0xC000, 0x2000), L("lr-a-3h", 0xE000, 0x2000),
    GFX(1, 0x6000), L("lr-e-2d", 0x0000, 0x2000), L("lr-e-2j", 0x2000, 0x2000), L("lr-e-2f", 0x4000, 0x2000),
    GFX(2, 0x6000), L("lr-b-4k", 0x0000, 0x2000), L("lr-b-3n", 0x2000, 0x2000), L("lr-b-4c", 0x4000, 0x2000),
    PROMS(0x720), PALETTE6("lr-e-3m", "lr-b-1m", "lr-e-3l", "lr-b-1n", "lr-e-3n", "lr-b-1l"),
    L("lr-b-5p", 0x600, 0x20), L("lr-b-6f", 0x620, 0x100),
    ROM_LIST_END(),
};

// The two files at 0x10000 and 0x12000 are the pages between which ldrun2_bankswitch_w and
// ldrun2_bankswitch_r choose.
const RomModule rom_ldrun2[] = {
    CPU1(0x14000), L("lr2-a-4e.a", 0x0000, 0x2000), L("lr2-a-4d", 0x2000, 0x2000), L("lr2-a-4a.a", 0x4000, 0x2000),
    L("lr2-a-4a", 0x6000, 0x2000), L("lr2-h-1c.a", 0x10000, 0x2000), L("lr2-h-1d.a", 0x12000, 0x2000),
    CPU2, L("lr2-a-3e", 0xA000, 0x2000), L("lr2-a-3f", 0xC000, 0x2000), L("lr2-a-3h", 0xE000, 0x2000),
    GFX(1, 0x6000), L("lr2-h-1e", 0x0000, 0x2000), L("lr2-h-1j", 0x2000, 0x2000), L("lr2-h-1h", 0x4000, 0x2000),
    GFX(2, 0xC000), L("lr2-b-4k", 0x0000, 0x2000), L("lr2-b-4f", 0x2000, 0x2000), L("lr2-b-3n", 0x4000, 0x2000),
    L("lr2-b-4n", 0x6000, 0x2000), L("lr2-b-4c", 0x8000, 0x2000), L("lr2-b-4e", 0xA000, 0x2000),
    PROMS(0x720), PALETTE6("lr2-h-3m", "lr2-b-1m", "lr2-h-3l", "lr2-b-1n", "lr2-h-3n", "lr2-b-1l"),
    L("lr2-b-5p", 0x600, 0x20), L("lr2-b-6f", 0x620, 0x100),
    ROM_LIST_END(),
};

// An extra 0x100-byte PROM sits at 0x620 and moves the last one to 0x720, where kungfum and ldrun
// have theirs at 0x620.
const RomModule rom_ldrun3[] = {
    CPU1(0x10000), L("lr3-a-4e", 0x0000, 0x4000), L("lr3-a-4d.a", 0x4000, 0x4000), L("lr3-a-4b.a", 0x8000, 0x4000),
    CPU2, L("lr3-a-3d", 0x8000, 0x4000), L("lr3-a-3f", 0xC000, 0x4000),
    GFX(1, 0xC000), L("lr3-n-2a", 0x0000, 0x4000), L("lr3-n-2c", 0x4000, 0x4000), L("lr3-n-2b", 0x8000, 0x4000),
    GFX(2, 0xC000), L("lr3-b-4k", 0x0000, 0x4000), L("lr3-b-3n", 0x4000, 0x4000), L("lr3-b-4c", 0x8000, 0x4000),
    PROMS(0x820), PALETTE6("lr3-n-2l", "lr3-b-1m", "lr3-n-2k", "lr3-b-1n", "lr3-n-2m", "lr3-b-1l"),
    L("lr3-b-5p", 0x600, 0x20), L("lr3-n-4f", 0x620, 0x100), L("lr3-b-6f", 0x720, 0x100),
    ROM_LIST_END(),
};

// The 0x8000-byte file at 0x10000 holds both 16K pages of ldrun4_bankswitch_w.
const RomModule rom_ldrun4[] = {
    CPU1(0x18000), L("lr4-a-4e", 0x0000, 0x4000), L("lr4-a-4d.c", 0x4000, 0x4000), L("lr4-v-4k", 0x10000, 0x8000),
    CPU2, L("lr4-a-3d", 0x8000, 0x4000), L("lr4-a-3f", 0xC000, 0x4000),
    GFX(1, 0xC000), L("lr4-v-2b", 0x0000, 0x4000), L("lr4-v-2d", 0x4000, 0x4000), L("lr4-v-2c", 0x8000, 0x4000),
    GFX(2, 0x18000), L("lr4-b-4k", 0x00000, 0x4000), L("lr4-b-4f", 0x04000, 0x4000), L("lr4-b-3n", 0x08000, 0x4000),
    L("lr4-b-4n", 0x0C000, 0x4000), L("lr4-b-4c", 0x10000, 0x4000), L("lr4-b-4e", 0x14000, 0x4000),
    PROMS(0x820), PALETTE6("lr4-v-1m", "lr4-b-1m", "lr4-v-1n", "lr4-b-1n", "lr4-v-1p", "lr4-b-1l"),
    L("lr4-b-5p", 0x600, 0x20), L("lr4-v-4h", 0x620, 0x100), L("lr4-b-6f", 0x720, 0x100),
    ROM_LIST_END(),
};

// With 768 colours the palette takes nine files of 0x100, three to each group of 0x300, so
// PALETTE6 does not fit and the later PROMs begin at 0x900.
const RomModule rom_lotlot[] = {
    CPU1(0x10000), L("lot-a-4e", 0x0000, 0x4000), L("lot-a-4d", 0x4000, 0x4000),
    CPU2, L("lot-a-3h", 0xE000, 0x2000),
    GFX(1, 0x6000), L("lot-k-4a", 0x0000, 0x2000), L("lot-k-4c", 0x2000, 0x2000), L("lot-k-4b", 0x4000, 0x2000),
    GFX(2, 0x6000), L("lot-b-4k", 0x0000, 0x2000), L("lot-b-3n", 0x2000, 0x2000), L("lot-b-4c", 0x4000, 0x2000),
    GFX(3, 0x6000), L("lot-k-4p", 0x0000, 0x2000), L("lot-k-4l", 0x2000, 0x2000), L("lot-k-4n", 0x4000, 0x2000),
    PROMS(0xE20), L("lot-k-2f", 0x000, 0x100), L("lot-b-1m", 0x100, 0x100), L("lot-k-2l", 0x200, 0x100),
    L("lot-k-2e", 0x300, 0x100), L("lot-b-1n", 0x400, 0x100), L("lot-k-2k", 0x500, 0x100),
    L("lot-k-2d", 0x600, 0x100), L("lot-b-1l", 0x700, 0x100), L("lot-k-2j", 0x800, 0x100),
    L("lot-b-5p", 0x900, 0x20), L("lot-k-7e", 0x920, 0x200), L("lot-k-7h", 0xB20, 0x200), L("lot-b-6f", 0xD20, 0x100),
    ROM_LIST_END(),
};

// The file dr12.8l is split: its first half goes to 0x18000, the second to 0x28000. In terms of
// m62_bankswitch_w these are values 4-5 and 12-13, so the gap between them must be kept.
const RomModule rom_kidniki[] = {
    CPU1(0x30000), L("dr04.4e", 0x0000, 0x4000), L("dr03.4cd", 0x4000, 0x4000), L("dr11.8k", 0x10000, 0x8000),
    L("dr12.8l", 0x18000, 0x4000), ROM_CONTINUE(0x28000, 0x4000),
    CPU2, L("dr00.3a", 0x4000, 0x4000), L("dr01.3cd", 0x8000, 0x4000), L("dr02.3f", 0xC000, 0x4000),
    GFX(1, 0x18000), L("dr06.2b", 0x00000, 0x8000), L("dr07.2dc", 0x08000, 0x8000), L("dr05.2a", 0x10000, 0x8000),
    GFX(2, 0x30000), L("dr21.4k", 0x00000, 0x4000), L("dr19.4f", 0x04000, 0x4000), L("dr22.4l", 0x08000, 0x4000),
    L("dr20.4jh", 0x0C000, 0x4000), L("dr14.3p", 0x10000, 0x4000), L("dr24.4p", 0x14000, 0x4000),
    L("dr23.4nm", 0x18000, 0x4000), L("dr13.3nm", 0x1C000, 0x4000), L("dr16.4cb", 0x20000, 0x4000),
    L("dr18.4e", 0x24000, 0x4000), L("dr17.4dc", 0x28000, 0x4000), L("dr15.4a", 0x2C000, 0x4000),
    GFX(3, 0xC000), L("dr08.4l", 0x0000, 0x4000), L("dr09.4m", 0x4000, 0x4000), L("dr10.4n", 0x8000, 0x4000),
    PROMS(0x920), PALETTE6("dr25.3f", "dr30.1m", "dr26.3h", "dr31.1n", "dr27.3j", "dr29.1l"),
    L("dr32.5p", 0x600, 0x20), L("dr28.8f", 0x620, 0x200), L("dr33.6f", 0x820, 0x100),
    ROM_LIST_END(),
};

// Each background plane is two files of 0x4000. Each text file fills one plane of 0x4000 bytes,
// matching the plane offsets of spelunkr_text.
const RomModule rom_spelunkr[] = {
    CPU1(0x18000), L("spra.4e", 0x0000, 0x4000), L("spra.4d", 0x4000, 0x4000), L("sprm.7c", 0x10000, 0x4000),
    L("sprm.7b", 0x14000, 0x4000),
    CPU2, L("spra.3d", 0x8000, 0x4000), L("spra.3f", 0xC000, 0x4000),
    GFX(1, 0x18000), L("sprm.1d", 0x00000, 0x4000), L("sprm.1e", 0x04000, 0x4000), L("sprm.3c", 0x08000, 0x4000),
    L("sprm.3b", 0x0C000, 0x4000), L("sprm.1c", 0x10000, 0x4000), L("sprm.1b", 0x14000, 0x4000),
    GFX(2, 0x18000), L("sprb.4k", 0x00000, 0x4000), L("sprb.4f", 0x04000, 0x4000), L("sprb.3p", 0x08000, 0x4000),
    L("sprb.4p", 0x0C000, 0x4000), L("sprb.4c", 0x10000, 0x4000), L("sprb.4e", 0x14000, 0x4000),
    GFX(3, 0xC000), FIRST_PIECES("sprm.4p"), PIECES("sprm.4l", 0x4000), PIECES("sprm.4m", 0x8000),
    PROMS(0x920), PALETTE6("sprm.2k", "sprb.1m", "sprm.2j", "sprb.1n", "sprm.2h", "sprb.1l"),
    L("sprb.5p", 0x600, 0x20), L("sprm.8h", 0x620, 0x200), L("sprb.6f", 0x820, 0x100),
    ROM_LIST_END(),
};

// The program files form two groups for spelunk2_bankswitch_w: 0x10000-0x1FFFF holds the sixteen
// pages of bank 2 and 0x20000-0x23FFF the four of bank 1. The first PROM is twice as long as the
// next five, so the later offsets differ from the PALETTE6 games.
const RomModule rom_spelunk2[] = {
    CPU1(0x24000), L("sp2-a.4e", 0x0000, 0x4000), L("sp2-a.4d", 0x4000, 0x4000), L("sp2-r.7d", 0x10000, 0x8000),
    L("sp2-r.7c", 0x18000, 0x8000), L("sp2-r.7b", 0x20000, 0x4000),
    CPU2, L("sp2-a.3d", 0x8000, 0x4000), L("sp2-a.3f", 0xC000, 0x4000),
    GFX(1, 0x18000), L("sp2-r.1d", 0x00000, 0x8000), L("sp2-r.3b", 0x08000, 0x8000), L("sp2-r.1b", 0x10000, 0x8000),
    GFX(2, 0x18000), L("sp2-b.4k", 0x00000, 0x4000), L("sp2-b.4f", 0x04000, 0x4000), L("sp2-b.3n", 0x08000, 0x4000),
    L("sp2-b.4n", 0x0C000, 0x4000), L("sp2-b.4c", 0x10000, 0x4000), L("sp2-b.4e", 0x14000, 0x4000),
    GFX(3, 0xC000), FIRST_PIECES("sp2-r.4l"), PIECES("sp2-r.4m", 0x4000), PIECES("sp2-r.4p", 0x8000),
    PROMS(0xA20), L("sp2-r.1k", 0x000, 0x200), L("sp2-r.2k", 0x200, 0x100), L("sp2-r.2j", 0x300, 0x100),
    L("sp2-b.1m", 0x400, 0x100), L("sp2-b.1n", 0x500, 0x100), L("sp2-b.1l", 0x600, 0x100),
    L("sp2-b.5p", 0x700, 0x20), L("sp2-r.8j", 0x720, 0x200), L("sp2-b.6f", 0x920, 0x100),
    ROM_LIST_END(),
};

#undef CPU1
#undef CPU2
#undef GFX
#undef PROMS
#undef L
#undef PALETTE6
#undef PIECES
#undef FIRST_PIECES



}  // namespace

// Declared ahead of the definitions so that a clone can name its parent whatever the order of the
// entries below.
extern const GameEntry driver_kungfum;
extern const GameEntry driver_ldrun;
extern const GameEntry driver_kidniki;

// `name` and `machine` are given without their prefixes, which the macro pastes on; `name` also
// becomes the short name as a string. `ports` and `rom` are full identifiers. The nullptr after
// the ports is the place of the init function, which no game here has.
#define VORN_GAME(parent, name, desc, year, maker, machine, ports, rom, flags)                                  \
    extern const GameEntry driver_##name = {"m62", parent, #name, desc, year, maker, &machine_##machine, ports, \
                                            nullptr, rom, flags};

// Parents name driver_root and clones name their parent's entry. A clone on m62_unknown_roms
// passes nullptr for its ROM list while borrowing the parent's input ports; giving it a real list
// means changing the machine argument as well.
VORN_GAME(&driver_root, kungfum, "Kung Fu Master", "1984", "Irem", kungfum, input_ports_kungfum, rom_kungfum, 0)
VORN_GAME(&driver_kungfum, kungfud, "Kung Fu Master (Data East)", "1984", "Irem (Data East license)",
          m62_unknown_roms, input_ports_kungfum, nullptr, 0)
VORN_GAME(&driver_kungfum, spartanx, "Spartan X (Japan)", "1984", "Irem", m62_unknown_roms, input_ports_kungfum,
          nullptr, 0)
VORN_GAME(&driver_kungfum, kungfub, "Kung Fu Master (bootleg set 1)", "1984", "bootleg", m62_unknown_roms,
          input_ports_kungfum, nullptr, 0)
VORN_GAME(&driver_kungfum, kungfub2, "Kung Fu Master (bootleg set 2)", "1984", "bootleg", m62_unknown_roms,
          input_ports_kungfum, nullptr, 0)
VORN_GAME(&driver_root, battroad, "The Battle-Road", "1984", "Irem", battroad, input_ports_battroad, rom_battroad, 5)
VORN_GAME(&driver_root, ldrun, "Lode Runner (set 1)", "1984", "Irem (licensed from Broderbund)", ldrun,
          input_ports_ldrun, rom_ldrun, 0)
VORN_GAME(&driver_ldrun, ldruna, "Lode Runner (set 2)", "1984", "Irem (licensed from Broderbund)", m62_unknown_roms,
          input_ports_ldrun, nullptr, 0)
VORN_GAME(&driver_root, ldrun2, "Lode Runner II - The Bungeling Strikes Back", "1984",
          "Irem (licensed from Broderbund)", ldrun2, input_ports_ldrun2, rom_ldrun2, 0)
VORN_GAME(&driver_root, ldrun3, "Lode Runner III - Majin No Fukkatsu", "1985", "Irem (licensed from Broderbund)",
          ldrun3, input_ports_ldrun3, rom_ldrun3, 0)
VORN_GAME(&driver_root, ldrun4, "Lode Runner IV - Teikoku Karano Dasshutsu", "1986",
          "Irem (licensed from Broderbund)", ldrun4, input_ports_ldrun4, rom_ldrun4, 0)
VORN_GAME(&driver_root, lotlot, "Lot Lot", "1985", "Irem (licensed from Tokuma Shoten)", lotlot, input_ports_lotlot,
          rom_lotlot, 0)
VORN_GAME(&driver_root, kidniki, "Kid Niki - Radical Ninja (US)", "1986", "Irem (Data East USA license)", kidniki,
          input_ports_kidniki, rom_kidniki, GAME_SOUND_INEXACT)
VORN_GAME(&driver_kidniki, yanchamr, "Kaiketsu Yanchamaru (Japan)", "1986", "Irem", m62_unknown_roms,
          input_ports_kidniki, nullptr, GAME_SOUND_INEXACT)
VORN_GAME(&driver_root, spelunkr, "Spelunker", "1985", "Irem (licensed from Broderbund)", spelunkr,
          input_ports_spelunkr, rom_spelunkr, 0)
VORN_GAME(&driver_root, spelunk2, "Spelunker II", "1986", "Irem (licensed from Broderbund)", spelunk2,
          input_ports_spelunk2, rom_spelunk2, 0)

#undef VORN_GAME
