// The shell's one font: 5 x 7 glyphs for the printable ASCII characters in
// 6-pixel cells, drawn into the device screen by the shell's own windows.
#pragma once
#include <cstdint>
#include <string_view>

constexpr int SHELL_FONT_ADVANCE = 6;  // pixels from one character to the next
constexpr int SHELL_FONT_HEIGHT = 7;   // rows of a glyph
constexpr int SHELL_LINE_HEIGHT = 14;  // the height of one line of text

// The glyph of a character: 5 columns, bit 0 the top row. Characters outside
// 32..126 draw as '?'.
const uint8_t* shell_font_glyph(char c);
// Width in pixels of a one-line text.
int shell_text_width(std::string_view text);
