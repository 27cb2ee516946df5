#pragma once

#include "b/Mitte.h"
#include "c/Blatt.h"
