/*
 * Builds the player list and the address list of the control export across the loaded leagues. It
 * also supplies sortierText, the folding used for every name key here and in the fixture lists.
 * Player rows get their roster place, sort texts and six printed cells in spielerZeilen, are
 * ordered by sortieren and are written by spielerSchreiben. Address rows go through the same
 * build, sort and write steps inside kontrollAdressen. Both builders finish sorting before
 * returning and hand back the count with a closure that owns the rows.
 */
#include "core/Ergebniscodes.h"
#include "core/LigaDaten.h"
#include "core/TeamAnzeige.h"
#include "output/docx/DocxStart.h"
#include "output/docx/WordSchreiber.h"
#include "output/presse/KontrollListen.h"
#include "teams/Kader.h"

#include <algorithm>
#include <tuple>

namespace brax {

namespace {

std::size_t idx(int i)
{
    return static_cast<std::size_t>(i);
}

struct SpielerZeile {
    std::size_t liga;
    // This is the team slot of the roster place. When it is 0, teamNr is 0 too and the team cells
    // stay empty.
    int team;  // 0: in no roster
    int platz;
    int teamNr;
    std::string verein;  // sort texts
    std::string nachname;
    std::string vorname;
    // Cells in column order: name, team, position, attributes, birth date, league title.
    std::vector<std::string> zellen;
};

std::string attribute(const SpielerEintrag& s)
{
    // Marks are listed in print order, each with its separator. VereinsWechsel gives HR when
    // positive, RR when negative and no mark at zero.
    const std::pair<bool, const char*> marken[] = {
        {s.VereinsWechsel > 0, "HR, "},
        {s.VereinsWechsel < 0, "RR, "},
        {s.Sperrvermerk != 0, "SPV, "},
        {s.Reserve != 0, "RES, "},
        {s.SES != 0, "SES, "},
        {s.Weiblich != 0, "w, "},
        {s.Jugend != 0, "JFG, "},
        {s.JES != 0, "JES, "},
    };
    std::string text;
    for (const auto& [an, marke] : marken)
        if (an)
            text += marke;
    // no separator after the last mark
    return text.empty() ? text : text.substr(0, text.size() - 2);
}

// The player's own roster entry, else any entry.
KaderOrt kaderOrt(const LigaDaten& liga, int id)
{
    const KaderOrt stamm = stammPlatz(liga, id);
    if (stamm.team != 0)
        return stamm;
    // A player outside his own roster is found in the first team, in slot order, whose roster
    // names him. With no match the default place is returned.
    for (int t = 1; t <= kTeams; ++t)
        if (const int platz = kaderPlatzVon(liga.Teams[idx(t)], id); platz != 0)
            return {t, platz};
    return {};
}

std::string position(const TeamEintrag& team, int platz)
{
    const KaderPlatz& k = team.Kader[idx(platz)];
    // The stored position text is shown only for a substitute place that has a text. Otherwise the
    // slot number is shown; slot 3 shows "3".
    return k.Ersatz == 0 || k.Position.leer() ? std::to_string(platz) : k.Position.text();
}

std::vector<SpielerZeile> spielerZeilen(const std::vector<GeladeneLiga>& ligen)
{
    std::vector<SpielerZeile> zeilen;
    for (std::size_t l = 0; l < ligen.size(); ++l) {
        const LigaDaten& liga = ligen[l].liga();
        for (int id = 1; id <= kSpieler; ++id) {
            const SpielerEintrag& s = liga.Spieler[idx(id)];
            // Empty player slots and the walkover placeholder player get no row.
            if (s.Nachname.leer() || istKampflosSpieler(liga, id))
                continue;
            const KaderOrt ort = kaderOrt(liga, id);
            const TeamEintrag* team = ort.team != 0 ? &liga.Teams[idx(ort.team)] : nullptr;
            zeilen.push_back(
                {l, ort.team, ort.platz, team ? team->TeamNr : 0, team ? sortierText(team->Name.text()) : std::string{},
                    sortierText(s.Nachname.text()), sortierText(s.Vorname.text()),
                    {spielerName(liga, id), team ? wordTeamName(liga, ort.team) : std::string{},
                        team ? position(*team, ort.platz) : std::string{}, attribute(s), s.GebDatum.text(),
                        ligen[l].titel()}});
        }
    }
    return zeilen;
}

void sortieren(std::vector<SpielerZeile>& zeilen, SpielerSortierung sortierung)
{
    // players in no roster come last where the roster orders
    auto schluessel = [sortierung](const SpielerZeile& z) {
        const bool ohne = z.team == 0;
        switch (sortierung) {
        case SpielerSortierung::NachVerein:
            // `ohne` comes first and false sorts before true, so players in no roster end the
            // list.
            return std::tuple(ohne, z.verein, z.teamNr, z.liga, z.team, z.platz, z.nachname + '\x01' + z.vorname);
        case SpielerSortierung::NachLiga:
            return std::tuple(
                false, std::string{}, 0, z.liga, ohne ? kTeams + 1 : z.team, z.platz, z.nachname + '\x01' + z.vorname);
        case SpielerSortierung::Alphabetisch: break;
        }
        // Surname and first name are joined by '\x01', which sorts below every letter. So
        // "berg\x01anna" comes before "bergmann\x01..." because '\x01' < 'm'.
        return std::tuple(false, z.nachname + '\x01' + z.vorname, 0, z.liga, z.team, z.platz, std::string{});
    };
    // The sort is stable, so rows with equal keys keep league order and then player id. The key
    // tuple is rebuilt on each comparison.
    std::ranges::stable_sort(
        zeilen, [&](const SpielerZeile& a, const SpielerZeile& b) { return schluessel(a) < schluessel(b); });
}

struct AdressZeile {
    std::size_t liga;
    int team;
    // Contact kind 1..6, which is also the index into AnschriftArten and Anschriften.
    int art;
    std::string verein;
    std::vector<std::string> zellen;
};

void spielerSchreiben(DocxDokument& doc, const std::vector<SpielerZeile>& zeilen)
{
    wordTitel(doc, "Liste aller Spieler", 14);
    doc.absatz();
    WordTabellenSchreiber t(doc, {{120}, {100}, {28}, {70}, {52}, {110}},
        {{"Spielername"}, {"Mannschaft"}, {"Pos"}, {"Attribute"}, {"Geb.tag"}, {"Liga"}});
    for (const SpielerZeile& z : zeilen)
        t.zeile(z.zellen);
    doc.absatz();
}

void adressenSchreiben(DocxDokument& doc, const std::vector<AdressZeile>& zeilen)
{
    wordTitel(doc, "Adressliste", 14);
    doc.absatz();
    WordTabellenSchreiber t(doc, {{95}, {110}, {85}, {190}}, {{"Liga"}, {"Mannschaft"}, {"Adressart"}, {"Anschrift"}});
    for (const AdressZeile& z : zeilen)
        t.zeile(z.zellen);
    doc.absatz();
}

}  // namespace

std::string sortierText(std::string_view utf8)
{
    std::string s;
    // A two-byte UTF-8 sequence led by 0xC3 is checked for ä/Ä, ö/Ö, ü/Ü and ß. Other letters
    // outside ASCII keep their bytes. For example, "Müller" gives "muller" and "Straße" gives
    // "strasse".
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // A lead byte at the very end has no second byte and is copied as it is.
        if (c == 0xC3 && i + 1 < utf8.size()) {
            const auto d = static_cast<unsigned char>(utf8[i + 1]);
            const char* basis = (d == 0xA4 || d == 0x84)   ? "a"
                                : (d == 0xB6 || d == 0x96) ? "o"
                                : (d == 0xBC || d == 0x9C) ? "u"
                                : d == 0x9F                ? "ss"
                                                           : nullptr;
            if (basis) {
                s += basis;
                ++i;
                continue;
            }
        }
        // Lower-casing is ASCII only; bytes 0x80 and above pass through unchanged.
        s += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    }
    return s;
}

