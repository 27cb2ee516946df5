/*
 * Parses a JSON text into a JsonWert tree through nlohmann's SAX callbacks instead of its own
 * document type. Aufbau keeps a stack of pointers to the lists and objects still open, and each
 * scalar or new container is appended to the top one. An object's keys go into namen in step with
 * its values in liste. Any callback that returns false stops the parse, and the reason it stored
 * in grund becomes the Fehler that jsonLesen returns.
 */
#include "cli/JsonWert.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace brax {

namespace {

// The largest number of lists and objects that may be open at once; opening one more stops the
// parse.
constexpr std::size_t kMaxTiefe = 64;

// Builds the value while nlohmann's parser reads: keys stay in their order,
// a key given twice and nesting beyond kMaxTiefe stop the reading.
class Aufbau : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Aufbau(std::string_view text)
        : text_(text)
    {
    }

    JsonWert wurzel;
    std::string grund;

    bool null() override { return wert(JsonWert{}); }
    bool boolean(bool b) override
    {
        JsonWert w;
        w.art = JsonWert::Art::Wahrheit;
        w.wahr = b;
        return wert(std::move(w));
    }
    bool number_integer(number_integer_t z) override { return zahl(std::to_string(z)); }
    bool number_unsigned(number_unsigned_t z) override { return zahl(std::to_string(z)); }
    // Numbers keep their written text, so no precision is lost. Integers are printed back with
    // to_string, and floats keep the text nlohmann passes in.
    bool number_float(number_float_t, const string_t& geschrieben) override { return zahl(geschrieben); }
    bool string(string_t& s) override
    {
        JsonWert w;
        w.art = JsonWert::Art::Text;
        w.text = std::move(s);
        return wert(std::move(w));
    }
    bool binary(binary_t&) override { return abbrechen("Binärdaten sind kein JSON"); }
    bool start_object(std::size_t) override { return oeffnen(JsonWert::Art::Objekt); }
    bool key(string_t& name) override
    {
        JsonWert& objekt = *offen_.back();
        // A linear search over the keys already read, so an object with n keys costs O(n²)
        // comparisons.
        if (std::ranges::find(objekt.namen, name) != objekt.namen.end())
            return abbrechen("der Schlüssel \"" + name + "\" steht zweimal");
        schluessel_ = std::move(name);
        return true;
    }
    bool end_object() override { return schliessen(); }
    bool start_array(std::size_t) override { return oeffnen(JsonWert::Art::Liste); }
    bool end_array() override { return schliessen(); }
    // Records the position as line and column; the token text argument is not used.
    bool parse_error(std::size_t stelle, const std::string&, const nlohmann::detail::exception& e) override
    {
        grund = ort(stelle) + ": ungültiges JSON (" + e.what() + ").";
        return false;
    }

private:
    bool zahl(std::string geschrieben)
    {
        JsonWert w;
        w.art = JsonWert::Art::Zahl;
        w.text = std::move(geschrieben);
        return wert(std::move(w));
    }
    // A value goes into the open list or object, or becomes the document.
    bool wert(JsonWert w)
    {
        if (offen_.empty()) {
            wurzel = std::move(w);
            return true;
        }
        JsonWert& ziel = *offen_.back();
        if (ziel.art == JsonWert::Art::Objekt)
            ziel.namen.push_back(std::move(schluessel_));
        ziel.liste.push_back(std::move(w));
        return true;
    }
    bool oeffnen(JsonWert::Art art)
    {
        if (offen_.size() >= kMaxTiefe)
            return abbrechen("zu tief verschachtelt");
        JsonWert w;
        w.art = art;
        if (offen_.empty()) {
            wurzel = std::move(w);
            offen_.push_back(&wurzel);
            return true;
        }
        wert(std::move(w));
        // Points at the element just appended to the parent's liste. Values go only into the
        // innermost open container, so the parent's vector grows no further while this pointer is
        // on the stack.
        offen_.push_back(&offen_.back()->liste.back());
        return true;
    }
    bool schliessen()
    {
        offen_.pop_back();
        return true;
    }
    bool abbrechen(const std::string& was)
    {
        grund = was + ".";
        return false;
    }
    // nlohmann counts the characters read; the error stands at the last of them.
    std::string ort(std::size_t gelesen) const
    {
        int zeile = 1, spalte = 1;
        // The loop covers the characters before the last one read. For the text "[1,\n x]" with
        // gelesen 6, it reads five characters, one of them a newline, and gives Zeile 2, Spalte 2,
        // which is where the x stands.
        const std::size_t bis = gelesen == 0 ? 0 : std::min(gelesen - 1, text_.size());
        for (std::size_t i = 0; i < bis; ++i) {
            const bool neu = text_[i] == '\n';
            zeile += neu ? 1 : 0;
            spalte = neu ? 1 : spalte + 1;
        }
        return "Zeile " + std::to_string(zeile) + ", Spalte " + std::to_string(spalte);
    }

    std::string_view text_;
    std::vector<JsonWert*> offen_;
    std::string schluessel_;
};

}  // namespace

const JsonWert* JsonWert::feld(std::string_view name) const
{
    if (art != Art::Objekt)
        return nullptr;
    const auto it = std::ranges::find(namen, name);
    // namen and liste run in parallel, so the key's index selects its value.
    return it == namen.end() ? nullptr : &liste[static_cast<std::size_t>(it - namen.begin())];
}

std::optional<long long> JsonWert::ganzzahl() const
{
    // Any number written with a fraction or exponent gives nothing, even when it is whole, such as
    // 3.0 or 1e2.
    if (art != Art::Zahl || text.find_first_of(".eE") != std::string::npos)
        return std::nullopt;
    long long zahl = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), zahl);
    // A value outside the long long range, such as 9223372036854775808, makes from_chars report an
    // error, so it gives nothing too.
    if (ec != std::errc{} || p != text.data() + text.size())
        return std::nullopt;
    return zahl;
}

Ergebnis<JsonWert> jsonLesen(std::string_view text)
{
    Aufbau aufbau(text);
    // With strict set to true, the whole text must be one value with nothing after it. The final
    // false leaves comments invalid.
    if (!nlohmann::json::sax_parse(text, &aufbau, nlohmann::json::input_format_t::json, true, false))
        return Fehler{aufbau.grund.empty() ? std::string("Ungültiges JSON.") : aufbau.grund};
    return std::move(aufbau.wurzel);
}

}  // namespace brax
