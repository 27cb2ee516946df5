/*
 * Drives HTML generation. htmlErstellen writes the pages of one kind; htmlAllesErstellen writes
 * the whole site by the frame choices. Both resolve and prepare the site folder, start the
 * statistics and then build one HtmlKontext that all page writers share. Write errors collect in
 * k.fehler and the page to show in k.letzteSeite. Fixture and player pages first ask the user to
 * release them; a refusal ends htmlErstellen with no page to show.
 */
#include "output/html/HtmlLauf.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/Text.h"
#include "output/html/HtmlKreuz.h"
#include "output/html/HtmlNavigation.h"
#include "output/html/HtmlPaarung.h"
#include "output/html/HtmlRangliste.h"
#include "output/html/HtmlSonstiges.h"
#include "output/html/HtmlSpieler.h"
#include "output/html/HtmlSpielplan.h"
#include "output/html/HtmlTabelle.h"
#include "output/html/HtmlTeam.h"
#include "output/html/HtmlWahl.h"
#include "stats/Statistik.h"

namespace brax {

namespace fs = std::filesystem;

bool htmlArtVerfuegbar(HtmlArt art)
{
    return art == HtmlArt::Tabelle || art == HtmlArt::Spielplan || art == HtmlArt::Einzel || art == HtmlArt::Doppel
           || art == HtmlArt::Bilanzen || art == HtmlArt::Sonstiges || art == HtmlArt::Kastentabelle
           || art == HtmlArt::Frame;
}

std::optional<fs::path> htmlSiteOrdner(const Sitzung& sitzung)
{
    const std::string kurzname = sitzung.liga().Kurzname.text();
    if (!taugtAlsDateiname(kurzname))
        return std::nullopt;
    // u8path reads Kurzname as UTF-8, so umlauts in the short name survive.
    return sitzung.ordner.HTMLPfad / fs::u8path(kurzname);
}

namespace {

// The schedule with its fixture pages and, when chosen, the report overview.
// The fixture pages are confirmed before any schedule page links to them;
// false, with nothing written, when the user declined.
bool spielplanMitPaarungen(HtmlKontext& k)
{
    // A refusal returns before any page is written.
    if (!paarungsSeitenFreigeben(k))
        return false;
    htmlSpielplan(k);
    htmlPaarungsSeiten(k);
    if (k.auswahl(html::kBerichtUebersicht))
        htmlSpielBerichte(k);
    return true;
}

// The team pages and, when chosen, a page per player and per doubles pair;
// false when the user declined the player pages.
bool bilanzen(HtmlKontext& k)
{
    htmlTeams(k);
    // When player pages are not chosen, the team pages alone count as done.
    if (!k.auswahl(html::kSpielerSeiten))
        return true;
    if (!spielerSeitenFreigeben(k))
        return false;
    htmlSpielerSeiten(k);
    // The doubles pair pages go with the player pages, under the same release.
    htmlDoppelSeiten(k);
    return true;
}

void alteSeitenLoeschen(const fs::path& site)
{
    std::error_code fehler;
    // The subfolders go as a whole. In the site folder itself, only top-level .htm files are
    // removed, so Style.css and other files stay.
    for (const char* ordner : {"Team", "Paarung", "Spieler"})
        fs::remove_all(site / ordner, fehler);
    if (!fs::is_directory(site, fehler))
        return;
    for (const auto& eintrag : fs::directory_iterator(site, fehler)) {
        std::error_code f;
        if (eintrag.path().extension() == ".htm" && eintrag.is_regular_file(f))
            fs::remove(eintrag.path(), f);
    }
}

bool vorlageKopieren(const Sitzung& sitzung, const fs::path& site, const std::string& name)
{
    std::error_code fehler;
    // An existing file is kept, so an edited index.htm or Style.css survives the run.
    if (fs::exists(site / name, fehler))
        return true;
    // The league's own Vorlage folder is tried first, then the program's HTML/Vorlage.
    for (const fs::path& quelle :
        {sitzung.ordner.HTMLPfad / "Vorlage" / name, sitzung.ordner.ProgrammPfad / "HTML" / "Vorlage" / name}) {
        std::error_code f;
        if (fs::is_regular_file(quelle, f) && fs::copy_file(quelle, site / name, fs::copy_options::skip_existing, f))
            return true;
    }
    return false;
}

}  // namespace

bool htmlSiteVorbereiten(Sitzung& sitzung, const fs::path& site)
{
    // Old pages are deleted before the folder is created, so the folder exists afterwards either
    // way.
    if (sitzung.liga().HTMLLoeschen == 1)
        alteSeitenLoeschen(site);
    std::error_code fehler;
    fs::create_directories(site, fehler);
    if (!fs::is_directory(site, fehler)) {
        sitzung.dialoge().fehler("Das Verzeichnis " + site.string() + " konnte nicht angelegt werden !");
        return false;
    }
    // A failed template copy is reported, but the run still goes on.
    for (const char* name : {"index.htm", "Style.css"})
        if (!vorlageKopieren(sitzung, site, name))
            sitzung.dialoge().fehler(
                std::string("Die Datei ") + name + " konnte nicht aus dem Vorlagen-Verzeichnis kopiert werden !");
    return true;
}

namespace {

std::optional<fs::path> siteVorbereitet(Sitzung& sitzung)
{
    const auto site = htmlSiteOrdner(sitzung);
    if (!site) {
        sitzung.dialoge().fehler("Der Kurzname der Liga taugt nicht als Verzeichnisname !");
        return std::nullopt;
    }
    if (!htmlSiteVorbereiten(sitzung, *site))
        return std::nullopt;
    return site;
}

}  // namespace

HtmlLauf htmlErstellen(Sitzung& sitzung, HtmlArt art, HtmlFortschritt fortschritt)
{
    // An unavailable kind returns an empty result before the folder is touched.
    if (!htmlArtVerfuegbar(art))
        return {};
    const auto site = siteVorbereitet(sitzung);
    if (!site)
        return {};
    // The statistics are started before a Statistik is constructed from the session.
    statistikStarten(sitzung);
    Statistik statistik(sitzung);
    HtmlKontext k{sitzung, statistik, *site, std::move(fortschritt), {}};
    bool fertig = true;
    switch (art) {
    case HtmlArt::Tabelle: htmlTabellen(k); break;
    case HtmlArt::Spielplan: fertig = spielplanMitPaarungen(k); break;
    case HtmlArt::Einzel: htmlEinzel(k); break;
    case HtmlArt::Doppel: htmlDoppel(k); break;
    case HtmlArt::Bilanzen: fertig = bilanzen(k); break;
    case HtmlArt::Sonstiges: fertig = htmlSonstiges(k); break;
    case HtmlArt::Kastentabelle: htmlKreuz(k); break;
    case HtmlArt::Frame: htmlNavFrame(k); break;
    default: return {};
    }
    // When the user declined, no page is shown, but the write errors are still returned.
    if (!fertig)
        return {std::nullopt, std::move(k.fehler)};
    return {k.letzteSeite, std::move(k.fehler)};
}

HtmlLauf htmlAllesErstellen(Sitzung& sitzung, HtmlFortschritt fortschritt)
{
    const auto site = siteVorbereitet(sitzung);
    if (!site)
        return {};
    statistikStarten(sitzung);
    Statistik statistik(sitzung);
    HtmlKontext k{sitzung, statistik, *site, std::move(fortschritt), {}};
    // The table pages serve three frame choices: table, best four and last four.
    if (k.auswahl(html::kFrameTabelle) || k.auswahl(html::kFrameBesteVier) || k.auswahl(html::kFrameLetzteVier))
        htmlTabellen(k);
    // The results of these calls are ignored, so a declined part is skipped and the run goes on.
    if (k.auswahl(html::kFrameSpielplan))
        spielplanMitPaarungen(k);
    if (k.auswahl(html::kFrameBilanzen))
        bilanzen(k);
    if (k.auswahl(html::kFrameEinzel))
        htmlEinzel(k);
    if (k.auswahl(html::kFrameDoppel))
        htmlDoppel(k);
    if (k.auswahl(html::kFrameKreuz))
        htmlKreuz(k);
    if (k.auswahl(html::kFrameSonstiges))
        htmlSonstiges(k);
    // Navigation is written last, so its index.htm ends up as letzteSeite.
    htmlNavFrame(k);
    return {k.letzteSeite, std::move(k.fehler)};
}

}  // namespace brax