KontrollInhalt kontrollSpieler(const std::vector<GeladeneLiga>& ligen, SpielerSortierung sortierung)
{
    std::vector<SpielerZeile> zeilen = spielerZeilen(ligen);
    sortieren(zeilen, sortierung);
    // The count is taken before the rows are moved into the closure.
    const int anzahl = static_cast<int>(zeilen.size());
    return {anzahl, [zeilen = std::move(zeilen)](DocxDokument& doc) { spielerSchreiben(doc, zeilen); }};
}

KontrollInhalt kontrollAdressen(const std::vector<GeladeneLiga>& ligen, int sortierung)
{
    // Entries 3..8 of kontrollAdressSortierungen select one contact kind each, so sortierung 4
    // gives nurArt 2. Entries 0..2 keep all kinds.
    const int nurArt = sortierung >= 3 && sortierung <= 8 ? sortierung - 2 : 0;
    std::vector<AdressZeile> zeilen;
    int teams = 0;
    for (std::size_t l = 0; l < ligen.size(); ++l) {
        const LigaDaten& liga = ligen[l].liga();
        for (int t = 1; t <= kTeams; ++t) {
            const TeamEintrag& team = liga.Teams[idx(t)];
            if (team.Name.leer())
                continue;
            // Every named team counts, even one with no address row, so the question names teams
            // rather than addresses.
            ++teams;
            for (int art = 1; art <= 6; ++art) {
                const std::string text = wordAnschriftText(team.Anschriften[idx(art)]);
                // A contact kind without a caption in the league, or an empty address, gives no
                // row.
                if ((nurArt != 0 && art != nurArt) || liga.AnschriftArten[idx(art)].leer() || text.empty())
                    continue;
                zeilen.push_back({l, t, art, sortierText(team.Name.text()),
                    {ligen[l].titel(), wordTeamName(liga, t), liga.AnschriftArten[idx(art)].text(), text}});
            }
        }
    }
    std::ranges::stable_sort(zeilen, [sortierung](const AdressZeile& a, const AdressZeile& b) {
        auto schluessel = [sortierung](const AdressZeile& z) {
            switch (sortierung) {
            // Sortierung 1 orders by league, team and kind, and 2 by kind, then club. Sortierung 0
            // and the single-kind entries order by club, then league, team and kind.
            case 1: return std::tuple(0, std::string{}, z.liga, z.team, z.art);
            case 2: return std::tuple(z.art, z.verein, z.liga, z.team, 0);
            default: return std::tuple(0, z.verein, z.liga, z.team, z.art);
            }
        };
        return schluessel(a) < schluessel(b);
    });
    return {teams, [zeilen = std::move(zeilen)](DocxDokument& doc) { adressenSchreiben(doc, zeilen); }};
}

}  // namespace brax
