#pragma once

#include "core/Datum.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace brax {

class Sitzung;

// What a field of a pasted line is; Keine drops the field (the " " item).
enum class ListenRolle { Keine, Vorname, Nachname, GebDatum };

// The three role selectors and the two separator selectors of the dialog.
struct SpielerlistenFormat {
    ListenRolle rolle1 = ListenRolle::Vorname;
    ListenRolle rolle2 = ListenRolle::Nachname;
    ListenRolle rolle3 = ListenRolle::GebDatum;
    char trenner1 = '\t';
    char trenner2 = '\t';
};

// The separator selectors' items and the character each stands for.
inline constexpr std::array<std::string_view, 6> kTrennerTexte = {"Tab", ",", ".", "-", "#", " "};
inline constexpr std::array<char, 6> kTrennerZeichen = {'\t', ',', '.', '-', '#', ' '};
// The role selectors' items: the first selector offers them without " ".
inline constexpr std::array<std::string_view, 4> kRollenTexte = {" ", "Vorname", "Nachname", "Geb.datum"};

inline constexpr std::string_view kSpielerlisteWarnung
    = "Achtung !! Durch den Import werden ALLE bishergen Spieler gelöscht unde ALLE Paarungen des Teams "
      "zurückgesetzt !";

struct ListenSpieler {
    std::string vorname;
    std::string nachname;
    std::string gebDatum;

    bool hatNamen() const { return !vorname.empty() || !nachname.empty(); }
};

// The rows of the lines that hold the first separator, in line order.
struct GeleseneListe {
    std::vector<ListenSpieler> zeilen;
    bool gefunden = false;
};

// The lines of the pasted text; a final line break starts no further line.
std::vector<std::string> listenZeilen(std::string_view text);

// A birth date "d.m.y" as "dd.mm.yyyy": a short year is of this century, and
// a date after today moves back 100 years. Empty when it cannot be read.
std::string gebDatumLesen(std::string_view text, Datum heute);

GeleseneListe spielerlisteLesen(const std::vector<std::string>& zeilen, const SpielerlistenFormat& format, Datum heute);

// The question that shows what was found.
std::string spielerlisteVorschau(const std::vector<ListenSpieler>& zeilen);

// "OK" of the dialog: replaces the roster of the team with the pasted players.
// True when the roster was replaced (also when the player table ran full on the way).
bool SpielerlisteImportieren(Sitzung& sitzung, int team, std::string_view text, const SpielerlistenFormat& format);

}  // namespace brax
