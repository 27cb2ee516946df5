#pragma once

#include "core/Schreibbericht.h"
#include "output/html/HtmlText.h"
#include "output/html/HtmlWahl.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace brax {

class Sitzung;
class Statistik;
struct LigaDaten;

// Progress of a long part of a run: position of maximum.
using HtmlFortschritt = std::function<void(int position, int maximum)>;

// What every page writer of one run shares.
struct HtmlKontext {
    Sitzung& sitzung;
    Statistik& statistik;
    std::filesystem::path site;  // the league's site folder
    HtmlFortschritt fortschritt;  // may be empty
    std::filesystem::path letzteSeite;  // the page to show after the run
    // Pages that could not be written; the run reports them once at its end.
    mutable Schreibbericht fehler{};

    const LigaDaten& liga() const;
    bool auswahl(int art, int zeile) const;  // HTMLAuswahl[art][zeile] is on
    bool auswahl(HtmlWahl wahl) const { return auswahl(wahl.satz, wahl.zeile); }
    void schritt(int position, int maximum) const;
    // Writes a page; a failure goes into `fehler` and the run goes on.
    void schreiben(const std::filesystem::path& pfad, const HtmlSeite& seite) const;
};

// A sibling page of a drop-down: file and label.
using HtmlEintrag = std::pair<std::string, std::string>;

// The address of the maker's home page in credit lines.
inline constexpr const char* kHerstellerSeite = "www.braxmoor.de";

// Head lines; prefix "" at the top level, "../" in sub-folders. The title is
// taken as it stands (escape record text before).
void kopfOhneScript(HtmlSeite& seite, const std::string& prefix, const std::string& titel);
// The same, then the user's script file Kurzname.inc from FilesPfad, unchanged,
// when HTMLScript is set and the file exists.
void kopfMitScript(const HtmlKontext& k, HtmlSeite& seite, const std::string& prefix, const std::string& titel);
void navigationsScript(HtmlSeite& seite);
// Opens the form; "</form>" closes it at the end of the page.
void dropDown(HtmlSeite& seite, const std::vector<HtmlEintrag>& eintraege, const std::string& aktuell);
void zurueckLink(HtmlSeite& seite);
// A page up to its heading: head with script, body, the back link when asked
// and, with auswahl, the sibling pages' drop-down (opening the form).
void seitenAnfang(const HtmlKontext& k, HtmlSeite& seite, const std::string& prefix, const std::string& titel,
    bool zurueck, const std::vector<HtmlEintrag>* auswahl, const std::string& aktuell);
void fusszeile(const HtmlKontext& k, HtmlSeite& seite);

// Team label for ranked teams (NameLang + numeral) and for withdrawn or struck
// ones (Name + numeral), both escaped.
std::string teamLabelLang(const LigaDaten& liga, int team);
std::string teamLabelKurz(const LigaDaten& liga, int team);
std::string teamLink(const LigaDaten& liga, int team, const std::string& prefix);

}  // namespace brax
