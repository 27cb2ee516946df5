#include "cli/JsonWert.h"

#include <algorithm>
#include <charconv>

namespace brax {

namespace {

constexpr int kMaxTiefe = 64;

struct Abbruch {
    std::string grund;
};

class Leser {
public:
    explicit Leser(std::string_view text)
        : text_(text)
    {
    }

    JsonWert dokument()
    {
        JsonWert wert = lesen(0);
        leerraum();
        if (pos_ != text_.size())
            fehler("nach dem Wert folgt noch Text");
        return wert;
    }

private:
    [[noreturn]] void fehler(const std::string& was) const
    {
        int zeile = 1, spalte = 1;
        for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            const bool neu = text_[i] == '\n';
            zeile += neu ? 1 : 0;
            spalte = neu ? 1 : spalte + 1;
        }
        throw Abbruch{"Zeile " + std::to_string(zeile) + ", Spalte " + std::to_string(spalte) + ": " + was + "."};
    }

    void leerraum()
    {
        while (pos_ < text_.size()
               && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }

    char naechstes()
    {
        leerraum();
        if (pos_ >= text_.size())
            fehler("unerwartetes Ende der Eingabe");
        return text_[pos_];
    }

    void erwarten(char c)
    {
        if (naechstes() != c)
            fehler(std::string("erwartet wird \"") + c + "\"");
        ++pos_;
    }

    JsonWert lesen(int tiefe)
    {
        if (tiefe > kMaxTiefe)
            fehler("zu tief verschachtelt");
        const char c = naechstes();
        JsonWert w;
        if (c == '{') {
            objektLesen(w, tiefe);
        } else if (c == '[') {
            listeLesen(w, tiefe);
        } else if (c == '"') {
            w.art = JsonWert::Art::Text;
            w.text = textLesen();
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            w.art = JsonWert::Art::Zahl;
            w.text = zahlLesen();
        } else if (wort("true")) {
            w.art = JsonWert::Art::Wahrheit;
            w.wahr = true;
        } else if (wort("false")) {
            w.art = JsonWert::Art::Wahrheit;
        } else if (!wort("null")) {
            fehler("hier steht kein JSON-Wert");
        }
        return w;
    }

    bool wort(std::string_view w)
    {
        if (text_.substr(pos_, w.size()) != w)
            return false;
        pos_ += w.size();
        return true;
    }

    void objektLesen(JsonWert& w, int tiefe)
    {
        w.art = JsonWert::Art::Objekt;
        ++pos_;
        if (naechstes() == '}') {
            ++pos_;
            return;
        }
        for (;;) {
            if (naechstes() != '"')
                fehler("erwartet wird ein Schlüssel in Anführungszeichen");
            std::string name = textLesen();
            if (w.feld(name))
                fehler("der Schlüssel \"" + name + "\" steht doppelt");
            erwarten(':');
            w.namen.push_back(std::move(name));
            w.liste.push_back(lesen(tiefe + 1));
            if (naechstes() == '}') {
                ++pos_;
                return;
            }
            erwarten(',');
        }
    }

    void listeLesen(JsonWert& w, int tiefe)
    {
        w.art = JsonWert::Art::Liste;
        ++pos_;
        if (naechstes() == ']') {
            ++pos_;
            return;
        }
        for (;;) {
            w.liste.push_back(lesen(tiefe + 1));
            if (naechstes() == ']') {
                ++pos_;
                return;
            }
            erwarten(',');
        }
    }

    std::string zahlLesen()
    {
        const std::size_t start = pos_;
        const auto ziffern = [&] {
            const std::size_t von = pos_;
            while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9')
                ++pos_;
            if (pos_ == von)
                fehler("unvollständige Zahl");
        };
        if (text_[pos_] == '-')
            ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '0')
            ++pos_;
        else
            ziffern();
        if (pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            ziffern();
        }
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-'))
                ++pos_;
            ziffern();
        }
        return std::string(text_.substr(start, pos_ - start));
    }

    unsigned hexLesen()
    {
        if (pos_ + 4 > text_.size())
            fehler("unvollständige \\u-Folge");
        unsigned wert = 0;
        const auto [p, ec] = std::from_chars(text_.data() + pos_, text_.data() + pos_ + 4, wert, 16);
        if (ec != std::errc{} || p != text_.data() + pos_ + 4)
            fehler("ungültige \\u-Folge");
        pos_ += 4;
        return wert;
    }

    static void utf8Anhaengen(std::string& s, unsigned cp)
    {
        if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            s += static_cast<char>(0xC0 | (cp >> 6));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += static_cast<char>(0xE0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (cp >> 18));
            s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    unsigned unicodeLesen()
    {
        const unsigned hoch = hexLesen();
        if (hoch >= 0xDC00 && hoch <= 0xDFFF)
            fehler("ungültige \\u-Folge");
        if (hoch < 0xD800 || hoch > 0xDBFF)
            return hoch;
        if (!wort("\\u"))
            fehler("ungültige \\u-Folge");
        const unsigned tief = hexLesen();
        if (tief < 0xDC00 || tief > 0xDFFF)
            fehler("ungültige \\u-Folge");
        return 0x10000 + ((hoch - 0xD800) << 10) + (tief - 0xDC00);
    }

    void escapeLesen(std::string& s)
    {
        if (pos_ >= text_.size())
            fehler("unerwartetes Ende der Eingabe");
        const char c = text_[pos_++];
        switch (c) {
        case '"': s += '"'; break;
        case '\\': s += '\\'; break;
        case '/': s += '/'; break;
        case 'b': s += '\b'; break;
        case 'f': s += '\f'; break;
        case 'n': s += '\n'; break;
        case 'r': s += '\r'; break;
        case 't': s += '\t'; break;
        case 'u': utf8Anhaengen(s, unicodeLesen()); break;
        default: --pos_; fehler("unbekannte Folge nach \"\\\"");
        }
    }

    std::string textLesen()
    {
        ++pos_;
        std::string s;
        for (;;) {
            if (pos_ >= text_.size())
                fehler("der Text endet ohne schließendes Anführungszeichen");
            const char c = text_[pos_++];
            if (c == '"')
                return s;
            if (static_cast<unsigned char>(c) < 0x20) {
                --pos_;
                fehler("Steuerzeichen im Text");
            }
            if (c == '\\')
                escapeLesen(s);
            else
                s += c;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

const JsonWert* JsonWert::feld(std::string_view name) const
{
    if (art != Art::Objekt)
        return nullptr;
    const auto it = std::ranges::find(namen, name);
    return it == namen.end() ? nullptr : &liste[static_cast<std::size_t>(it - namen.begin())];
}

std::optional<long long> JsonWert::ganzzahl() const
{
    if (art != Art::Zahl || text.find_first_of(".eE") != std::string::npos)
        return std::nullopt;
    long long zahl = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), zahl);
    if (ec != std::errc{} || p != text.data() + text.size())
        return std::nullopt;
    return zahl;
}

Ergebnis<JsonWert> jsonLesen(std::string_view text)
{
    try {
        return Leser(text).dokument();
    } catch (const Abbruch& a) {
        return Fehler{a.grund};
    }
}

}  // namespace brax
