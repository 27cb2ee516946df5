/*
 * Imports a pasted player list into a team's roster. The text is split into lines, and each line
 * into up to three fields by the two chosen separators; each field gets a role (first name,
 * surname or birth date). SpielerlisteImportieren then asks the user to confirm the overwrite, the
 * names and a preview. After that it frees the old roster, resets the team's fixtures and stores
 * each row that has a surname in a free player record, all inside one session edit.
 */
#include "teams/Spielerliste.h"

#include "core/Belegung.h"
#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Paarungsstatus.h"
#include "core/Sitzung.h"
#include "core/Text.h"
#include "teams/NamenZeichen.h"
#include "teams/SpielerlisteFreigabe.h"

#include <chrono>
#include <limits>
#include <optional>

namespace brax {

namespace {

// A field without its surrounding blanks and with no control characters inside.
std::string feldText(std::string_view roh)
{
    std::string s;
    // The cast keeps bytes of 128 and up, such as UTF-8 letters, while tabs and other control
    // codes below 32 are dropped.
    for (char c : ohneRand(roh))
        if (static_cast<unsigned char>(c) >= 32)
            s += c;
    return s;
}

void zuweisen(ListenSpieler& z, ListenRolle rolle, std::string wert, Datum heute)
{
    // If two selectors name the same role, the later field overwrites the earlier one. A birth
    // date is stored already normalised, or empty when it cannot be read.
    switch (rolle) {
    case ListenRolle::Vorname: z.vorname = std::move(wert); break;
    case ListenRolle::Nachname: z.nachname = std::move(wert); break;
    case ListenRolle::GebDatum: z.gebDatum = gebDatumLesen(wert, heute); break;
    case ListenRolle::Keine: break;
    }
}

std::optional<ListenSpieler> zeileLesen(std::string_view zeile, const SpielerlistenFormat& f, Datum heute)
{
    // A line without the first separator yields no row. The second field runs to the second
    // separator or to the line end, and a third field exists only when the second separator is
    // found. With both separators Tab, "Max\tMuster\t1.2.85" gives three fields and "Max\tMuster"
    // gives two.
    const auto t1 = zeile.find(f.trenner1);
    if (t1 == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = zeile.substr(t1 + 1);
    const auto t2 = rest.find(f.trenner2);
    ListenSpieler z;
    zuweisen(z, f.rolle1, feldText(zeile.substr(0, t1)), heute);
    zuweisen(z, f.rolle2, feldText(rest.substr(0, t2)), heute);
    if (t2 != std::string_view::npos)
        zuweisen(z, f.rolle3, feldText(rest.substr(t2 + 1)), heute);
    return z;
}

void paarungenZuruecksetzen(LigaDaten& liga, int team)
{
    // Both halves are covered, and a fixture counts whether the team plays at home or away.
    for (int h = 1; h <= 2; ++h)
        for (auto& f : liga.Paarungen[h])
            if (f.Heim == team || f.Gast == team)
                f.Status = OhneErgebnis;
}

// One question for the whole list, showing the players whose names change.
bool namenLesbar(Dialoge& d, std::vector<ListenSpieler>& spieler)
{
    // namenFuerLigadatei may rewrite the names in place through these pointers. They stay valid
    // because spieler is not resized here.
    std::vector<std::string*> felder;
    for (ListenSpieler& z : spieler)
        felder.insert(felder.end(), {&z.vorname, &z.nachname});
    // The copy keeps the names as typed, so the callback lists only the players whose names were
    // changed.
    const std::vector<ListenSpieler> getippt = spieler;
    return namenFuerLigadatei(d, felder, [&] {
        std::vector<std::string> namen;
        for (std::size_t i = 0; i < spieler.size(); ++i)
            if (spieler[i].vorname != getippt[i].vorname || spieler[i].nachname != getippt[i].nachname)
                namen.push_back(spielerAnzeige(spieler[i].vorname, spieler[i].nachname));
        return namen;
    });
}

}  // namespace

std::vector<std::string> listenZeilen(std::string_view text)
{
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    // A break is \r, \n or the pair \r\n, which counts as one. So "a\r\nb\n" gives {"a","b"},
    // "a\n\nb" gives {"a","","b"}, and empty text gives no line.
    while (anfang < text.size()) {
        const auto ende = text.find_first_of("\r\n", anfang);
        if (ende == std::string_view::npos) {
            zeilen.emplace_back(text.substr(anfang));
            break;
        }
        zeilen.emplace_back(text.substr(anfang, ende - anfang));
        anfang = ende + ((text[ende] == '\r' && ende + 1 < text.size() && text[ende + 1] == '\n') ? 2 : 1);
    }
    return zeilen;
}

std::string gebDatumLesen(std::string_view text, Datum heute)
{
    using namespace std::chrono;
    const auto p1 = text.find('.');
    const auto p2 = p1 == std::string_view::npos ? p1 : text.find('.', p1 + 1);
    // Both dots are needed; p2 stays npos when the first dot is missing.
    if (p2 == std::string_view::npos)
        return {};
    const std::string_view jahrText = text.substr(p2 + 1);
    int t = 0, m = 0, j = 0;
    // Day, month and year go through ziffernLesen with 2, 2 and 4 as its second argument. Any
    // failure gives an empty text.
    if (!ziffernLesen(text.substr(0, p1), 2, t) || !ziffernLesen(text.substr(p1 + 1, p2 - p1 - 1), 2, m)
        || !ziffernLesen(jahrText, 4, j))
        return {};
    // A year text of one or two characters gets today's century: "85" with today in the 2000s
    // becomes 2085.
    if (jahrText.size() <= 2)
        j += heute.jahr() / 100 * 100;
    year_month_day tag{year{j}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(t)}};
    // A date after today moves back 100 years, so 2085 becomes 1985. The final ok() check is
    // needed because 29 February can exist in one year and not 100 years earlier. A day or month
    // out of range also gives an empty text.
    if (tag.ok() && Datum::ausTag(tag) > heute.nurTag())
        tag = year{j - 100} / tag.month() / tag.day();
    return tag.ok() ? Datum::ausTag(tag).text() : std::string{};
}

GeleseneListe spielerlisteLesen(const std::vector<std::string>& zeilen, const SpielerlistenFormat& format, Datum heute)
{
    GeleseneListe liste;
    for (const auto& zeile : zeilen)
        if (auto z = zeileLesen(zeile, format, heute)) {
            liste.zeilen.push_back(std::move(*z));
            liste.gefunden = true;
        }
    return liste;
}

std::string spielerlisteVorschau(const std::vector<ListenSpieler>& zeilen)
{
    std::string text = "Folgende Daten wurden ermittelt :\r\r    Vorname Nachname (Gebdat)\r";
    // Rows are numbered by their index, so a row without names is left out but still uses up its
    // number.
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const ListenSpieler& z = zeilen[i];
        if (z.hatNamen())
            text += std::to_string(i + 1) + ". " + z.vorname + " " + z.nachname + " (" + z.gebDatum + ")\r";
    }
    return text + "\rSollen die Spieler jetzt aufgenommen werden ?";
}

