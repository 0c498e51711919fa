// The sources of the test machines the chipwav cases run: the harness that
// runs them through the launcher and the programs' emitters, shared with the
// tests. Included once by each program that renders the cases (the tool and
// the sound-chip benchmark), as those programs do not link the test support.
#pragma once
#include "../../tests/support/board_harness.cpp"
#include "../../tests/support/m6809_emitter.cpp"
#include "../../tests/support/startup_keys.cpp"
#include "../../tests/support/williams_machine.cpp"
#include "../../tests/support/z80_emitter.cpp"
