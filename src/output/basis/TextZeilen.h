#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brax {

struct LigaDaten;
struct TeamEintrag;

enum class Ausrichtung { Links, Mitte };

struct Schrift {
    std::string familie = "Courier New";
    int groesse = 10;
    bool fett = false;
    Ausrichtung ausrichtung = Ausrichtung::Links;
    bool operator==(const Schrift&) const = default;
};

// One paragraph of the plain-text view with the font it is shown in.
struct TextZeile {
    std::string text;
    Schrift schrift;
};

// Collects lines; each takes the font current when it is added.
class TextBlatt {
public:
    void schrift(std::string familie, int groesse, bool fett = false, Ausrichtung a = Ausrichtung::Links)
    {
        aktuell_ = {std::move(familie), groesse, fett, a};
    }
    void zeile(std::string text) { zeilen_.push_back({std::move(text), aktuell_}); }
    void leer() { zeile({}); }
    const std::vector<TextZeile>& zeilen() const { return zeilen_; }
    std::vector<TextZeile> nehmen() { return std::move(zeilen_); }

private:
    Schrift aktuell_;
    std::vector<TextZeile> zeilen_;
};

// Characters of UTF-8 text (the view counts characters, not bytes).
std::size_t zeichenZahl(std::string_view utf8);
// Text followed by blanks up to w characters; longer text stays whole.
std::string auffuellen(std::string text, std::size_t w);
// Blanks in front up to w characters.
std::string rechtsBuendig(const std::string& text, std::size_t w);
// The number with one leading blank below 10.
std::string mitBlankUnter10(int n);
// "+" before a positive value, a blank before zero, nothing before a negative one.
std::string vorzeichen(int d);
// vorzeichen with one more blank when -9..9 and another when -99..99.
std::string differenzBreit(int d);
// The first two letters of the first name + ". " + surname.
std::string kurzName(const LigaDaten& liga, int spielerId);

// Name + " " + numeral; the numeral is empty for team number 1.
std::string textTeamName(const LigaDaten& liga, int team);

// The heading block every statistic starts with.
void ligaKopf(TextBlatt& blatt, const LigaDaten& liga);

// All lines as plain text, one per line.
std::string alsText(const std::vector<TextZeile>& zeilen);

}  // namespace brax