bool SpielerlisteImportieren(Sitzung& sitzung, int team, std::string_view text, const SpielerlistenFormat& format)
{
    return sitzung.bearbeiten("Spielerliste importiert", Aenderung::fuerTeam(team), [&](LigaDaten& liga) -> bool {
        Dialoge& d = sitzung.dialoge();
        const auto zeilen = listenZeilen(text);
        // The limit counts every line, including lines without the first separator that parsing
        // will skip. Since each stored row needs a line, platz never runs past the roster.
        if (zeilen.size() > static_cast<std::size_t>(kKaderPlaetze)) {
            d.fehler("Es können maximal 40 Spieler aufgenommen werden !");
            return false;
        }
        if (zeilen.empty())
            return false;
        auto& kader = liga.Teams[team].Kader;
        // The question comes only when the first roster place is occupied; an empty roster is
        // overwritten without asking.
        if (kader[1].SpielerId != 0
            && !d.frageJaNein("Sollen die bisherigen Spieldaten wirklich überschrieben werden ?"))
            return false;
        const GeleseneListe liste = spielerlisteLesen(zeilen, format, sitzung.jetzt());
        if (!liste.gefunden) {
            d.information("Es wurde kein Spieler zum Importieren gefunden.");
            return false;
        }
        // The preview shows the names as they will be stored.
        std::vector<ListenSpieler> spieler = liste.zeilen;
        // A refusal here leaves roster and fixtures untouched, because the league data has not
        // been changed before this point.
        if (!namenLesbar(d, spieler) || !d.frageJaNein(spielerlisteVorschau(spieler)))
            return false;

        // Freeing clears the surnames of the team's own players, which makes their records free,
        // so the loop below can hand them to the new rows.
        kaderFreigeben(sitzung, team);
        paarungenZuruecksetzen(liga, team);
        std::size_t platz = 1;
        for (const ListenSpieler& z : spieler) {
            // A record without a surname is a free slot: the next row would take it again.
            if (z.nachname.empty())
                continue;
            const int id = freierSpieler(liga);
            // freierSpieler gives 0 when no record is free. The rows stored so far stay, and the
            // edit still returns true.
            if (id == 0) {
                d.fehler("Die maximale Anzahl für Spieler (350) wurde erreicht !");
                break;
            }
            SpielerEintrag& s = liga.Spieler[id];
            // The whole record is reset before it is filled, so nothing of a former player
            // survives. Ersatz 0 makes the entry an own entry of this team.
            s = {};
            s.Nachname.setzen(z.nachname);
            s.Vorname.setzen(z.vorname);
            s.GebDatum.setzen(z.gebDatum);
            kader[platz].SpielerId = static_cast<Byte>(id);
            kader[platz].Ersatz = 0;
            kader[platz].Position.leeren();
            ++platz;
        }
        return true;
    });
}

}  // namespace brax
