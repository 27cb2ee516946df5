#pragma once

// "Word Presseberichte": chosen statistics of chosen leagues for the papers,
// in one or several documents.

#include "core/Datum.h"
#include "output/docx/DocxAuswahl.h"
#include "output/framework/FrameworkZeilen.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace brax {

class Dialoge;
class Sitzung;

// "Darstellung :"
enum class PresseDarstellung {
    EinDokumentNachStaffeln,  // "Nur ein Dokument nach Staffeln sortiert"
    EinDokumentNachStatistik,  // "Nur ein Dokument nach Statistik sortiert"
    DokumenteNachStaffeln,  // "Mehrere Dokumente nach Staffeln getrennt"
    DokumenteNachStatistik,  // "Mehrere Dokumente nach Statistik getrennt"
};

// "Statistiken :", in the order they are written.
enum class PresseStatistik { Tabelle, Spielplan, Einzel, Doppel, Adressen, Aufstellungen };

// "Statistikdetails :"
enum class PresseDetails {
    WieStaffelleiter,  // the columns of the statistics documents
    ReduzierteSpalten,  // compact table, four schedule columns
    Minimal,  // as reduced, and fewer rows: one singles ranking, the captains' addresses only
};

// One entry of "Zeitraum :".
struct PresseZeitraum {
    enum class Art { Saison, Hinrunde, Rueckrunde, Monat, Woche };
    Art art = Art::Saison;
    Datum von{};  // month and week: the first day
    Datum bis{};  // ... and the last
    std::string text;

    bool mitDaten() const { return art == Art::Monat || art == Art::Woche; }
};

// The entries of the box for a season: "Gesamte Saison", "Hinrunde",
// "Rückrunde", "Monat Juli" .. "Monat Juni", then "Woche " + Monday + "-" +
// Sunday for every week from the one of 1 July to the one of 30 June.
std::vector<PresseZeitraum> presseZeitraeume(int saison);

struct PresseAuftrag {
    std::vector<std::filesystem::path> ligen;  // the ticked league files, in list order
    PresseDarstellung darstellung = PresseDarstellung::EinDokumentNachStaffeln;
    PresseZeitraum zeitraum;
    std::vector<PresseStatistik> statistiken;  // the ticked ones, any order
    PresseDetails details = PresseDetails::WieStaffelleiter;
    std::function<void(int position, int maximum)> fortschritt;  // while the files are read
};

// The league files of the rows that are ticked, in row order.
std::vector<std::filesystem::path> angehakteLigen(const std::vector<FrameworkZeile>& zeilen);

// "Statistik erstellen": reads every ticked league into a session of its own
// (the open league stays), writes the documents into the Temp folder and
// hands each to `oeffnen`. Returns the documents written. Without a ticked
// statistic: "Bitte wählen Sie mindestens eine Statistik aus !" and nothing.
std::vector<std::filesystem::path> presseberichte(
    Sitzung& sitzung, const PresseAuftrag& auftrag, const DokumentOeffnen& oeffnen = {});

// "Daten Reset": asks, then empties every row of the settings and builds the
// rows anew from the files, none ticked. False when the user cancelled.
bool presseZuruecksetzen(FrameworkStand& stand, const std::vector<std::filesystem::path>& dateien, Dialoge& dialoge);

}  // namespace brax
