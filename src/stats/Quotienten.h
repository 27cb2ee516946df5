#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace brax {

constexpr int kQuotientSysteme = 12;

// The list texts of the quotient systems 0..12, as the base data offers them.
const std::array<std::string_view, kQuotientSysteme + 1>& quotientSystemTexte();

enum class Nachkommastellen {
    Kurz,  // as few as the value needs: "4,78", "4,5", "20"
    Zwei,  // always two: "20,00"
};

// A stored quotient (value x 100) as shown: decimal comma; for systems 2..12
// the base points are added first; system 1 is a percentage with " %".
std::string quotientText(
    int system, std::int32_t basis, std::int32_t quotient, Nachkommastellen stellen = Nachkommastellen::Kurz);

}  // namespace brax
