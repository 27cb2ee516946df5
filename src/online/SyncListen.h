#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace brax {

// One division of the login answer, its six fields in order.
struct StaffelEintrag {
    std::string Name;  // shown in the division box
    std::string Datei;  // its file name on the service
    int Rechte = 0;  // 100: the user manages this division
    std::string StaffelID;
    std::string Nutzeraenderung;  // last change made online
    std::string Abgleich;  // last synchronisation
};

inline constexpr int kStaffelleiterRechte = 100;

struct StaffelListe {
    int Sitzung = 0;  // the login number
    std::vector<StaffelEintrag> Staffeln;
};

// The group names of a GetAllGroups answer: every text followed by "#".
// Nothing when the answer does not start with "#".
std::optional<std::vector<std::string>> gruppenLesen(const std::string& antwort);

// A CheckLogIn answer that starts with "#*#", split into the login number and
// groups of six fields. Nothing when the fields do not come in sixes or the
// login number is no number.
std::optional<StaffelListe> staffelListeLesen(const std::string& antwort);

enum class Richtung { Holen, Schicken };
// Rot is the colour value 213 (red 213, green 0, blue 0).
enum class Farbe { Schwarz, Rot, Gruen, Silber };

// What the screen shows for the chosen division.
struct StaffelZustand {
    std::string Status;
    Farbe StatusFarbe = Farbe::Schwarz;
    bool Abgleichbar = false;  // the two action pictures are shown
    std::string Aenderungszeiten;  // last synchronisation, "\r", last online change; empty when hidden
    Richtung Vorgabe = Richtung::Schicken;
};

// The division change: rights and compatibility decide whether it can be
// synchronised, the two times which direction is preset.
StaffelZustand staffelZustand(const StaffelEintrag& staffel, const std::string& kurzname);

// The division selected after login: the last one with rights, stopping at the
// first managed division whose file name is this league's. 0 for an empty list.
std::size_t startStaffel(const std::vector<StaffelEintrag>& staffeln, const std::string& kurzname);

struct Eintragsstil {
    Farbe farbe;
    bool fett;
};
// How the division box draws an entry.
Eintragsstil staffelStil(const StaffelEintrag& staffel, const std::string& kurzname);

// A time of the service as "d.m.yyyy h:n[:s]" (or the date alone), as days.
std::optional<double> zeitLesen(const std::string& text);

}  // namespace brax
