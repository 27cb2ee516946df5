#pragma once

// The settings of the multi-league frame: the record of "Frame.wrk" in the
// Files folder and the own script "HTMLFramework.inc" beside it.

#include "core/LigaDaten.h"
#include "core/PStr.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>

namespace brax {

class Dialoge;

constexpr int kFrameworkZeilen = 50;
constexpr int kFrameworkGruppen = 8;
constexpr std::size_t kFrameworkGroesse = 3019;
constexpr std::size_t kFrameworkAltGroesse = 1569;

// Rows 0..49: one league file each.
struct FrameworkDaten {
    std::array<PStr<25>, kFrameworkZeilen> Ligen;  // file name without ".Lga"
    std::array<PStr<25>, kFrameworkZeilen> LinkNamen;
    std::array<Flag, kFrameworkZeilen> Nehmen;
    std::array<Byte, kFrameworkZeilen> Gruppen;  // 1..8
    PStr<50> Titel;
    Flag Wochen;  // weekly overview pages
    Flag WochenJeGruppe;  // ... and the overviews apart per group
    Flag HomeLinkAn;
    Flag EmailAn;
    PStr<100> HomeAdresse;
    PStr<100> EmailAdresse;
    PStr<30> HomeTitel;
    PStr<30> EmailTitel;
};

// The older form: 25 rows, then settings that are no longer read.
struct FrameworkDatenAlt {
    std::array<PStr<25>, 25> Ligen;
    std::array<PStr<25>, 25> LinkNamen;
    std::array<Flag, 25> Nehmen;
    std::array<Byte, 25> Gruppen;
    Byte rest1350[219];
};

static_assert(std::is_trivially_copyable_v<FrameworkDaten> && std::is_standard_layout_v<FrameworkDaten>);
static_assert(sizeof(FrameworkDaten) == kFrameworkGroesse);
static_assert(offsetof(FrameworkDaten, Ligen) == 0);
static_assert(offsetof(FrameworkDaten, LinkNamen) == 1300);
static_assert(offsetof(FrameworkDaten, Nehmen) == 2600);
static_assert(offsetof(FrameworkDaten, Gruppen) == 2650);
static_assert(offsetof(FrameworkDaten, Titel) == 2700);
static_assert(offsetof(FrameworkDaten, Wochen) == 2751);
static_assert(offsetof(FrameworkDaten, WochenJeGruppe) == 2752);
static_assert(offsetof(FrameworkDaten, HomeLinkAn) == 2753);
static_assert(offsetof(FrameworkDaten, EmailAn) == 2754);
static_assert(offsetof(FrameworkDaten, HomeAdresse) == 2755);
static_assert(offsetof(FrameworkDaten, EmailAdresse) == 2856);
static_assert(offsetof(FrameworkDaten, HomeTitel) == 2957);
static_assert(offsetof(FrameworkDaten, EmailTitel) == 2988);

static_assert(std::is_trivially_copyable_v<FrameworkDatenAlt> && std::is_standard_layout_v<FrameworkDatenAlt>);
static_assert(sizeof(FrameworkDatenAlt) == kFrameworkAltGroesse);
static_assert(offsetof(FrameworkDatenAlt, LinkNamen) == 650);
static_assert(offsetof(FrameworkDatenAlt, Nehmen) == 1300);
static_assert(offsetof(FrameworkDatenAlt, Gruppen) == 1325);

std::filesystem::path frameworkDatei(const std::filesystem::path& filesPfad);
std::filesystem::path frameworkScriptDatei(const std::filesystem::path& filesPfad);

// Reads Frame.wrk: the current form, else the older one (its rows only, the
// other settings empty). Nothing, with "Die Frameworkdatei konnte nicht
// gefunden werden !" or "Die Frameworkdaten konnten nicht geladen werden.",
// when neither can be read.
std::optional<FrameworkDaten> frameworkLesen(const std::filesystem::path& datei, Dialoge& dialoge);

// Replaces Frame.wrk; "Beim Speichern der Framework-Daten trat ein Fehler auf !" on failure.
bool frameworkSchreiben(const std::filesystem::path& datei, const FrameworkDaten& daten, Dialoge& dialoge);

// The own script as it stands in the file; empty when there is none.
std::string frameworkScriptLesen(const std::filesystem::path& datei);
// Writes the script; "Fehler beim Schreiben in die Datei " + path on failure.
bool frameworkScriptSchreiben(const std::filesystem::path& datei, const std::string& text, Dialoge& dialoge);

}  // namespace brax
