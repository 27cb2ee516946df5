#include "cli/Befehle.h"
#include "cli/Umgebung.h"
#include "output/html/HtmlLauf.h"

#include <array>
#include <ostream>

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

}  // namespace

// html LIGA.Lga --out DIR [--all | --kind K]: DIR stands for the HTML base
// folder, the site goes to DIR/Kurzname.
int befehlHtml(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    const std::string* ziel = aufruf.option("--out");
    const std::string* kindText = aufruf.option("--kind");
    if (aufruf.argumente.size() != 1 || !ziel || ziel->empty() || (kindText && aufruf.option("--all")))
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
    if (!umgebung.ligaLaden(aufruf, aufruf.argumente[0]))
        return kFehler;
    umgebung.sitzung.ordner.HTMLPfad = std::filesystem::absolute(*ziel);
    const HtmlLauf lauf = art ? htmlErstellen(umgebung.sitzung, *art) : htmlAllesErstellen(umgebung.sitzung);
    if (lauf.anzeigen)
        aus << lauf.anzeigen->string() << '\n';
    // The pages that could not be written, once, after the run.
    const bool ohneFehler = lauf.fehler.melden(umgebung.dialoge);
    return lauf.anzeigen && ohneFehler ? kErfolg : kFehler;
}

}  // namespace brax
