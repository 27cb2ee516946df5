/*
 * Performs the letterhead designer's operations directly on the league record. The setters write
 * into PDFKopf entries only after element() has checked the component number. kopfVerschieben
 * moves a component by one step within fixed limits, and kopfBildSetzen stores the picture path in
 * PDFKopf2. kopfUebernehmen restores the defaults or copies another league file's letterhead
 * through Sitzung::bearbeiten. kopfVorschau renders the letterhead alone through
 * briefkopfSchreiben.
 */
#include "output/pdf/PdfDesigner.h"

#include "core/Cp1252.h"
#include "core/Dialoge.h"
#include "core/LigaDatei.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/Text.h"
#include "output/basis/Katalog.h"
#include "output/pdf/PdfAuswahl.h"
#include "output/pdf/PdfBriefkopf.h"

#include <algorithm>

namespace brax {

namespace fs = std::filesystem;

namespace {

PDFKopfElement* element(LigaDaten& liga, int nr, bool nurText)
{
    // Text settings accept 1..kKopfBild-1; visibility and moving also accept the picture,
    // kKopfBild. Null otherwise, which each caller treats as doing nothing.
    if (nr < 1 || nr > (nurText ? kKopfBild - 1 : kKopfBild))
        return nullptr;
    return &liga.PDFKopf[static_cast<std::size_t>(nr)];
}

// Position of a value in a fixed list, or -1 if absent; size 12 in kKopfGroessen gives 4.
template <std::size_t N>
int indexIn(const std::array<int, N>& liste, int wert)
{
    const auto it = std::find(liste.begin(), liste.end(), wert);
    return it == liste.end() ? -1 : static_cast<int>(it - liste.begin());
}

bool istLigaDatei(const fs::path& p)
{
    // Both the entry list and the file lookup use this test, so they accept the same files.
    return endetAuf(p.extension().string(), ".lga");
}

// The league file of a list entry: name + ".Lga", or the same stem with the
// extension in another letter case.
std::optional<fs::path> ligaDateiVon(const Sitzung& sitzung, const std::string& name)
{
    // Names that fail taugtAlsDateiname are rejected before any path is formed.
    if (!taugtAlsDateiname(name))
        return std::nullopt;
    const fs::path genau = sitzung.ordner.FilesPfad / fs::u8path(name + ".Lga");
    std::error_code ec;
    if (fs::is_regular_file(genau, ec))
        return genau;
    // The fallback scans the folder for the same stem; if the folder cannot be opened, ec leaves
    // the loop empty.
    for (const auto& e : fs::directory_iterator(sitzung.ordner.FilesPfad, ec))
        if (istLigaDatei(e.path()) && e.path().stem() == fs::u8path(name))
            return e.path();
    return std::nullopt;
}

}  // namespace

KopfAnzeige kopfKomponenteWaehlen(const LigaDaten& liga, int nr)
{
    KopfAnzeige a{};
    if (nr < 1 || nr > kKopfBild)
        return a;
    const PDFKopfElement& e = liga.PDFKopf[static_cast<std::size_t>(nr)];
    // Only the picture component reports false, which switches the controls round.
    a.text = nr != kKopfBild;
    a.groesseIndex = indexIn(kKopfGroessen, e.Schriftgroesse);
    a.breiteIndex = indexIn(kKopfBreiten, e.Breite);
    a.fett = e.Fett != 0;
    a.sichtbar = e.Sichtbar != 0;
    // A stored alignment above 2 shows as left (0).
    a.ausrichtung = e.Ausrichtung <= 2 ? e.Ausrichtung : 0;
    a.bildPfad = liga.PDFKopf2.text();
    return a;
}

void kopfGroesseSetzen(LigaDaten& liga, int nr, int groesse)
{
    // Sizes must fit the Byte field (1..255); other values are silently ignored.
    if (auto* e = element(liga, nr, true); e && groesse >= 1 && groesse <= 255)
        e->Schriftgroesse = static_cast<Byte>(groesse);
}

void kopfFettSetzen(LigaDaten& liga, int nr, bool fett)
{
    if (auto* e = element(liga, nr, true))
        e->Fett = fett ? 1 : 0;
}

void kopfBreiteSetzen(LigaDaten& liga, int nr, int breite)
{
    // The width is stored without a range check.
    if (auto* e = element(liga, nr, true))
        e->Breite = breite;
}

void kopfAusrichtungSetzen(LigaDaten& liga, int nr, int ausrichtung)
{
    if (auto* e = element(liga, nr, true); e && ausrichtung >= 0 && ausrichtung <= 2)
        e->Ausrichtung = static_cast<Byte>(ausrichtung);
}

void kopfSichtbarSetzen(LigaDaten& liga, int nr, bool sichtbar)
{
    if (auto* e = element(liga, nr, false))
        e->Sichtbar = sichtbar ? 1 : 0;
}

bool kopfVerschieben(LigaDaten& liga, int nr, KopfRichtung richtung)
{
    PDFKopfElement* e = element(liga, nr, false);
    if (!e)
        return false;
    // The limit is tested before the step, so a component at 16 still goes to 14.
    switch (richtung) {
    case KopfRichtung::Hoch:
        if (e->Oben < 16)
            return false;
        e->Oben -= 2;
        return true;
    case KopfRichtung::Runter:
        // 99 still moves to 101; 100 and above stop.
        if (e->Oben > 99)
            return false;
        e->Oben += 2;
        return true;
    case KopfRichtung::Links:
        if (e->Links < 16)
            return false;
        e->Links -= 5;
        return true;
    case KopfRichtung::Rechts:
        // 495 steps to 500, and 500 then stops.
        if (e->Links >= 500)
            return false;
        e->Links += 5;
        return true;
    }
    return false;
}

bool kopfBildSetzen(LigaDaten& liga, const fs::path& jpeg)
{
    const std::string pfad = jpeg.string();
    // The path is stored in Windows-1252; the round-trip check rejects paths with characters that
    // code page cannot hold.
    const std::string roh = utf8NachCp1252(pfad);
    // A cut or "?"-replaced path would name another file.
    if (roh.size() > decltype(liga.PDFKopf2)::kapazitaet() || cp1252NachUtf8(roh) != pfad)
        return false;
    liga.PDFKopf2.setzenRoh(roh);
    return true;
}

std::vector<std::string> kopfUebernahmeListe(const Sitzung& sitzung)
{
    std::vector<std::string> ligen;
    const std::string eigene = sitzung.liga().Kurzname.text();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(sitzung.ordner.FilesPfad, ec)) {
        std::error_code f;
        if (!e.is_regular_file(f) || !istLigaDatei(e.path()))
            continue;
        const std::string stamm = e.path().stem().string();
        if (stamm != eigene)
            ligen.push_back(stamm);
    }
    std::sort(ligen.begin(), ligen.end());
    // The empty entry and "-Standardwerte-" come first, ahead of the stems sorted by byte order.
    ligen.insert(ligen.begin(), {"", "-Standardwerte-"});
    return ligen;
}

