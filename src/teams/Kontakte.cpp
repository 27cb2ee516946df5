/*
 * Manages team contacts. The league holds up to kAdressArten named address kinds, each team holds
 * one address per kind, and each team has a club homepage. Only kinds from 4 upward can be named
 * or deleted. Deleting a kind shifts both the kind names and every team's addresses down, so they
 * stay aligned. Changes go through Sitzung::bearbeiten with a label and the changed part.
 * Addresses can also be copied within a team, or imported from another league file loaded by
 * anschriftenQuelleLaden.
 */
#include "teams/Kontakte.h"

#include "core/Dialoge.h"
#include "core/LigaDatei.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"

#include <fstream>

namespace brax {

namespace {

bool teamGueltig(int team)
{
    return team >= 1 && team <= kTeams;
}

}  // namespace

std::vector<std::string> kontaktZeilen(const LigaDaten& liga, int team)
{
    std::vector<std::string> zeilen;
    // Kinds with an empty name are skipped, so the lines list only the named kinds, in kind order.
    for (int k = 1; k <= kAdressArten; ++k) {
        if (liga.AnschriftArten[k].leer())
            continue;
        const Anschrift& a = liga.Teams[team].Anschriften[k];
        zeilen.push_back(liga.AnschriftArten[k].text() + ": " + a.Vorname.text() + " " + a.Name.text());
    }
    return zeilen;
}

bool adressArtAenderbar(int art)
{
    return art >= 4 && art <= kAdressArten;
}

bool neueAdressArtMoeglich(Sitzung& sitzung)
{
    // Only the last kind is checked: while it is empty, another kind may be added.
    if (sitzung.liga().AnschriftArten[kAdressArten].leer())
        return true;
    sitzung.dialoge().warnung("Es kann keine weitere Adressart aufgenommen werden (max.6) !");
    return false;
}

// An empty text changes nothing and returns 0. With art 0, the first empty kind from 4 upward is
// named; for example, with kinds 4 and 5 named it becomes 6. Returns the number of the kind that
// was named, or 0 if none was free or art is 1..3.
int adressArtUebernehmen(LigaDaten& liga, int art, std::string_view text)
{
    if (text.empty())
        return 0;
    if (art == 0)
        for (int k = 4; k <= kAdressArten && art == 0; ++k)
            if (liga.AnschriftArten[k].leer())
                art = k;
    if (!adressArtAenderbar(art))
        return 0;
    liga.AnschriftArten[art].setzen(text);
    return art;
}

int adressArtLoeschen(Sitzung& sitzung, int art)
{
    // Kinds 1..3 are refused, and nothing is deleted unless the user confirms.
    return sitzung.bearbeiten("Adressart gelöscht", Aenderung::von(Ligateil::Teams), [&](LigaDaten& liga) -> int {
        if (!adressArtAenderbar(art))
            return 0;
        if (!sitzung.dialoge().frageJaNein(
                "Soll dieser Adresstyp wirklich gelöscht werden ?\rAlle zugehörigen Adressen werden auch gelöscht !"))
            return 0;
        // Kind names above art move down one place and the last name becomes empty. Every team's
        // addresses are shifted the same way, so each address stays with its kind.
        for (int k = art; k < kAdressArten; ++k)
            liga.AnschriftArten[k] = liga.AnschriftArten[k + 1];
        liga.AnschriftArten[kAdressArten].leeren();
        for (TeamEintrag& t : liga.Teams) {
            for (int k = art; k < kAdressArten; ++k)
                t.Anschriften[k] = t.Anschriften[k + 1];
            anschriftLeeren(t.Anschriften[kAdressArten]);
        }
        // Returns the kind before the deleted one, so deleting kind 5 returns 4. Returns 0 when
        // refused.
        return art - 1;
    });
}

int AdressArtUebernehmen(Sitzung& sitzung, int art, std::string_view text)
{
    return sitzung.bearbeiten("Adressart benannt", Aenderung::von(Ligateil::Teams),
        [&](LigaDaten& liga) { return adressArtUebernehmen(liga, art, text); });
}

AnschriftFelder anschriftFelder(const Anschrift& a)
{
    return {a.Name.text(), a.Strasse.text(), a.PlzOrt.text(), a.Telefon.text(), a.Fax.text(), a.Mobil.text(),
        a.Email.text(), a.Dienst.text(), a.Bank.text()};
}

bool AnschriftSpeichern(Sitzung& sitzung, int team, int art, const AnschriftFelder& felder)
{
    if (!teamGueltig(team) || art < 1 || art > kAdressArten)
        return false;
    // Starts from a copy of the stored address, so fields not in AnschriftFelder, such as Vorname,
    // keep their values.
    Anschrift neu = sitzung.liga().Teams[team].Anschriften[art];
    neu.Name.setzen(felder.name);
    neu.Strasse.setzen(felder.strasse);
    neu.PlzOrt.setzen(felder.plzOrt);
    neu.Telefon.setzen(felder.telefon);
    neu.Fax.setzen(felder.fax);
    neu.Mobil.setzen(felder.mobil);
    neu.Email.setzen(felder.email);
    neu.Dienst.setzen(felder.dienst);
    neu.Bank.setzen(felder.sonst);
    // The comparison uses the field texts after setzen. If the input stores the same as before, no
    // edit is made and the result is false.
    if (anschriftFelder(neu) == anschriftFelder(sitzung.liga().Teams[team].Anschriften[art]))
        return false;
    sitzung.bearbeiten("Anschrift geändert", Aenderung::fuerTeam(team),
        [&](LigaDaten& liga) { liga.Teams[team].Anschriften[art] = neu; });
    return true;
}

bool InternetSetzen(Sitzung& sitzung, int team, std::string_view adresse)
{
    // An unchanged address makes no edit.
    if (!teamGueltig(team) || sitzung.liga().Teams[team].Internet == adresse)
        return false;
    sitzung.bearbeiten("Vereinshomepage geändert", Aenderung::fuerTeam(team),
        [&](LigaDaten& liga) { liga.Teams[team].Internet.setzen(adresse); });
    return true;
}

bool adresseKopieren(Sitzung& sitzung, int team, int von, int nach)
{
    return sitzung.bearbeiten("Anschrift kopiert", Aenderung::fuerTeam(team), [&](LigaDaten& liga) -> bool {
        // These checks run inside the edit, so a refused copy still passes through bearbeiten and
        // then returns false.
        if (!teamGueltig(team) || von < 1 || von > kAdressArten || nach < 1 || nach > kAdressArten)
            return false;
        if (!sitzung.dialoge().frageJaNein("Sollen die Adressdaten kopiert werden ??"))
            return false;
        auto& anschriften = liga.Teams[team].Anschriften;
        anschriften[nach] = anschriften[von];
        return true;
    });
}

std::unique_ptr<AnschriftenQuelle> anschriftenQuelleLaden(Sitzung& sitzung, const std::filesystem::path& datei)
{
    Dialoge& d = sitzung.dialoge();
    // Only checks that the file opens; ligaRecordLesen reads its content next.
    if (!std::ifstream(datei, std::ios::binary)) {
        d.fehler("!! FEHLER BEIM LADEN DER DATEI !!\rMöglichweise sind dies Daten für eine\rältere "
                 "Programmversion. Nutzen Sie\rden Konverter zum Anpassen der Datei.");
        d.information("Der Import wird abgebrochen");
        return nullptr;
    }
    auto quelle = std::make_unique<AnschriftenQuelle>();
    quelle->liga = ligaRecordLesen(datei);
    // A record with Saison 0 is treated as unreadable, like a failed read.
    if (!quelle->liga || quelle->liga->Saison == 0) {
        d.fehler("Die Datei konnte nicht eingelesen werden !");
        d.information("Der Import wird abgebrochen");
        return nullptr;
    }
    quelle->titel = "Staffel " + kurznameAusPfad(datei);
    d.information("Die Daten wurden geladen !");
    const LigaDaten& fremd = *quelle->liga;
    // Lists only named teams, each with its slot number, for choosing the source team.
    for (int t = 1; t <= kTeams; ++t)
        if (!fremd.Teams[t].Name.leer())
            quelle->teams.push_back({t, teamListenName(fremd.Teams[t], fremd.Nummerierung)});
    return quelle;
}

void anschriftenUebernehmen(Sitzung& sitzung, int team, const AnschriftenQuelle& quelle, int quellTeam)
{
    sitzung.bearbeiten("Anschriften übernommen", Aenderung::fuerTeam(team), [&](LigaDaten& liga) {
        if (!teamGueltig(team) || !teamGueltig(quellTeam) || !quelle.liga)
            return;
        const TeamEintrag& von = quelle.liga->Teams[quellTeam];
        TeamEintrag& nach = liga.Teams[team];
        // Replaces all address kinds and the homepage of the team at once. The kind numbers are
        // taken as they are in the source league.
        nach.Anschriften = von.Anschriften;
        nach.Internet = von.Internet;
        sitzung.dialoge().information("Die Anschriften wurden eingelesen !");
    });
}

}  // namespace brax
