#pragma once

// "Team Quittungen": one receipt per team for a fee, two to a page.

#include "core/Datum.h"
#include "output/docx/DocxAuswahl.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brax {

class Sitzung;
struct LigaDaten;

struct QuittungEingabe {
    std::string art;  // "Art der Quittung"
    std::string euro;
    std::string cent;
    std::string ort;  // "Ausstellungsort"
    Datum datum{};  // "Ausstellungsdatum"
};

// Opening the dialog: the receipt settings; the place is the manager's town
// while none is set.
QuittungEingabe quittungOeffnen(const LigaDaten& liga);
// Closing: the fields back into the settings, cut to their lengths.
void quittungSpeichern(LigaDaten& liga, const QuittungEingabe& eingabe);

// A changed amount field keeps its new text only when that is a whole number
// (at most 3 digits for euros, 2 for cents); else it returns to the previous
// text, or to "0" / "00" when that was no number either.
std::string betragFeld(std::string_view neu, std::string_view vorher, bool cent);

// The text of "?".
std::string quittungHilfe();

// "Quittungen erstellen": the receipts of every used team into the Temp
// folder, handed to `oeffnen`. A failure shows "Es trat ein Fehler beim
// Export auf : \r\r" + its text.
std::optional<std::filesystem::path> quittungenErstellen(
    Sitzung& sitzung, const QuittungEingabe& eingabe, const DokumentOeffnen& oeffnen = {});

}  // namespace brax
