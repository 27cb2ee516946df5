#pragma once

#include "core/Datum.h"

#include <string>

namespace brax {

class Sitzung;
struct LigaDaten;

// The results screen opens on the second half before July, else on the first.
int ergebnisRundeVorwahl(const Datum& heute);

// The exit question; the longer one when the data is not saved.
std::string beendenFrage(bool gesichert);

// Asks the exit question; "Ja" sets BeendenBestaetigt.
bool BeendenFragen(Sitzung& sitzung);

// The hidden "IsAdmin" box: the league counts as created online.
// (istLive is in teams/KaderAnzeige.h.)
void liveSetzen(LigaDaten& liga, bool live);

// Label shown exactly when the league is live.
inline constexpr const char* kLiveText = "Diese Staffel wurde über RereRudod erstellt!";

inline constexpr const char* kOrdnerOeffnenFrage = "Soll das Dateiverzeichnis geöffnet werden ?";
inline constexpr const char* kHomepageFrage = "Möchten Sie die Vardel Software - Homepage besuchen ?";
inline constexpr const char* kUpdateFrage = "Möchten Sie nach einem neuen Update suchen ?";

// The explanation behind the online-lock label.
std::string onlineSperreHinweis();

// The maker's addresses; the update page carries the product and page in its query.
inline constexpr const char* kHerstellerWebseite = "https://www.vardel-software.de/";
std::string updateAdresse(const std::string& herstellerSeite = kHerstellerWebseite);

// "große Schriften": the screen's logical resolution differs from 96 dpi.
bool grosseSchriften(double logischeDpi);

struct Fensterlage {
    int links;
    int oben;
};

// The main window centred on a screen, lifted by 15 pixels.
Fensterlage hauptfensterLage(int bildBreite, int bildHoehe, int breite = 800, int hoehe = 570);

}  // namespace brax
