#pragma once

#include "core/Feld.h"
#include "core/PStr.h"

#include <cstddef>
#include <cstdint>

namespace brax {

// One game system of the catalogue file SplSystem.ssy (92 bytes).
struct SystemEintrag {
    PStr<25> Name;  // empty = free slot
    PStr<15> Kurzform;
    // Game codes per game: 1..6 singles position, 11..13 doubles pair.
    Feld<std::uint8_t, 20> ReihenfolgeHeim;
    Feld<std::uint8_t, 20> ReihenfolgeGast;
    std::uint8_t AnzahlSpiele;
    std::uint8_t AnzahlSpieler;
    std::uint8_t AnzahlDoppel;
    std::uint8_t SiegPunkte;
    // 0 by pairing crosses, 1 every position, 2 no grouping.
    std::uint8_t Bilanzwertung;
    // Games always evaluated; 0 = SiegPunkte.
    std::uint8_t MindestSpiele;
    std::uint8_t Reserve[4];
};
static_assert(sizeof(SystemEintrag) == 92);

// The whole catalogue file: 20 entries, system number = position 1..20.
struct SystemKatalog {
    Feld<SystemEintrag, 20> Eintraege;
};
static_assert(sizeof(SystemKatalog) == 1840);

constexpr std::size_t kKatalogGroesse = sizeof(SystemKatalog);

// The working values of the system every match walk uses until the next activation.
struct AktivesSystem {
    int Nummer;
    Feld<std::uint8_t, 20> ReihenfolgeHeim;
    Feld<std::uint8_t, 20> ReihenfolgeGast;
    std::uint8_t AnzahlSpiele;
    std::uint8_t AnzahlSpieler;
    std::uint8_t AnzahlDoppel;
    std::uint8_t SiegPunkte;
    std::uint8_t SpieleAuswerten;
    std::uint8_t KampflosPunkte;
    std::uint8_t MaxEinzelHeim;
    std::uint8_t MaxEinzelGast;
    std::uint8_t MaxDoppelHeim;
    std::uint8_t MaxDoppelGast;
    std::uint8_t Paarkreuze;
};

// Whether catalogue entry nummer (1..20) holds a system.
bool systemBelegt(const SystemKatalog& katalog, int nummer);

// The working values of catalogue entry nummer, without any message: a free
// slot gives entry 1's values, a balance grouping that does not fit the
// number of players gives one group.
AktivesSystem systemWerte(const SystemKatalog& katalog, int nummer);

// The grouping of entry nummer does not fit its number of players (the
// activation says so).
bool gruppierungWiderspruechlich(const SystemEintrag& eintrag);

}  // namespace brax
