#pragma once

#include "game/low/Low.h"
#include "game/right/Right.h"
#include "game/nowhere/Nowhere.h"