bool kopfUebernehmen(Sitzung& sitzung, const std::string& eintrag)
{
    // The empty entry selects nothing.
    if (eintrag.empty())
        return false;
    Dialoge& d = sitzung.dialoge();
    if (eintrag == "-Standardwerte-") {
        if (!d.frageJaNein("Sollen die Standardwerte wiederhergestellt werden?"))
            return false;
        // The defaults are applied as a Grunddaten edit through bearbeiten, after confirmation.
        sitzung.bearbeiten("Briefkopf-Standardwerte", Aenderung::von(Ligateil::Grunddaten), kopfStandardwerte);
        return true;
    }
    if (!d.frageJaNein("Sollen die Einstellungen aus " + eintrag + " übernommen werden?"))
        return false;
    const auto datei = ligaDateiVon(sitzung, eintrag);
    const std::unique_ptr<LigaDaten> andere = datei ? ligaRecordLesen(*datei) : nullptr;
    // A record with Saison 0 counts as unreadable and gets the same message as a missing file.
    if (!andere || andere->Saison == 0) {
        d.fehler("Die Datei konnte nicht korrekt geöffnet werden!");
        return false;
    }
    // Only PDFKopf and PDFKopf2 are copied; the lambda refers to andere, which stays alive for the
    // whole call.
    sitzung.bearbeiten("Briefkopf übernommen", Aenderung::von(Ligateil::Grunddaten), [&](LigaDaten& liga) {
        liga.PDFKopf = andere->PDFKopf;
        liga.PDFKopf2 = andere->PDFKopf2;
    });
    return true;
}

std::vector<std::byte> kopfVorschau(const LigaDaten& liga)
{
    // The preview uses the league name in its title, leaves the other info fields empty, and
    // forces the individual layout.
    PdfDokument dokument({"BRAX - Briefkopf " + liga.Liga.text(), {}, {}, {}, {}});
    briefkopfSchreiben(dokument, liga, true);
    return dokument.daten();
}

std::optional<fs::path> kopfTestVorschau(Sitzung& sitzung)
{
    // Goes through the normal PDF path for Tabelle row 1, so it follows PDFKopfIndividuell and
    // shows failures as dialogs.
    return pdfErstellen(sitzung, Statistikart::Tabelle, 1);
}

}  // namespace brax
