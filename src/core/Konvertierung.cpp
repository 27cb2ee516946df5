/*
 * Recognises league files of older program versions and turns them into the current record.
 * KonvertiereAlteDatei keeps the formats of alteFormate() whose size window holds the file size
 * and hands each to formatPruefen. formatPruefen reads one record of that format and checks its
 * season. If the check passes, it asks the user and rebuilds the document's record through
 * neuBeginnen, where konvertieren clears the league and copies teams, players, fixtures and the
 * base block by the format's AltLayout ranges. The converted league takes over the old file's path
 * and is written over it. The first format that does not answer NichtErkannt decides the outcome;
 * when none does, the format error is shown.
 */
#include "core/Konvertierung.h"

#include "core/AltFormate.h"
#include "core/Dialoge.h"
#include "core/LigaDatei.h"
#include "core/Sitzung.h"
#include "core/Text.h"
#include "core/Version.h"
#include "core/Zuruecksetzen.h"

#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace brax {

namespace {

// NichtErkannt lets the dispatcher try the next format; Konvertiert and Abgelehnt end the search.
enum class Pruefung { NichtErkannt, Konvertiert, Abgelehnt };

using Satz = std::vector<std::uint8_t>;

// Uses the error_code overload, so a missing or unreadable file gives nothing instead of throwing,
// and the caller goes straight to the format error.
std::optional<std::uintmax_t> dateiGroesse(const std::filesystem::path& pfad)
{
    std::error_code fehler;
    const std::uintmax_t groesse = std::filesystem::file_size(pfad, fehler);
    if (fehler)
        return std::nullopt;
    return groesse;
}

// One whole record of the given size from the start of the file.
std::optional<Satz> satzLesen(const std::filesystem::path& pfad, std::size_t groesse)
{
    // A file shorter than the format's record gives nothing, which formatPruefen treats as not
    // recognised.
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei)
        return std::nullopt;
    Satz satz(groesse);
    datei.read(reinterpret_cast<char*>(satz.data()), static_cast<std::streamsize>(groesse));
    if (static_cast<std::size_t>(datei.gcount()) != groesse)
        return std::nullopt;
    return satz;
}

// Copied with memcpy because the format's offset need not suit an int32's alignment; the bytes are
// taken in native order, which LigaDaten.h asserts to be little-endian.
std::int32_t altSaison(const Satz& satz, const AltFormat& format)
{
    std::int32_t saison = 0;
    std::memcpy(&saison, satz.data() + format.saisonOffset, sizeof saison);
    return saison;
}

// The format's own line comes first, then the question naming kVersion; "\r" separates the lines,
// as in the other dialog texts.
std::string frageText(const AltFormat& format)
{
    std::string text(format.frageZeile);
    text += "Soll die Datei nach BRAX ";
    text += kVersion;
    text += " konvertiert werden ?";
    text += "\r";
    text += "Die Datei kann danach nicht mehr mit dem alten Programm geladen werden.";
    return text;
}

// Teams run 1..kTeams, and team t starts at (t-1) * kAltTeamGroesse in the old record; team 3, for
// example, starts at 2 * kAltTeamGroesse.
void teamsUebernehmen(LigaDaten& liga, const Satz& alt, const AltLayout& layout)
{
    for (int t = 1; t <= kTeams; ++t) {
        const std::size_t beginn = (t - 1) * kAltTeamGroesse;
        TeamEintrag& team = liga.Teams[t];
        copyRanges(alt, beginn, &team, layout.teamFelder);
        // The long name starts as the old short name; the old long name is not read.
        PStr<20> name;
        std::memcpy(&name, alt.data() + beginn + kAltTeamName, sizeof name);
        team.NameLang.setzenRoh(name.roh());
    }
}

// Without an HES field in the old layout, the flag is set to 0 explicitly for every player
// 1..kAltSpieler.
void spielerUebernehmen(LigaDaten& liga, const Satz& alt, const AltLayout& layout)
{
    for (std::size_t p = 1; p <= kAltSpieler; ++p) {
        SpielerEintrag& spieler = liga.Spieler[p];
        copyRanges(alt, kAltSpielerBeginn + (p - 1) * kAltSpielerGroesse, &spieler, layout.spielerFelder);
        if (!layout.hatHES)
            spieler.HES = 0;
    }
}

