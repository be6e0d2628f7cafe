#pragma once

#include <string>

#include "engine/base/Base.h"
