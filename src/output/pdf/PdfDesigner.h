#pragma once

#include "core/BriefkopfVorgabe.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brax {

class Sitzung;
struct LigaDaten;

// The operations of the letterhead designer. Every change goes straight into
// PDFKopf / PDFKopf2 of the league; there is no cancel.

inline constexpr std::array<int, 9> kKopfGroessen{8, 9, 10, 11, 12, 14, 16, 18, 20};
inline constexpr std::array<int, 12> kKopfBreiten{50, 75, 100, 125, 150, 200, 250, 300, 350, 400, 500, 600};
// The arrow buttons repeat while held: first after 300 ms, then every 150 ms.
inline constexpr int kKopfErsteWiederholungMs = 300;
inline constexpr int kKopfWiederholungMs = 150;

// What the boxes show for the selected component and which controls it enables.
struct KopfAnzeige {
    bool text;  // 1..11: size, bold, width and alignment enabled, picture path disabled; 12 the other way round
    int groesseIndex;  // in kKopfGroessen; -1 when the stored size is not in the list
    int breiteIndex;  // in kKopfBreiten; -1 likewise
    bool fett;
    bool sichtbar;
    int ausrichtung;  // 0 left, 1 centred, 2 right; its button is the disabled one
    std::string bildPfad;
};
KopfAnzeige kopfKomponenteWaehlen(const LigaDaten& liga, int nr);

// The box changes of component 1..11 (size, bold, width, alignment) and of
// any component (visible). Out-of-range components are ignored.
void kopfGroesseSetzen(LigaDaten& liga, int nr, int groesse);
void kopfFettSetzen(LigaDaten& liga, int nr, bool fett);
void kopfBreiteSetzen(LigaDaten& liga, int nr, int breite);
void kopfAusrichtungSetzen(LigaDaten& liga, int nr, int ausrichtung);
void kopfSichtbarSetzen(LigaDaten& liga, int nr, bool sichtbar);

enum class KopfRichtung { Hoch, Runter, Links, Rechts };

// One step: up -2 while top >= 16, down +2 while top <= 99, left -5 while
// left >= 16, right +5 while left < 500. False when the limit stopped it.
bool kopfVerschieben(LigaDaten& liga, int nr, KopfRichtung richtung);

// Takes the chosen picture file. False, and nothing stored, when its path
// does not fit the 100 characters of PDFKopf2 or has characters it cannot hold.
bool kopfBildSetzen(LigaDaten& liga, const std::filesystem::path& jpeg);

// The entries of "Einstellungen übernehmen von :": an empty one,
// "-Standardwerte-" and the stem of every *.Lga file in FilesPfad except the
// current league's Kurzname, in name order.
std::vector<std::string> kopfUebernahmeListe(const Sitzung& sitzung);

// Choosing an entry of that list: the defaults or another league's letterhead
// after the question, with the message when its file cannot be read. True
// when the letterhead changed.
bool kopfUebernehmen(Sitzung& sitzung, const std::string& eintrag);

// The designer's preview: one A4 page of the PDF writer holding only the
// letterhead in the designer's layout, whatever PDFKopfIndividuell says.
// Throws PdfFehler like every PDF document.
std::vector<std::byte> kopfVorschau(const LigaDaten& liga);

// "Test-Vorschau": the whole-season table with the current settings; its
// path, or nothing after the failure message.
std::optional<std::filesystem::path> kopfTestVorschau(Sitzung& sitzung);

}  // namespace brax
