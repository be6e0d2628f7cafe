#pragma once

#include "game/low/Low.h"
#include "tests/support/TestRuntime.h"
