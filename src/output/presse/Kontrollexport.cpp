/*
 * Runs one control list from start to end. It loads the chosen league files and has the matching
 * builder prepare rows and a count. It then asks the user with that count, writes a document
 * started from the open league, saves it under the list's file stem and shows it. The builders do
 * their work before the question, so Abbrechen discards rows already prepared; only the team
 * statistics defer their work to writing.
 */
#include "output/presse/Kontrollexport.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/docx/DocxZiel.h"
#include "output/docx/WordSchreiber.h"
#include "output/presse/KontrollListen.h"
#include "stats/Statistik.h"

namespace brax {

namespace fs = std::filesystem;

namespace {

const char* stamm(KontrollListe liste)
{
    switch (liste) {
    case KontrollListe::Spieler: return "Kontrolle_Spielerliste";
    case KontrollListe::Adressen: return "Kontrolle_Adressliste";
    case KontrollListe::Ergebnisse: return "Kontrolle_Ergebnisse";
    case KontrollListe::Teamstatistiken: return "Kontrolle_Teamstatistiken";
    case KontrollListe::Vereinsplaene: return "Kontrolle_Vereinsspielplaene";
    case KontrollListe::Hallenplaene: return "Kontrolle_Hallenbelegung";
    }
    // Reached only for a value outside the enum.
    return "Kontrolle";
}

std::string frage(KontrollListe liste, int n)
{
    const std::string zahl = std::to_string(n);
    std::string text;
    switch (liste) {
    case KontrollListe::Spieler:
        text = "Achtung, es wird jetzt ein Dokument mit " + zahl + " Spieler generiert !";
        break;
    case KontrollListe::Adressen:
        text = "Achtung, es wird jetzt ein Dokument mit Adressen von " + zahl + " Teams generiert !";
        break;
    case KontrollListe::Teamstatistiken:
        text = "Achtung, es wird jetzt ein Dokument mit Teamstatistiken von " + zahl + " Ligen generiert !";
        break;
    case KontrollListe::Ergebnisse:
    case KontrollListe::Vereinsplaene:
    case KontrollListe::Hallenplaene:
        // The three fixture lists share one wording, and their count is a number of fixtures.
        text = "Achtung, es wird jetzt ein Dokument mit " + zahl + " Spielen generiert !";
        break;
    }
    return text + "\rDieser Vorgang kann recht lange dauern !";
}

// The player balances of every league under its name, a league a page.
KontrollInhalt teamstatistiken(std::vector<GeladeneLiga>& ligen)
{
    // The closure captures `ligen` by reference, so it must run while kontrollexport still holds
    // the vector. The count is the number of leagues.
    return {static_cast<int>(ligen.size()), [&ligen](DocxDokument& doc) {
                for (std::size_t l = 0; l < ligen.size(); ++l) {
                    if (l > 0)
                        doc.seitenumbruch();
                    wordTitel(doc, ligen[l].titel(), 14);
                    doc.absatz();
                    // Statistics are computed per league only while writing, that is after the
                    // question was confirmed.
                    Statistik stat(*ligen[l].sitzung);
                    WordKontext k{*ligen[l].sitzung, stat, doc};
                    wordBilanzen(k, 2);
                }
            }};
}

KontrollInhalt inhalt(KontrollListe liste, std::vector<GeladeneLiga>& ligen, const KontrollAuftrag& auftrag)
{
    switch (liste) {
    case KontrollListe::Spieler: return kontrollSpieler(ligen, auftrag.spielerSortierung);
    case KontrollListe::Adressen: return kontrollAdressen(ligen, auftrag.adressSortierung);
    case KontrollListe::Ergebnisse: return kontrollErgebnisse(ligen);
    case KontrollListe::Teamstatistiken: return teamstatistiken(ligen);
    case KontrollListe::Vereinsplaene: return kontrollVereinsplaene(ligen);
    case KontrollListe::Hallenplaene: return kontrollHallenplaene(ligen);
    }
    // Reached only for a value outside the enum. Calling its empty writer throws
    // std::bad_function_call, which kontrollexport then reports as a failure.
    return {};
}

}  // namespace

std::vector<std::string> kontrollAdressSortierungen(const LigaDaten& liga)
{
    std::vector<std::string> eintraege{"Nach Verein", "Nach Liga", "Nach Adressart"};
    for (const auto& art : liga.AnschriftArten) {
        if (art.leer())
            break;
        eintraege.push_back(art.text());
    }
    return eintraege;
}

std::optional<fs::path> kontrollexport(
    Sitzung& sitzung, KontrollListe liste, const KontrollAuftrag& auftrag, const DokumentOeffnen& oeffnen)
{
    Dialoge& dialoge = sitzung.dialoge();
    const bool teamstatistik = liste == KontrollListe::Teamstatistiken;
    // Only the team statistics stop when there is no league. The other lists go on and ask with a
    // count of 0.
    if (teamstatistik && auftrag.ligen.empty()) {
        dialoge.information("Es wurde keine Liga-Datei gefunden !");
        return std::nullopt;
    }
    std::vector<GeladeneLiga> ligen = ligenLaden(sitzung, auftrag.ligen, auftrag.fortschritt);
    // This second check covers the case where files were chosen but loading yields no league.
    if (teamstatistik && ligen.empty()) {
        dialoge.information("Es wurde keine Liga-Datei gefunden !");
        return std::nullopt;
    }
    fs::path ziel;
    try {
        const KontrollInhalt gewaehlt = inhalt(liste, ligen, auftrag);
        if (!dialoge.frageOkAbbrechen(frage(liste, gewaehlt.anzahl)))
            return std::nullopt;
        // The document starts from the open league's data, not from any of the loaded ones.
        DocxDokument doc = wordStart(sitzung.liga(), false);
        gewaehlt.schreiben(doc);
        ziel = docxZiel(sitzung.ordner, stamm(liste));
        doc.speichern(ziel);
    } catch (const std::exception& e) {
        dialoge.fehler(std::string("Die Liste konnte nicht erstellt werden !\r") + e.what());
        return std::nullopt;
    }
    // Reached only after saving succeeded.
    docxZeigen(dialoge, ziel, oeffnen);
    return ziel;
}

}  // namespace brax
