#pragma once

#include "core/Zuruecksetzen.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brax {

class Sitzung;
struct LigaDaten;
struct Anschrift;

constexpr int kAdressArten = 6;

// The lines of the roster screen's team page: for every kind with a caption,
// caption + ": " + the contact's Vorname + " " + Name.
std::vector<std::string> kontaktZeilen(const LigaDaten& liga, int team);

// --- Kinds organiser ("Adressen organisieren"); kinds 1..3 are fixed.

// "Übernehmen" and "Löschen" work only on these kinds.
bool adressArtAenderbar(int art);

// "Neue Adressart": false, with the message, when all six kinds are taken.
bool neueAdressArtMoeglich(Sitzung& sitzung);

// "Übernehmen": art 0 gives the text (cut to 30) to the first of kinds 4..6
// without a caption, else kind art (4..6) gets it. The kind that now holds
// the text, or 0 when nothing changed (empty text, no free kind, fixed kind).
int adressArtUebernehmen(LigaDaten& liga, int art, std::string_view text);

// "Löschen": asks, then removes kind art (4..6): the captions and every
// team's contacts above it move down one, the last kind becomes empty.
// The kind to select afterwards (art - 1), or 0 when nothing was deleted.
int adressArtLoeschen(Sitzung& sitzung, int art);

// "Übernehmen" as one edit of the league.
int AdressArtUebernehmen(Sitzung& sitzung, int art, std::string_view text);

// --- Contacts dialog

// The fields the dialog edits; `sonst` is kept in Bank. Vorname, BLZ and KontoNr stay.
struct AnschriftFelder {
    std::string name;
    std::string strasse;
    std::string plzOrt;
    std::string telefon;
    std::string fax;
    std::string mobil;
    std::string email;
    std::string dienst;
    std::string sonst;

    bool operator==(const AnschriftFelder&) const = default;
};

AnschriftFelder anschriftFelder(const Anschrift& anschrift);
// Stores the fields into contact art of the team, cut to their lengths. False
// when nothing changed.
bool AnschriftSpeichern(Sitzung& sitzung, int team, int art, const AnschriftFelder& felder);
// The club's home page without its scheme, cut to 80 characters.
bool InternetSetzen(Sitzung& sitzung, int team, std::string_view adresse);

// "Adresse kopieren von": asks, then copies contact von over contact nach of the team.
bool adresseKopieren(Sitzung& sitzung, int team, int von, int nach);

// A league file opened for "Adressen importieren".
struct AnschriftenQuelle {
    std::unique_ptr<LigaDaten> liga;
    // "Staffel " + the file's short name.
    std::string titel;
    // Its used teams: slot and long label.
    struct Team {
        int slot;
        std::string label;
    };
    std::vector<Team> teams;
};

// Reads another league file for the import dialog, with its messages.
// Null when the import ends here.
std::unique_ptr<AnschriftenQuelle> anschriftenQuelleLaden(Sitzung& sitzung, const std::filesystem::path& datei);

// A team chosen in the import dialog: its six contacts and web address
// replace those of the current team.
void anschriftenUebernehmen(Sitzung& sitzung, int team, const AnschriftenQuelle& quelle, int quellTeam);

}  // namespace brax
