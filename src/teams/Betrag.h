#pragma once

#include <string>

namespace brax {

// A whole amount 0..999 in German words as a receipt writes it, framed by
// dashes: 21 gives "-EinUndZwanzig-", 180 "-EinhundertUndAchtzig-".
// Anything outside 0..999 gives "--".
std::string betragInWorten(int betrag);

}  // namespace brax
