#pragma once

// Where the documents of the press, control, label and receipt runs go, and
// how they reach the screen.

#include "output/docx/DocxAuswahl.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace brax {

class Dialoge;
struct Ordner;

// TempPfad/<stamm>.docx, the folder made when missing; throws DocxFehler
// when it cannot be made.
std::filesystem::path docxZiel(const Ordner& ordner, const std::string& stamm);

// "<stamm>_<name>" when the name can stand in a file name, else the stem alone.
std::string docxStamm(const std::string& stamm, const std::string& name);

// Hands the document to the screen: "Das Word-Dokument konnte nicht angezeigt
// werden :\r\r" + its path when that failed. Nothing happens without `oeffnen`.
void docxZeigen(Dialoge& dialoge, const std::filesystem::path& datei, const DokumentOeffnen& oeffnen);

// Runs `schreiben` (which saves the document and gives its path) and shows
// the result; a failure shows "Es trat ein Fehler beim Export auf : \r\r" +
// its text and gives nothing.
std::optional<std::filesystem::path> docxAusgeben(
    Dialoge& dialoge, const DokumentOeffnen& oeffnen, const std::function<std::filesystem::path()>& schreiben);

}  // namespace brax
