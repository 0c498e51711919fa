// The Battle Zone and Red Baron boards: their input lists.
#pragma once
#include "core/inptport.h"

extern const InputPortTemplate input_ports_bzone[];
extern const InputPortTemplate input_ports_redbaron[];
