#pragma once

#include "engine/base/Base.h"
