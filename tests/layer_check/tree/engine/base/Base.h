#pragma once

#include "game/low/Low.h"
