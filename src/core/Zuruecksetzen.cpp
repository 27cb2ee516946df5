/*
 * Puts a league record back to the state of a new league. Zuruecksetzen clears every team, player
 * and fixture field by field, then grunddatenZuruecksetzen writes the base-data defaults, some
 * derived from today's date and the session folders. LigaLeeren first zeroes those three sections
 * byte-wise, so fields the field-wise reset skips cannot survive. The Sitzung overloads run the
 * reset inside dokument().neuBeginnen, and LeerePaarung clears one fixture as a named edit and
 * removes its report file.
 */
#include "core/Zuruecksetzen.h"

#include "core/BriefkopfVorgabe.h"
#include "core/Sitzung.h"
#include "core/Text.h"

#include <cstring>
#include <string>

namespace brax {

void anschriftLeeren(Anschrift& a)
{
    // These six fields share one type and go through one pointer loop; the others are cleared one
    // by one.
    for (auto* s : {&a.Name, &a.Vorname, &a.PlzOrt, &a.Telefon, &a.Fax, &a.Bank})
        s->leeren();
    a.Strasse.leeren();
    a.Mobil.leeren();
    a.Email.leeren();
    a.Dienst.leeren();
    a.BLZ.leeren();
    a.KontoNr.leeren();
}

namespace {

void teamLeeren(TeamEintrag& t)
{
    t.Name.leeren();
    t.NameLang.leeren();
    t.TeamNr = 0;
    for (auto& platz : t.Kader) {
        platz.SpielerId = 0;
        platz.Ersatz = 0;
        platz.Position.leeren();
    }
    for (auto& liste : t.StatListen)
        for (auto& eintrag : liste)
            eintrag = {};
    for (auto& aktiv : t.StatListeAktiv)
        aktiv = 0;
    for (auto& a : t.Anschriften)
        anschriftLeeren(a);
    t.Zeit.leeren();
    t.Zeit2.leeren();
    // Not every field becomes zero or empty: Spieltag gets 5 and Ballfarbe a default text.
    t.Spieltag = 5;
    t.Spieltag2 = 0;
    t.Ballfarbe.setzen("Weiß");
    for (auto& s : t.Sperrliste)
        s.leeren();
    for (auto& s : t.SperrlisteNr)
        s.leeren();
    t.Zurueckgezogen = 0;
    t.Gestrichen = 0;
    t.IndividNr.leeren();
    t.Internet.leeren();
    t.VerlegBefreit = 0;
}

void spielerLeeren(SpielerEintrag& s)
{
    s.GebDatum.leeren();
    s.Nachname.leeren();
    s.Vorname.leeren();
    s.SpielerNr.leeren();
    s.Jugend = s.Sperrvermerk = s.Reserve = s.SES = s.Weiblich = s.Gesperrt = 0;
    s.JES = s.WenigSpiele = s.JuFo = 0;
    s.VereinsWechsel = 0;
}

void htmlAuswahlStandard(LigaDaten& liga)
{
    // Every flag is cleared first, so setze only lists the ones that are on by default; rows 0 and
    // 7 stay all zero.
    for (auto& zeile : liga.HTMLAuswahl)
        for (auto& spalte : zeile)
            spalte = 0;
    const auto setze = [&](int zeile, std::initializer_list<int> spalten) {
        for (int spalte : spalten)
            liga.HTMLAuswahl[zeile][spalte] = 1;
    };
    setze(1, {1});
    setze(2, {1, 2});
    setze(3, {1});
    setze(4, {1});
    setze(5, {1, 2, 3, 4, 5, 9});
    setze(6, {2, 4, 6});
    setze(8, {1, 2, 3, 4, 5});
}

void farbenStandard(LigaDaten& liga)
{
    const std::int32_t farben[] = {0xDAF8DD, 0xD3EDEF, 0xE2EFEF, 0xE1E1F0, 0xDDDDEE};
    // Entries 1 to 5 each take one value from the table, farben[i - 1] mapping the 1-based index
    // onto the array; entry 0 is not touched.
    for (int i = 1; i <= 5; ++i) {
        liga.Farben[i].Platz1 = 0;
        liga.Farben[i].Platz2 = 0;
        liga.Farben[i].Farbe = farben[i - 1];
    }
}

int saisonAus(Datum heute)
{
    // January and February still belong to the season that began the year before: month 2 of year
    // J gives J - 1, month 3 gives J.
    return heute.monat() <= 2 ? heute.jahr() - 1 : heute.jahr();
}

void grunddatenZuruecksetzen(LigaDaten& liga, Datum heute, const Ordner& ordner)
{
    anschriftLeeren(liga.Staffelleiter);
    liga.Region.leeren();
    liga.Liga.leeren();
    liga.Saison = saisonAus(heute);
    liga.MinEinzel = liga.MinDoppel = 0;
    liga.SpielSystem = 1;
    liga.MinEinzelH = liga.MinEinzelR = liga.MinDoppelH = liga.MinDoppelR = 0;
    liga.MinManuell = 0;
    liga.SystemVariabel = 0;
    for (auto& f : liga.VarSysteme)
        f = 0;
    liga.AutoVollStandard = 1;
    liga.Homepage.leeren();
    for (auto& alt : liga.AltListe) {
        alt.Text1.leeren();
        alt.Text2.leeren();
        alt.Rest[0] = 0;
    }
    liga.GebDatPflicht = 0;
    liga.Paarungsmatrix.setzen("Original");
    liga.ExtraQuotient = 0;
    liga.LigaByte229921 = 0;
    liga.Punkte = 1;
    liga.Trennlinie = 0;
    liga.TabSort = 0;
    liga.QuotientBasis = 0;
    liga.SplNummern = liga.HTMLLoeschen = liga.NachnameZuerst = 0;
    liga.EinzelErgebWerten = liga.SpielNummern = 0;
    liga.SplNummerPrefix.leeren();
    liga.SpielNrPrefix.leeren();
    liga.Gebuehr.setzen("10,00");
    for (auto& termin : liga.Termine) {
        termin.Art = 0;
        termin.Bezeichnung.leeren();
    }
    liga.MySQLStaffelId.leeren();
    farbenStandard(liga);
    liga.HTMLLink = liga.HTMLScript = 0;
    liga.HTMLLinkBezeichnung.leeren();
    liga.HTMLLinkAdresse.leeren();
    liga.WordTemplate = 1;
    liga.WordBriefkopf = 0;
    liga.WordAnzeigen = 0;
    // The Temp path followed by "lates": with the default folders this names the
    // Templates folder; kept so that existing leagues and their readers agree.
    const auto vorlage = ordner.TempPfad.string() + "lates" + std::string(1, std::filesystem::path::preferred_separator)
                         + "WordTemplate.doc";
    liga.WordTemplatePfad.setzen(vorlage);
    liga.QuittungText.setzen("Mannschaftsnenngeld");
    liga.QuittungText2.leeren();
    liga.QuittungEuro.setzen("10");
    liga.QuittungCent.setzen("00");
    liga.QuittungDatum = heute.nurTag();
    // Slots 1 to 3 get a name, 4 to 6 become empty; slot 0 is not touched.
    const char* arten[] = {"Mannschaftsführer", "Halle", "Abteilungsleiter", "", "", ""};
    for (int i = 1; i <= 6; ++i)
        liga.AnschriftArten[i].setzen(arten[i - 1]);
    liga.ErsatzPktNichtWerten = 0;
    liga.ErgebEingabeSaetze = 0;
    for (auto& f : liga.TeamsCheck)
        f = 0;
    liga.LigaByte234080 = 0;
    liga.Inhaber.leeren();
    liga.PDFKopfIndividuell = 0;
    kopfStandardwerte(liga);
    liga.QuotErfolg = 2.4;
    liga.QuotSieg = 0.04;
    liga.QuotPos = 1.34;
    liga.IstLive = 0;
    htmlAuswahlStandard(liga);
}

}  // namespace

void PaarungLeeren(PaarungEintrag& p)
{
    p.Heim = p.Gast = 0;
    p.Datum.leeren();
    p.Zeit.leeren();
    for (auto& id : p.KandidatenHeim)
        id = 0;
    for (auto& id : p.KandidatenGast)
        id = 0;
    // These loops start at 1, so slot 0 of the per-game and per-doubles arrays keeps whatever it
    // held.
    for (int i = 1; i <= 6; ++i)
        p.EinzelHeim[i] = p.EinzelGast[i] = 0;
    for (int d = 1; d <= 3; ++d)
        p.DoppelHeim[d] = p.DoppelGast[d] = {};
    for (int k = 1; k <= 20; ++k) {
        p.Ergebnis[k] = 0;
        p.Saetze[k] = {};
        p.SpielKampflos[k] = 0;
    }
    p.Status = 3;
    p.PunkteHeim = p.PunkteGast = p.SaetzeHeim = p.SaetzeGast = 0;
    p.Kampflos = 0;
    p.Verlegt = 0;
    p.Abgebrochen = 0;
    p.DoppelKampflos = 0;
    p.SpielNr.leeren();
    p.System = 1;
}

int letztePaarungHinrunde(const LigaDaten& liga)
{
    // Scans from the highest number down, so the first hit is the last fixture; only half 1 is
    // searched.
    for (int m = kPaarungen; m >= 1; --m)
        if (liga.Paarungen[1][m].Heim != 0)
            return m;
    return 0;
}

void LeerePaarung(Sitzung& sitzung, int half, int nummer)
{
    // The clearing runs as a named edit with an Aenderung for just this fixture, so the undo list
    // can show it.
    sitzung.bearbeiten("Paarung geleert", Aenderung::fuerPaarung(half, nummer),
        [&](LigaDaten& liga) { PaarungLeeren(liga.Paarungen[half][nummer]); });
    const std::string kurzname = sitzung.liga().Kurzname.text();
    // Kurzname becomes a folder name, so one that is empty, "." or ".." or holds a separator or
    // colon is not used to build a path and no file is removed.
    if (!taugtAlsDateiname(kurzname))
        return;
    // Half 2, fixture 7 gives BerichtPfad/<Kurzname>/2_7.txt, the same name the demo's
    // berichtSchreiben writes.
    const auto bericht
        = sitzung.ordner.BerichtPfad / kurzname / (std::to_string(half) + "_" + std::to_string(nummer) + ".txt");
    // The error_code overload keeps a missing file or a failed removal from throwing; the fixture
    // stays cleared either way.
    std::error_code ignoriert;
    std::filesystem::remove(bericht, ignoriert);
}

void Zuruecksetzen(LigaDaten& liga, Datum heute, const Ordner& ordner)
{
    for (auto& team : liga.Teams)
        teamLeeren(team);
    for (auto& spieler : liga.Spieler)
        spielerLeeren(spieler);
    for (auto& runde : liga.Paarungen)
        for (auto& paarung : runde)
            PaarungLeeren(paarung);
    // Every fixture was cleared just above, so no home team is left and this stores 0.
    liga.PaarungenJeRunde = static_cast<Byte>(letztePaarungHinrunde(liga));
    grunddatenZuruecksetzen(liga, heute, ordner);
}

void Zuruecksetzen(Sitzung& sitzung)
{
    // neuBeginnen hands the record to the lambda; sitzung.jetzt() supplies the date the season and
    // receipt defaults derive from.
    sitzung.dokument().neuBeginnen([&](LigaDaten& liga) { Zuruecksetzen(liga, sitzung.jetzt(), sitzung.ordner); });
}

}  // namespace brax

namespace brax {

void LigaLeeren(LigaDaten& liga, Datum heute, const Ordner& ordner)
{
    // The memset zeroes every byte of the three sections, including fields the field-wise reset
    // never names; Zuruecksetzen then writes its defaults over the zeroed bytes.
    std::memset(&liga.Teams, 0, sizeof liga.Teams);
    std::memset(&liga.Spieler, 0, sizeof liga.Spieler);
    std::memset(&liga.Paarungen, 0, sizeof liga.Paarungen);
    Zuruecksetzen(liga, heute, ordner);
}

void LigaLeeren(Sitzung& sitzung)
{
    sitzung.dokument().neuBeginnen([&](LigaDaten& liga) { LigaLeeren(liga, sitzung.jetzt(), sitzung.ordner); });
}

}  // namespace brax
