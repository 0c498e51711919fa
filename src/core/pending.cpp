// Least-form bodies of operations whose own module has not been written yet.
// Each block is removed when its module lands.
#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
