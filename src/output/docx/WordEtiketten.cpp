/*
 * Builds the address label document and the team choices offered for it. etikettenVonWem lists the
 * used slots after the all-teams entry. etikettenDrucken walks the used team slots, or only the
 * chosen one, and writes the requested number of two-label tables for each ticked address kind.
 * The building runs inside docxAusgeben, and the file is saved only after every label has been
 * written, so an error midway leaves no file behind.
 */
#include "output/docx/WordEtiketten.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "output/docx/DocxStart.h"
#include "output/docx/DocxZiel.h"

#include <algorithm>

namespace brax {

namespace fs = std::filesystem;

namespace {

const TeamEintrag& team(const LigaDaten& liga, int t)
{
    return liga.Teams[static_cast<std::size_t>(t)];
}

bool benutzt(const LigaDaten& liga, int t)
{
    // A slot counts as used when it lies in 1 to kTeams and has a name.
    return t >= 1 && t <= kTeams && !team(liga, t).Name.leer();
}

// One table: the same label twice, a narrow gap between.
void etikett(DocxDokument& doc, const TeamEintrag& t, const Anschrift& a)
{
    // The long team name falls back to the short name when it is empty.
    const std::string lang = t.NameLang.leer() ? t.Name.text() : t.NameLang.text();
    // The table has two rows by three columns, without borders. Columns 1 and 3 hold the label and
    // column 2 is the gap. Row 1 carries name, team and street in 11 point; row 2 carries postcode
    // and town in 16 point.
    DocxTabelle& tab = doc.tabelle(2, 3);
    tab.rahmen(false);
    const double breiten[] = {220, 30, 220};
    for (int s = 1; s <= 3; ++s) {
        tab.breite(s, breiten[s - 1]);
        tab.schrift(1, s, {"Arial", 11});
        tab.schrift(2, s, {"Arial", 16});
    }
    tab.zeilenHoehe(1, 50);
    tab.zeilenHoehe(2, 50);
    for (const int s : {1, 3}) {
        tab.text(1, s, a.Name.text() + "\n(" + lang + ")\n" + a.Strasse.text());
        tab.text(2, s, a.PlzOrt.text());
    }
    doc.absatz();
}

}  // namespace

std::string teamKurzLabel(const LigaDaten& liga, int t)
{
    const TeamEintrag& e = team(liga, t);
    return e.Name.text() + " " + (e.TeamNr > 1 ? teamNumeral(e.TeamNr, liga.Nummerierung) : std::string{});
}

std::vector<VonWemEintrag> etikettenVonWem(const LigaDaten& liga)
{
    std::vector<VonWemEintrag> eintraege{{0, "Alle Vereine"}};
    for (int t = 1; t <= kTeams; ++t)
        if (benutzt(liga, t))
            eintraege.push_back({t, teamKurzLabel(liga, t)});
    return eintraege;
}

std::optional<fs::path> etikettenDrucken(
    Sitzung& sitzung, const EtikettenAuftrag& auftrag, const DokumentOeffnen& oeffnen)
{
    if (auftrag.arten.empty())
        return std::nullopt;
    const LigaDaten& liga = sitzung.liga();
    // The count is clamped to 2 to 50 and halved into tables of two labels, e.g. 10 gives 5 tables
    // and 7 gives 3.
    const int paare = std::clamp(auftrag.anzahl, 2, 50) / 2;
    return docxAusgeben(sitzung.dialoge(), oeffnen, [&] {
        DocxDokument doc = wordStart(liga, false);
        for (int t = 1; t <= kTeams; ++t) {
            if (!benutzt(liga, t) || (auftrag.team != 0 && auftrag.team != t))
                continue;
            for (const int art : auftrag.arten) {
                // An unknown address kind throws DocxFehler, which ends the build before anything
                // is saved.
                if (art < 1 || art > 6)
                    throw DocxFehler("Die Adressart " + std::to_string(art) + " gibt es nicht.");
                for (int i = 0; i < paare; ++i)
                    etikett(doc, team(liga, t), team(liga, t).Anschriften[static_cast<std::size_t>(art)]);
            }
        }
        // The file goes into the session folder under a stem built from Etiketten and the league's
        // short name, and its path is returned.
        const fs::path ziel = docxZiel(sitzung.ordner, docxStamm("Etiketten", liga.Kurzname.text()));
        doc.speichern(ziel);
        return ziel;
    });
}

}  // namespace brax
