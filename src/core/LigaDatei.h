#pragma once

#include "core/LigaDaten.h"

#include <filesystem>
#include <memory>
#include <string>

namespace brax {

class Sitzung;

enum class LadeErgebnis {
    Geladen,  // a current-format league; the file screen closes
    Konvertiert,  // an older file converted; the file screen closes
    NichtGeladen,  // format message or declined conversion; the record is a new league
};

// Reads the first 244,544 bytes of a file. Null when the file cannot be
// opened or is shorter; no further check.
std::unique_ptr<LigaDaten> ligaRecordLesen(const std::filesystem::path& pfad);

// The validity test: one whole record with a Saison other than 0.
bool istAktuelleLigaDatei(const std::filesystem::path& pfad);

// Kurzname from a file path: the file name without its last 4 characters,
// cut to 20 characters.
std::string kurznameAusPfad(const std::filesystem::path& pfad);

// Loads a league file; older formats go to the conversion.
LadeErgebnis LigaLaden(Sitzung& sitzung, const std::filesystem::path& pfad, bool mitMeldung);

// The "Liga laden" command after the file dialog: load with message,
// Gesichert := 1, VorschlagDatum := now.
LadeErgebnis LigaLadenBefehl(Sitzung& sitzung, const std::filesystem::path& pfad);

// Asks "Sollen die aktuellen Daten verworfen werden ?" unless the data is
// saved; false when the user keeps them.
bool DatenVerwerfenBestaetigt(Sitzung& sitzung);

// Writes the record to LigaPfad; true on success.
bool LigaSchreiben(Sitzung& sitzung, bool mitMeldung);

// The "Liga speichern" command: asks, then writes FilesPfad/Kurzname.Lga.
bool LigaSpeichern(Sitzung& sitzung);

// The silent autosave to FilesPfad/Kurzname.Tmp.
bool Zwischenspeichern(Sitzung& sitzung);

// Deletes every *.tmp file (any letter case) in FilesPfad.
void TempDateienLoeschen(const Sitzung& sitzung);

// The post-load fix-up: single-day calendar entries get Bis := Von.
void nachDemLaden(LigaDaten& liga);

}  // namespace brax
