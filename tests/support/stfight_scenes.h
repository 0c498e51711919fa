// Synthetic scenes for the Empire City: 1931 / Street Fight board: the
// Z80 scene program (counters and copies from 0xE000) writing palette RAM,
// a text character, a sprite and the layer enables; the sound program
// reading its command at 0xF000; ROM tile maps with a background of tile 1
// and one foreground tile; colour PROMs mapping each pen straight onto
// palette RAM (text 0xC0 | p with pen 0 transparent, foreground 0x40 | p,
// background p, sprites 0x80 | p); an ADPCM ROM of alternating bytes.
#pragma once
#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

// Red background (pen 2), a green foreground tile at (64, 96), a yellow
// character at (80, 160), a cyan sprite at (150, 120); input port 0 copied.
Z80BoardScene stfight_base_scene();
RegionImages stfight_images(const char* game, const Z80BoardScene& s);

}  // namespace vt
