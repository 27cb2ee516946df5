#pragma once

#include "a/Anfang.h"
