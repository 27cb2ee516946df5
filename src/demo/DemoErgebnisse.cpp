/*
 * Fills every fixture of a demo league with generated results through the same MatchSpeichern a
 * league manager's entry uses. allePaarungen lists the fixtures that have a home team,
 * besonderheitenWaehlen fixes by list position which of them get a special case, and
 * ergebnisseEintragen walks the list in order, building one MatchEingabe per fixture. Everything
 * runs inside one sitzung.bearbeiten, and for that time OhneWarnungen stands in for the session's
 * dialogs so that warnings are dropped.
 */
#include "demo/DemoErgebnisse.h"

#include "core/DateiSchreiben.h"
#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "demo/DemoSpiel.h"
#include "demo/DemoZufall.h"
#include "results/Wertung.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <vector>

namespace brax::demo {

namespace {

struct Paarung {
    int half, nummer;
};

std::vector<Paarung> allePaarungen(const LigaDaten& liga)
{
    // Order is half 1 then half 2, each by fixture number; the special-case positions refer to
    // this order.
    std::vector<Paarung> ergebnis;
    for (int h = 1; h <= 2; ++h)
        for (int m = 1; m <= kPaarungen; ++m)
            if (liga.Paarungen[h][m].Heim != 0)
                ergebnis.push_back({h, m});
    return ergebnis;
}

// The team that owns a walkover pseudo-player, 0 if none.
int teamMitKampflosSpieler(const LigaDaten& liga)
{
    // Checks teams 1 to kTeams in order, and the first team with such a player on its roster is
    // taken.
    for (int t = 1; t <= kTeams; ++t)
        for (const auto& platz : liga.Teams[t].Kader)
            if (platz.SpielerId != 0 && istKampflosSpieler(liga, platz.SpielerId))
                return t;
    return 0;
}

// The special fixtures of the season, chosen once so that they never overlap.
struct Besonderheiten {
    std::size_t kampflosGanz, meldekopf, abgebrochen, verlegt;
    std::vector<std::size_t> mitKampflosSpieler;
    std::vector<std::size_t> berichte;
};

Besonderheiten besonderheitenWaehlen(const LigaDaten& liga, const std::vector<Paarung>& paarungen, DemoZufall& zufall)
{
    const std::size_t n = paarungen.size();
    Besonderheiten b{};
    // Each position is a fraction of n: with n = 90 they are 12, 18, 30 and 74.
    b.meldekopf = n / 7;
    b.verlegt = n / 5;
    b.abgebrochen = n / 3;
    b.kampflosGanz = n - 1 - n / 6;
    const int kampflosTeam = teamMitKampflosSpieler(liga);
    // Twice the team comes one player short, once in each half.
    for (std::size_t i = static_cast<std::size_t>(zufall.zahl(0, static_cast<int>(n) / 4));
         i < n && b.mitKampflosSpieler.size() < 2; ++i) {
        const auto& p = liga.Paarungen[paarungen[i].half][paarungen[i].nummer];
        const bool frei = i != b.meldekopf && i != b.verlegt && i != b.abgebrochen && i != b.kampflosGanz;
        const bool andereHalbserie = b.mitKampflosSpieler.empty() || paarungen[i].half == 2;
        if (frei && andereHalbserie && (p.Heim == kampflosTeam || p.Gast == kampflosTeam))
            b.mitKampflosSpieler.push_back(i);
    }
    // Reports are written for the second, the middle and the second-to-last fixture of the list.
    b.berichte = {1, n / 2, n - 2};
    return b;
}

void berichtSchreiben(Sitzung& sitzung, const Paarung& p)
{
    const LigaDaten& liga = sitzung.liga();
    // Without a Kurzname there is no report folder to write into.
    if (liga.Kurzname.leer())
        return;
    const PaarungEintrag& f = liga.Paarungen[p.half][p.nummer];
    const auto ordner = sitzung.ordner.BerichtPfad / liga.Kurzname.text();
    std::error_code ec;
    std::filesystem::create_directories(ordner, ec);
    const std::string text = "Spielbericht " + teamListenName(liga.Teams[f.Heim], liga.Nummerierung) + " - "
                             + teamListenName(liga.Teams[f.Gast], liga.Nummerierung) + " "
                             + std::to_string(f.PunkteHeim) + ":" + std::to_string(f.PunkteGast)
                             + "\r\n\r\nFaire und spannende Begegnung vor gut besetzter Tribüne. "
                             + "Die Doppel waren wie so oft der Schlüssel zum Ergebnis.\r\n";
    // The text is built in UTF-8 with CRLF line ends and stored converted to Windows-1252.
    const std::string cp1252 = utf8NachCp1252(text);
    // A report that cannot be written only leaves the demo without it.
    static_cast<void>(writeFileAtomically(
        ordner / (std::to_string(p.half) + "_" + std::to_string(p.nummer) + ".txt"), std::as_bytes(std::span(cp1252))));
}

// Moves the fixture to the Sunday of its week: no team of the demo plays on Sundays.
void verlegen(PaarungEintrag& f)
{
    const auto datum = Datum::lesen(f.Datum.text());
    // A date that does not parse leaves the fixture unmoved and without the Verlegt flag.
    if (!datum)
        return;
    f.Datum.setzen(datum->plusTage(6 - datum->wochentag()).text());
    f.Verlegt = 1;
}

// The warnings a league manager gets while entering results (team check,
// dates) mean nothing for a generated season; everything else passes.
class OhneWarnungen : public Dialoge {
public:
    explicit OhneWarnungen(Dialoge& weiter)
        : weiter_(weiter)
    {
    }
    void fehler(std::string_view text) override { weiter_.fehler(text); }
    // Only warnung is swallowed; errors, information and every question reach the wrapped dialogs
    // unchanged.
    void warnung(std::string_view) override { }
    void information(std::string_view text) override { weiter_.information(text); }
    bool frageJaNein(std::string_view text) override { return weiter_.frageJaNein(text); }
    bool frageOkAbbrechen(std::string_view text) override { return weiter_.frageOkAbbrechen(text); }
    Antwort frageJaNeinAbbrechen(std::string_view text) override { return weiter_.frageJaNeinAbbrechen(text); }
    Antwort frageJaNeinAlle(std::string_view text) override { return weiter_.frageJaNeinAlle(text); }

private:
    Dialoge& weiter_;
};

}  // namespace

void ergebnisseEintragen(Sitzung& sitzung, DemoZufall& zufall)
{
    sitzung.bearbeiten("Demo-Ergebnisse eingetragen", Aenderung::von(Ligateil::Paarungen), [&](LigaDaten& liga) {
        OhneWarnungen ohneWarnungen(sitzung.dialoge());
        // dialogeErsetzen returns the dialogs it replaced, which are put back at the end;
        // ohneWarnungen lives on this frame only, so it must not stay installed past the lambda.
        Dialoge& vorher = sitzung.dialogeErsetzen(ohneWarnungen);
        const Staerken staerken = staerkenVerteilen(liga, zufall);
        const auto paarungen = allePaarungen(liga);
        const Besonderheiten b = besonderheitenWaehlen(liga, paarungen, zufall);

        for (std::size_t i = 0; i < paarungen.size(); ++i) {
            const Paarung& p = paarungen[i];
            PaarungEintrag& f = liga.Paarungen[p.half][p.nummer];
            // Each fixture has its own System number, so the values are looked up per fixture.
            const AktivesSystem system = systemWerte(sitzung.katalog, f.System);
            MatchEingabe eingabe;
            if (i == b.kampflosGanz) {
                // The whole-match walkover gets kampflos 2 and NichtAngetreten, and no line-up or
                // games are generated for it.
                eingabe.kampflos = 2;
                f.NichtAngetreten = 1;
            } else if (i == b.meldekopf) {
                // Only the final score reached the league manager.
                eingabe.meldekopf = std::pair{int{system.SiegPunkte}, system.SiegPunkte / 2 + 1};
            } else {
                const bool mitKampflos = std::find(b.mitKampflosSpieler.begin(), b.mitKampflosSpieler.end(), i)
                                         != b.mitKampflosSpieler.end();
                eingabe.aufstellung = aufstellungWaehlen(liga, system, f, p.half, zufall, mitKampflos);
                // Stopped one game short of the decision, e.g. at 8:7 in a match decided at 9.
                const int bisEntscheidung = 2 * system.SiegPunkte - 3;
                const bool abbrechen
                    = i == b.abgebrochen && bisEntscheidung >= 1 && bisEntscheidung < system.AnzahlSpiele;
                const int abbruchNach = abbrechen ? bisEntscheidung : 0;
                eingabe.ergebnisse = spieleAustragen(liga, system, eingabe.aufstellung, staerken, zufall, abbruchNach);
                eingabe.abgebrochen = abbruchNach != 0;
            }
            // The move is applied before the save, so the saved match carries the moved date and
            // the Verlegt flag.
            if (i == b.verlegt)
                verlegen(f);
            MatchSpeichern(sitzung, p.half, p.nummer, eingabe);
            // Reports are written after the save and read the fixture's points from the session's
            // league.
            if (std::find(b.berichte.begin(), b.berichte.end(), i) != b.berichte.end())
                berichtSchreiben(sitzung, p);
        }
        activateSystem(sitzung, liga.SpielSystem);
        sitzung.dialogeErsetzen(vorher);
    });
}

}  // namespace brax::demo
