#pragma once

#include <vector>

namespace brax {

struct LigaDaten;

// The numbers of a half's fixtures with a home team in date order; equal dates
// by number, fixtures whose date cannot be read after all dated ones.
std::vector<int> paarungenNachDatum(const LigaDaten& liga, int half);

}  // namespace brax
