#include "cli/Befehle.h"
#include "cli/Umgebung.h"
#include "core/Dialoge.h"
#include "core/LigaDatei.h"
#include "core/Sitzung.h"
#include "core/Text.h"
#include "output/basis/Katalog.h"
#include "output/html/HtmlLauf.h"

#include <array>
#include <ostream>
#include <sstream>
#include <vector>

namespace brax {

namespace {

constexpr std::array<const char*, 8> kArtNamen{
    "tabelle", "spielplan", "einzel", "doppel", "bilanzen", "sonstiges", "kreuz", "frame"};

std::optional<HtmlArt> artLesen(const std::string& text)
{
    for (std::size_t i = 0; i < kArtNamen.size(); ++i)
        if (text == kArtNamen[i] || text == std::to_string(i))
            return static_cast<HtmlArt>(i);
    return std::nullopt;
}

// The kind behind a page kind name: "frame" keeps its choices where the "HTML Frame" rows live.
Statistikart statistikart(HtmlArt art)
{
    constexpr std::array<Statistikart, 8> arten{Statistikart::Tabelle, Statistikart::Spielplan, Statistikart::Einzel,
        Statistikart::Doppel, Statistikart::Bilanzen, Statistikart::Sonstiges, Statistikart::Kreuz,
        Statistikart::Bericht};
    return arten[static_cast<std::size_t>(art)];
}

struct Wahl {
    std::string name;
    Statistikart art;
    std::vector<int> zeilen;
};

// "ART:ZEILE,ZEILE" (rows 1..12; "ART:" clears all but a mandatory first box).
std::optional<Wahl> wahlLesen(const std::string& text)
{
    const auto doppelpunkt = text.find(':');
    if (doppelpunkt == std::string::npos)
        return std::nullopt;
    const auto art = artLesen(text.substr(0, doppelpunkt));
    if (!art)
        return std::nullopt;
    Wahl w{text.substr(0, doppelpunkt), statistikart(*art), {}};
    std::istringstream zeilen(text.substr(doppelpunkt + 1));
    for (std::string zeile; std::getline(zeilen, zeile, ',');) {
        int z = 0;
        if (!ziffernLesen(zeile, 2, z) || z < 1 || z > 12)
            return std::nullopt;
        w.zeilen.push_back(z);
    }
    return w;
}

// Every --wahl as the screen's check boxes store it; false after the message
// when a row is none of the kind's check boxes.
bool wahlenSetzen(Sitzung& sitzung, const std::vector<Wahl>& wahlen)
{
    for (const Wahl& w : wahlen) {
        int fehlt = 0;
        sitzung.bearbeiten("HTML-Auswahl " + w.name, Aenderung::von(Ligateil::Grunddaten), [&](LigaDaten& liga) {
            fehlt = htmlAuswahlSetzen(liga, w.art, w.zeilen, sitzung.jetzt());
            return fehlt == 0;
        });
        if (fehlt != 0) {
            sitzung.dialoge().fehler(
                "Die Seitenart " + w.name + " hat kein Auswahlfeld in Zeile " + std::to_string(fehlt) + ".");
            return false;
        }
    }
    return true;
}

}  // namespace

// html LIGA.Lga --out DIR [--all | --kind K] [--wahl ART:ZEILEN ...] [--nur-diesmal]:
// DIR stands for the HTML base folder, the site goes to DIR/Kurzname. The
// choices are stored in the league unless --nur-diesmal; without --out they
// are only stored.
int befehlHtml(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    const std::string* ziel = aufruf.option("--out");
    const std::string* kindText = aufruf.option("--kind");
    const bool nurDiesmal = aufruf.option("--nur-diesmal") != nullptr;
    std::vector<Wahl> wahlen;
    for (const std::string& text : aufruf.wahlen) {
        auto w = wahlLesen(text);
        if (!w)
            return kFalscherAufruf;
        wahlen.push_back(std::move(*w));
    }
    const bool nurMerken = !ziel && !wahlen.empty() && !nurDiesmal && !kindText && !aufruf.option("--all");
    if (aufruf.argumente.size() != 1 || (!nurMerken && (!ziel || ziel->empty()))
        || (kindText && aufruf.option("--all")))
        return kFalscherAufruf;
    std::optional<HtmlArt> art;
    if (kindText) {
        art = artLesen(*kindText);
        if (!art)
            return kFalscherAufruf;
        if (!htmlArtVerfuegbar(*art)) {
            fehlerAus << "Diese Seitenart kann noch nicht erstellt werden: " << *kindText << '\n';
            return kFehler;
        }
    }

    Umgebung umgebung(aufruf, fehlerAus);
    if (!umgebung.ligaLaden(aufruf, aufruf.argumente[0]) || !wahlenSetzen(umgebung.sitzung, wahlen))
        return kFehler;
    if (!wahlen.empty() && !nurDiesmal) {
        if (!LigaSchreiben(umgebung.sitzung, false))
            return kFehler;
        umgebung.sitzung.dokument().gesichertMarkieren();
    }
    if (nurMerken)
        return kErfolg;
    umgebung.sitzung.ordner.HTMLPfad = std::filesystem::absolute(*ziel);
    const HtmlLauf lauf = art ? htmlErstellen(umgebung.sitzung, *art) : htmlAllesErstellen(umgebung.sitzung);
    if (lauf.anzeigen)
        aus << lauf.anzeigen->string() << '\n';
    // The pages that could not be written, once, after the run.
    const bool ohneFehler = lauf.fehler.melden(umgebung.dialoge);
    return lauf.anzeigen && ohneFehler ? kErfolg : kFehler;
}

}  // namespace brax
