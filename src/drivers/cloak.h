// The Cloak & Dagger board: its input list.
#pragma once
#include "core/inptport.h"

extern const InputPortTemplate input_ports_cloak[];
