#pragma once

// "Kontroll- und Übersichtsexport": checking and overview lists across the
// chosen league files, each as a document.

#include "output/docx/DocxAuswahl.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brax {

class Sitzung;
struct LigaDaten;

enum class KontrollListe {
    Spieler,  // "Liste aller Spieler"
    Adressen,  // "Adressliste"
    Ergebnisse,  // "Ergebnisüberprüfung (Kampflos/offen/MK)"
    Teamstatistiken,  // "Teamstatistiken erstellen"
    Vereinsplaene,  // "Vereinsspielpläne erstellen"
    Hallenplaene,  // "Hallenbelegungspläne erstellen"
};

// "Alphabetisch", "Nach Verein", "Nach Liga"
enum class SpielerSortierung { Alphabetisch, NachVerein, NachLiga };

// The entries of the address box: "Nach Verein", "Nach Liga", "Nach
// Adressart", then the caption of every contact kind the league names; entry
// 2 + k lists contact kind k alone.
std::vector<std::string> kontrollAdressSortierungen(const LigaDaten& liga);

struct KontrollAuftrag {
    std::vector<std::filesystem::path> ligen;  // the ticked league files, in list order
    SpielerSortierung spielerSortierung = SpielerSortierung::Alphabetisch;
    int adressSortierung = 0;  // index into kontrollAdressSortierungen
    std::function<void(int position, int maximum)> fortschritt;  // while the files are read
};

// One list: reads the leagues, each into a session of its own (the open league
// stays), asks "Achtung, es wird jetzt ein Dokument mit ... generiert !\rDieser
// Vorgang kann recht lange dauern !" (OK/Abbrechen), writes the document into
// the Temp folder and hands it to `oeffnen`. Nothing after Abbrechen; a failure
// shows "Die Liste konnte nicht erstellt werden !\r" + its text.
std::optional<std::filesystem::path> kontrollexport(
    Sitzung& sitzung, KontrollListe liste, const KontrollAuftrag& auftrag, const DokumentOeffnen& oeffnen = {});

}  // namespace brax