// The old fixtures lie in one run over both halves: the Rückrunde's fixture 1 has index 140 and
// starts at kAltPaarungenBeginn + 140 * paarungGroesse. SpielAufgegeben is cleared for every
// fixture, and UnterschriftSR only where the layout lacks it.
void paarungenUebernehmen(LigaDaten& liga, const Satz& alt, const AltLayout& layout)
{
    for (int h = 1; h <= 2; ++h) {
        for (int m = 1; m <= kPaarungen; ++m) {
            const std::size_t index = static_cast<std::size_t>((h - 1) * kPaarungen + (m - 1));
            PaarungEintrag& paarung = liga.Paarungen[h][m];
            copyRanges(alt, kAltPaarungenBeginn + index * layout.paarungGroesse, &paarung, layout.paarungFelder);
            for (Flag& aufgegeben : paarung.SpielAufgegeben)
                aufgegeben = 0;
            if (!layout.hatUnterschriftSR)
                paarung.UnterschriftSR.leeren();
        }
    }
}

// LigaLeeren runs first, so every field that no range copies keeps the state of a new league; the
// base block is copied last.
void konvertieren(LigaDaten& liga, const Sitzung& sitzung, const Satz& alt, const AltLayout& layout)
{
    LigaLeeren(liga, sitzung.jetzt(), sitzung.ordner);
    teamsUebernehmen(liga, alt, layout);
    spielerUebernehmen(liga, alt, layout);
    paarungenUebernehmen(liga, alt, layout);
    copyRanges(alt, layout.basisBeginn, &liga, layout.basisFelder);
}

Pruefung formatPruefen(Sitzung& sitzung, const std::filesystem::path& pfad, const AltFormat& format)
{
    // The field layouts of the formats before 6.0 are not known.
    if (!format.layout)
        return Pruefung::NichtErkannt;
    const std::optional<Satz> satz = satzLesen(pfad, format.satzGroesse);
    if (!satz)
        return Pruefung::NichtErkannt;
    const std::int32_t saison = altSaison(*satz, format);
    // A season of 0 or of 2500 and more marks the bytes as not of this format, so the next
    // size-matching format is tried.
    if (saison == 0 || saison >= 2500)
        return Pruefung::NichtErkannt;

    Dialoge& dialoge = sitzung.dialoge();
    // A refusal shows a message, clears the league and returns Abgelehnt, so the dispatcher
    // returns false without the format error.
    if (!dialoge.frageJaNein(frageText(format))) {
        dialoge.information("Die Datei wurde nicht geladen !");
        LigaLeeren(sitzung);
        return Pruefung::Abgelehnt;
    }
    sitzung.dokument().neuBeginnen([&](LigaDaten& liga) {
        konvertieren(liga, sitzung, *satz, *format.layout);
        // The old file names the league's folders; a name that could point
        // elsewhere is replaced by the file's own name.
        if (!taugtAlsDateiname(liga.Kurzname.text()))
            liga.Kurzname.setzen(kurznameAusPfad(pfad));
    });
    // The converted league replaces the old file; a failed write is reported
    // there and leaves the old file as it was.
    sitzung.dokument().LigaPfad = pfad;
    LigaSchreiben(sitzung, false);
    return Pruefung::Konvertiert;
}

}  // namespace

// Returns true only for Konvertiert; a refusal returns false directly.
bool KonvertiereAlteDatei(Sitzung& sitzung, const std::filesystem::path& pfad)
{
    if (const std::optional<std::uintmax_t> groesse = dateiGroesse(pfad)) {
        for (const AltFormat& format : alteFormate()) {
            // The size window is inclusive at both ends.
            if (*groesse < format.groesseVon || *groesse > format.groesseBis)
                continue;
            const Pruefung ergebnis = formatPruefen(sitzung, pfad, format);
            if (ergebnis != Pruefung::NichtErkannt)
                return ergebnis == Pruefung::Konvertiert;
        }
    }
    // Reached when the size is unknown, no window fits, or every fitting format answered
    // NichtErkannt.
    sitzung.dialoge().fehler("Leider konnte die Datei nicht geladen werden.\rDas Format ist nicht korrekt.");
    return false;
}

}  // namespace brax
