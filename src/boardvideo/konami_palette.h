// The colour-PROM palette of most early Konami boards: one PROM byte per
// colour (three red, three green and two blue resistor-weighted bits), then
// the sprite lookup (colours 0-15) and the character lookup (colours 16-31).
// Graphics set 0 of the machine must be its characters, set 1 its sprites.
#pragma once
#include <cstdint>

void konami_prom_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
// The same with the characters' lookup values offset by `char_offset` in
// place of 0x10 (0: characters share the sprites' 16 colours).
void konami_prom_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom,
                               uint16_t char_offset);
