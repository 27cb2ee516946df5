#pragma once

#include "output/basis/Katalog.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace brax {

class Sitzung;

struct DocxOptionen {
    bool mitBerichten = false;  // ".. mit detaillierten Berichten": month and week reports
};

// Makes the document of one Word catalogue row and writes it into the Temp
// folder (made when missing) under a name that tells the kind, e.g.
// "Tabelle_<Kurzname>.docx"; returns its path. Nothing for a row the
// catalogue does not show (a Spielplan row also shows "Es wurde keine Auswahl
// getroffen !"). Throws DocxFehler when the document cannot be made or written.
std::optional<std::filesystem::path> docxErstellen(
    Sitzung& sitzung, Statistikart art, int zeile, const DocxOptionen& optionen = {});

// The rescheduling-fee letter of fixture (half, nummer) into the Temp folder;
// seite 1 home team, 2 away team; adressat 0 team captain, 1 head of
// department. Throws DocxFehler.
std::filesystem::path gebuehrenbriefErstellen(Sitzung& sitzung, int half, int nummer, int seite, int adressat);

// Hands a finished document to the desktop's default application; false when that failed.
using DokumentOeffnen = std::function<bool(const std::filesystem::path&)>;

// The Word run of the statistics dialog: makes the document and opens it.
// A failure shows "Es trat ein Fehler beim Export auf : \r\r" + its text; a
// document that cannot be opened "Das Word-Dokument konnte nicht angezeigt
// werden :\r\r" + its path. Returns the document's path when one was written.
std::optional<std::filesystem::path> wordExport(
    Sitzung& sitzung, Statistikart art, int zeile, const DocxOptionen& optionen, const DokumentOeffnen& oeffnen);

}  // namespace brax
