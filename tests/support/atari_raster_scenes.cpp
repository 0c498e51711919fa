#include "atari_raster_scenes.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/driver.h"
#include "z80_board_scene.h"

namespace vt {

namespace {


// Where each board keeps its top program file, video RAM, colour registers
// and watchdog, and the register bytes of the scene's colours.
struct RasterBoard {
    uint16_t origin, reload, video, colours, watchdog;
    std::vector<uint8_t> playfield;  // pens 0-3 of the playfield (registers from `colours`)
    uint16_t object_colours;         // the object pens' registers
    std::vector<uint8_t> objects;
};

RasterBoard board_of(const char* game) {
    if (game_is(game, {"milliped"}))
        // Black, yellow, cyan, magenta; red, green, blue, white-ish.
        return {0xF000, 0x7000, 0x1000, 0x2480, 0x2680, {0xFF, 0x07, 0xE0, 0x18}, 0x2490, {0x1F, 0xE7, 0xF8, 0x00}};
    if (game_is(game, {"qwakprot"})) return {0xF000, 0xB000, 0x0400, 0x1C00, 0, {0xFF, 0x03, 0x1C, 0xE0}, 0, {}};
    return {0xF800, 0x3800, 0x0400, 0x1404, 0x2000, {0x0F, 0x0C, 0x09, 0x0A}, 0x140C, {0x0E, 0x0D, 0x0B, 0x08}};
}

}  // namespace

uint8_t centiped_char_pen(int code, int x, int y) {
    code &= 0x7F;
    if (code < 0x40) return 0;
    if (code == 0x7F) return (x < 4 && y < 2) ? 3 : 1;
    return static_cast<uint8_t>(code & 3);
}

uint8_t centiped_object_pen(int code, int x, int y) {
    if (!(code < 0x20 || (code >= 0x40 && code < 0x60))) return 0;
    if (x == 7) return 0;
    if (x == 0) return 3;
    return y < 8 ? 1 : 2;
}

uint8_t ccastles_object_pen(int code, int x, int y) {
    if (code != 1 || x == 7) return 7;
    if (x == 0) return 0;
    return y < 8 ? 1 : 2;
}

RegionImages cloak_images(const M6502BoardScene& main, const M6502BoardScene& graphics) {
    const int index = find_game("cloak");
    RegionImages r = index < 0 ? RegionImages{} : blank_regions(game_list[index]);
    if (index < 0) return r;
    const std::vector<uint8_t> a = build_m6502_scene(main), b = build_m6502_scene(graphics);
    std::copy(a.begin(), a.end(), r[0x81].begin() + main.origin);
    std::copy(b.begin(), b.end(), r[0x82].begin() + graphics.origin);
    encode_gfx_set(r, game_list[index], 0, centiped_char_pen);
    encode_gfx_set(r, game_list[index], 1, centiped_object_pen);
    return r;
}

M6502BoardScene cloak_graphics_scene() {
    M6502BoardScene s;
    s.origin = 0xC000;
    s.ram = 0x0200;
    // Every interrupt: into page A, a line of colour 5 along row 100 from
    // x 100 (shown from x 94) and one of colour 3 down column 200 from row
    // 60; then page A shown.
    s.loop_on_irq = true;
    s.loop_steps = {step_write(0x1200, 0x01), step_write(0x000B, 100), step_write(0x000F, 100)};
    for (int i = 0; i < 16; i++) s.loop_steps.push_back(step_write(0x000E, 5));
    s.loop_steps.push_back(step_write(0x000B, 200));
    s.loop_steps.push_back(step_write(0x000F, 60));
    for (int i = 0; i < 16; i++) s.loop_steps.push_back(step_write(0x000D, 3));
    s.loop_steps.push_back(step_write(0x1200, 0x00));
    return s;
}

uint8_t cloud9_object_pen(int code, int x, int y) {
    if (code != 1 || x == 15) return 0;
    if (x == 0) return 3;
    return y < 8 ? 1 : 2;
}

uint8_t jedi_char_pen(int code, int x, int y) {
    if (code == 4) return (x < 4 && y < 2) ? 3 : 1;
    return code < 4 ? static_cast<uint8_t>(code) : 0;
}

uint8_t jedi_tile_pen(int code, int x, int y) {
    if (code == 5) return (x < 8 && y < 4) ? 9 : 1;
    return code < 16 ? static_cast<uint8_t>(code) : 0;
}

uint8_t jedi_object_pen(int code, int x, int y) {
    if (code == 0x10) return 4;
    if (code == 0x11) return 5;
    if (code != 1 || x == 7) return 0;
    if (x == 0) return 3;
    return y < 8 ? 1 : 2;
}

std::vector<M6809Step> jedi_colour(uint16_t colour, uint16_t word) {
    return {step_write(static_cast<uint16_t>(0x2800 + colour), static_cast<uint8_t>(word)),
            step_write(static_cast<uint16_t>(0x2C00 + colour), static_cast<uint8_t>(word >> 8))};
}

RegionImages jedi_images(const M6502BoardScene& main, const M6502BoardScene& sound) {
    const int index = find_game("jedi");
    RegionImages r = index < 0 ? RegionImages{} : blank_regions(game_list[index]);
    if (index < 0) return r;
    const std::vector<uint8_t> a = build_m6502_scene(main), b = build_m6502_scene(sound);
    std::copy(a.begin(), a.end(), r[0x81].begin() + main.origin);
    std::copy(b.begin(), b.end(), r[0x82].begin() + sound.origin);
    encode_gfx_set(r, game_list[index], 0, jedi_char_pen);
    encode_gfx_set(r, game_list[index], 1, jedi_tile_pen);
    encode_gfx_set(r, game_list[index], 2, jedi_object_pen);
    return r;
}

M6502BoardScene jedi_sound_scene() {
    M6502BoardScene s;
    s.origin = 0xC000;
    s.ram = 0x0200;
    return s;
}

RegionImages atari_raster_images(const char* game, const M6502BoardScene& scene) {
    if (game_is(game, {"cloak"})) return cloak_images(scene, cloak_graphics_scene());
    if (game_is(game, {"jedi"})) return jedi_images(scene, jedi_sound_scene());
    const int index = find_game(game);
    RegionImages r = index < 0 ? RegionImages{} : blank_regions(game_list[index]);
    if (index < 0) return r;
    std::vector<uint8_t>& rom = r[0x81];
    const std::vector<uint8_t> program = build_m6502_scene(scene);
    std::copy(program.begin(), program.end(), rom.begin() + scene.origin);
    if (game_is(game, {"cloud9"})) {
        encode_gfx_set(r, game_list[index], 2, cloud9_object_pen);
        return r;
    }
    if (game_is(game, {"ccastles", "ccastle2"})) {
        encode_gfx_set(r, game_list[index], 0, ccastles_object_pen);
        return r;
    }
    // The top file is loaded below and again at the vectors.
    std::copy(program.begin(), program.end(), rom.begin() + board_of(game).reload);
    if (game_is(game, {"qwakprot"})) {
        // Both character sets as the 2-bit sets, the second with pens 4-7.
        encode_gfx_set(r, game_list[index], 0, centiped_char_pen);
        encode_gfx_set(r, game_list[index], 1, [](int code, int x, int y) {
            const uint8_t p = centiped_char_pen(code, x, y);
            return static_cast<uint8_t>(p ? p + 4 : 0);
        });
        encode_gfx_set(r, game_list[index], 2, centiped_object_pen);
    } else {
        encode_gfx_set(r, game_list[index], 0, centiped_char_pen);
        encode_gfx_set(r, game_list[index], 1, centiped_object_pen);
    }
    return r;
}

M6502BoardScene ccastles_scene() {
    M6502BoardScene s;
    s.origin = 0xA000;
    s.ram = 0x0200;
    // Bitmap value 0 blue, 2 green; 9 red foreground. Objects: pen 0 white,
    // 1 yellow, 2 cyan (pen 7 transparent). Flipped, these scroll values
    // place the bitmap unmoved.
    s.steps = {step_write(0x9C80, 0x01),        step_write(0x9D00, 24),          step_write(0x9F80 + 0x30, 0xC7),
               step_write(0x9F80 + 0x32, 0xF8), step_write(0x9F80 + 0x19, 0x3F), step_write(0x9F80 + 0x00, 0x00),
               step_write(0x9F80 + 0x01, 0x38), step_write(0x9F80 + 0x22, 0xC0)};
    // The bitmap RAM is filled by CPU stores, which show at the next full
    // repaint: the screen is flipped once they are in place.
    s.loop_on_irq = true;
    s.loop_steps = {step_write(0x9F04, 1), step_write(0x9E00, 0)};
    // The foreground rectangle: bitmap rows 40-79, x 96-159; the marker:
    // rows 0-1, x 0-3 green.
    for (int e = 40; e < 80; e++)
        s.blocks.push_back({static_cast<uint16_t>((e + 24) * 128 + 48), std::vector<uint8_t>(32, 0x99)});
    for (int e = 0; e < 2; e++) s.blocks.push_back({static_cast<uint16_t>((e + 24) * 128), {0x22, 0x22}});
    // Objects (code, 216 - y, attributes, x), all at y 160: behind the
    // foreground at x 89 and 100, in front at x 200; the rest transparent.
    std::vector<uint8_t> objects(0x100, 0);
    const uint8_t list[3][4] = {{1, 56, 0x80, 89}, {1, 56, 0x80, 100}, {1, 56, 0x00, 200}};
    for (int k = 0; k < 3; k++) std::copy(list[k], list[k] + 4, objects.begin() + 4 * k);
    s.blocks.push_back({0x8E00, objects});
    return s;
}

M6502BoardScene cloak_scene() {
    M6502BoardScene s;
    s.origin = 0xC000;
    s.ram = 0x0200;
    // Characters black, yellow, cyan, magenta; bitmap 0 black, 3 green, 5
    // white; objects red, blue, white (9-bit registers, active low).
    const std::pair<uint16_t, uint8_t> colours[] = {{0x40, 0xFF}, {0x01, 0x07}, {0x42, 0xC0}, {0x03, 0x38},
                                                    {0x50, 0xFF}, {0x53, 0xC7}, {0x15, 0x00}, {0x21, 0x3F},
                                                    {0x62, 0xF8}, {0x23, 0x00}};
    for (const auto& [offset, value] : colours)
        s.steps.push_back(step_write(static_cast<uint16_t>(0x3200 + offset), value));
    // Character row r holds the character of pen (r AND 3); row 4's first
    // cell the marker.
    std::vector<uint8_t> cells(0x400);
    for (int cell = 0; cell < 0x400; cell++) cells[size_t(cell)] = static_cast<uint8_t>(0x40 + ((cell / 32) & 3));
    cells[128] = 0x7F;
    s.blocks.push_back({0x0400, cells});
    // Objects: code 1 at (64, 80), code 1 mirrored at (120, 80); the rest
    // above the picture.
    std::vector<uint8_t> objects(0x100, 0);
    for (int n = 0; n < 64; n++) objects[size_t(n)] = 0xF8;
    objects[0] = 160, objects[64] = 0x01, objects[192] = 64;
    objects[1] = 160, objects[65] = 0x81, objects[193] = 120;
    s.blocks.push_back({0x3000, objects});
    s.loop_on_irq = true;
    s.loop_steps = {step_write(0x3A00, 0)};
    return s;
}

M6502BoardScene cloud9_scene() {
    M6502BoardScene s;
    s.origin = 0xE000;
    s.ram = 0x0200;
    // Bitmap pens 0-3 black, yellow, cyan, magenta; pen 33 (value 1 in the
    // upper bank) white; objects (colour 1) red, blue, green, and pen 49
    // (colour 3) white. Offsets from 0x40 leave blue's bit 6 weight off.
    const std::pair<uint8_t, uint8_t> colours[] = {{0x40, 0xFF}, {0x41, 0x03}, {0x42, 0xE0}, {0x43, 0x1C}, {0x61, 0x00},
                                                   {0x51, 0x1F}, {0x52, 0xFC}, {0x53, 0xE3}, {0x71, 0x00}};
    for (const auto& [offset, value] : colours)
        s.steps.push_back(step_write(static_cast<uint16_t>(0x5500 + offset), value));
    // Bytes to both planes: bands of 8 rows in values 0-3 over rows 24-55.
    s.steps.push_back(step_write(0x5584, 0x80));
    std::vector<uint8_t> rows(32 * 64);
    for (size_t i = 0; i < rows.size(); i++) rows[i] = static_cast<uint8_t>(((i / 64 / 8) & 3) * 0x11);
    s.blocks.push_back({0x0600, rows});
    // Objects: code 1 at (64, 80), code 1 mirrored both ways at (120, 80);
    // the rest transparent.
    std::vector<uint8_t> objects(0x100, 0);
    objects[0] = 160, objects[32] = 1, objects[96] = 64;
    objects[1] = 160, objects[33] = 1, objects[65] = 0xC0, objects[97] = 120;
    s.blocks.push_back({0x5000, objects});
    s.loop_on_irq = true;
    s.loop_steps = {step_write(0x5400, 0)};
    return s;
}

M6502BoardScene jedi_scene() {
    M6502BoardScene s;
    s.origin = 0xC000;
    s.ram = 0x0200;
    // Intensity 7 throughout: background value 1 blue, 9 green; character
    // values 1 and 3 over it yellow and white; object values 1-5 over it
    // red, green, white, cyan, magenta.
    const std::pair<uint16_t, uint16_t> colours[] = {{0x001, 0x0E07}, {0x009, 0x0E38}, {0x101, 0x0FF8},
                                                     {0x011, 0x0FC0}, {0x021, 0x0E38}, {0x031, 0x0FFF},
                                                     {0x041, 0x0E3F}, {0x051, 0x0FC7}, {0x301, 0x0FFF}};
    for (const auto& [colour, word] : colours)
        for (const M6809Step& step : jedi_colour(colour, word)) s.steps.push_back(step);
    // Background: tile 1 everywhere, the marker tile 5 in the top-left corner.
    std::vector<uint8_t> backdrop(0x800, 0);
    for (int t = 0; t < 0x400; t++) backdrop[size_t(t)] = 1;
    backdrop[0] = 5;
    s.blocks.push_back({0x2000, backdrop});
    // Characters: rows 10-11 (y 80-95) of value 1, the marker at row 2,
    // column 2; objects at y 120: code 1 at x 64, a tall one (picture 0x10)
    // at x 100.
    std::vector<uint8_t> cells(0xC00, 0);
    for (int c = 10 * 64; c < 12 * 64; c++) cells[size_t(c)] = 1;
    cells[2 * 64 + 2] = 4;
    uint8_t* objects = cells.data() + 0x7C0;
    objects[0] = 1, objects[128] = 120, objects[256] = 64;
    objects[1] = 0x10, objects[65] = 0x08, objects[129] = 100, objects[257] = 100;
    s.blocks.push_back({0x3000, cells});
    s.loop_on_irq = true;
    s.loop_steps = {step_write(0x1D80, 0)};
    return s;
}

M6502BoardScene atari_raster_scene(const char* game) {
    if (game_is(game, {"ccastles", "ccastle2"})) return ccastles_scene();
    if (game_is(game, {"jedi"})) return jedi_scene();
    if (game_is(game, {"cloud9"})) return cloud9_scene();
    if (game_is(game, {"cloak"})) return cloak_scene();
    const RasterBoard b = board_of(game);
    M6502BoardScene s;
    s.origin = b.origin;
    s.ram = 0x0200;
    for (size_t i = 0; i < b.playfield.size(); i++)
        s.steps.push_back(step_write(static_cast<uint16_t>(b.colours + i), b.playfield[i]));
    for (size_t i = 0; i < b.objects.size(); i++)
        s.steps.push_back(step_write(static_cast<uint16_t>(b.object_colours + i), b.objects[i]));
    // Row r of the playfield holds the character of pen (r AND 3); cell 0
    // the marker.
    std::vector<uint8_t> cells(0x400, 0);
    const bool millipede = game_is(game, {"milliped"});
    for (int cell = 0; cell < 960; cell++)
        cells[size_t(cell)] = static_cast<uint8_t>((millipede ? 0 : 0x40) + ((cell / 32) & 3));
    cells[0] = millipede ? 0x3F : 0x7F;
    // Two objects: code 1 at (64, 240 - 160), code 0x40 (Qwak: 1) flipped at
    // (120, 240 - 96); the others at y 240, below the picture.
    uint8_t* objects = cells.data() + 0x3C0;
    objects[0] = 0x02;
    objects[16] = 160;
    objects[32] = 64;
    objects[48] = 0x1B;  // pens 3, 2, 1 from 1, 2, 3
    objects[1] = 0x81;
    objects[17] = 96;
    objects[33] = 120;
    objects[49] = 0x24;  // pens 3, 2, 1 from 2, 1, 0
    s.blocks.push_back({b.video, cells});
    s.loop_on_irq = true;
    if (b.watchdog) s.loop_steps.push_back(step_write(b.watchdog, 0));
    s.loop_steps.push_back(step_copy(m6502_irq_count(s), static_cast<uint16_t>(b.video + 0x10)));
    return s;
}

RegionImages atari_raster_default_images(const char* game) {
    return atari_raster_images(game, atari_raster_scene(game));
}

}  // namespace vt
