/*
 * Turns FTP folder listings into FtpEintrag entries. The text is split into non-empty lines with
 * CR removed. mlsdLesen reads the type and size facts of each MLSD line, and listeLesen tries the
 * Unix long format first and the DOS format second. A size that is not a plain number makes zahl
 * return -1; a LIST line is then rejected, while in MLSD the size becomes 0. Folders always get
 * size 0, and "." and ".." are dropped by both parsers.
 */
#include "online/FtpListe.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace brax {

namespace {

// The results are views into text, so text must outlive them; "a\r\n\r\nb" gives {"a", "b"}.
std::vector<std::string_view> zeilen(std::string_view text)
{
    std::vector<std::string_view> ergebnis;
    while (!text.empty()) {
        const auto ende = text.find('\n');
        std::string_view zeile = text.substr(0, ende);
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1);
        if (!zeile.empty())
            ergebnis.push_back(zeile);
        if (ende == std::string_view::npos)
            break;
        text.remove_prefix(ende + 1);
    }
    return ergebnis;
}

// The whole string must be a number: "12k", "" or a value that overflows int64 give -1, and so
// does "-5" in effect, since callers reject anything below 0.
std::int64_t zahl(std::string_view s)
{
    std::int64_t wert = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), wert);
    return ec == std::errc{} && p == s.data() + s.size() ? wert : -1;
}

// The cast to unsigned char keeps bytes above 127 valid arguments for std::tolower.
std::string klein(std::string_view s)
{
    std::string k(s);
    std::ranges::transform(k, k.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return k;
}

bool punktEintrag(std::string_view name)
{
    return name == "." || name == "..";
}

// Splits off the first n blank-separated words; the rest (name) keeps its blanks.
bool woerter(std::string_view zeile, std::size_t n, std::vector<std::string_view>& wort, std::string_view& rest)
{
    // Example: "a  b c d" with n = 2 gives the words {"a", "b"} and the rest "c d". The call
    // returns false when fewer than n words are followed by a rest.
    wort.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const auto anfang = zeile.find_first_not_of(' ');
        if (anfang == std::string_view::npos)
            return false;
        zeile.remove_prefix(anfang);
        const auto ende = zeile.find(' ');
        // A line that ends straight after the n-th word has no name and is rejected.
        if (ende == std::string_view::npos)
            return false;
        wort.push_back(zeile.substr(0, ende));
        zeile.remove_prefix(ende);
    }
    const auto anfang = zeile.find_first_not_of(' ');
    if (anfang == std::string_view::npos)
        return false;
    rest = zeile.substr(anfang);
    return true;
}

bool unixZeile(std::string_view zeile, FtpEintrag& eintrag)
{
    // type+rights, links, owner, group, size, month, day, time or year, name;
    // some servers leave out the group.
    if (zeile.empty() || std::string_view("-dl").find(zeile.front()) == std::string_view::npos)
        return false;
    std::vector<std::string_view> wort;
    std::string_view name;
    std::int64_t groesse = -1;
    // First the form with a group, where the size is the fifth word. On a line without a group the
    // fifth word is the month, which zahl rejects, so the second try with seven words reads the
    // size from the fourth word instead. Example: "-rw-r--r-- 1 ftp 1234 Jan 31 09:15 a b.txt"
    // gives the size 1234 and the name "a b.txt".
    if (woerter(zeile, 8, wort, name))
        groesse = zahl(wort[4]);
    if (groesse < 0 && woerter(zeile, 7, wort, name))
        groesse = zahl(wort[3]);
    if (groesse < 0)
        return false;
    // A link line reads "name -> target"; only the part before the arrow is kept.
    if (zeile.front() == 'l')
        name = name.substr(0, name.find(" -> "));
    const bool ordner = zeile.front() == 'd';
    eintrag = {std::string(name), ordner ? 0 : groesse, ordner};
    return true;
}

bool dosZeile(std::string_view zeile, FtpEintrag& eintrag)
{
    // date, time, "<DIR>" or size, name
    std::vector<std::string_view> wort;
    std::string_view name;
    // The DOS form starts with a digit of the date, and at least date, time and size or "<DIR>"
    // must come before the name.
    if (zeile.size() < 8 || !std::isdigit(static_cast<unsigned char>(zeile.front())) || !woerter(zeile, 3, wort, name))
        return false;
    if (wort[2] == "<DIR>") {
        eintrag = {std::string(name), 0, true};
        return true;
    }
    const std::int64_t groesse = zahl(wort[2]);
    if (groesse < 0)
        return false;
    eintrag = {std::string(name), groesse, false};
    return true;
}

}  // namespace

// The facts come before the first blank and the name after it. Example: "type=file;size=120; a
// b.txt" gives type "file", size 120 and the name "a b.txt". Fact names and the type value are
// compared without regard to case.
std::vector<FtpEintrag> mlsdLesen(std::string_view text)
{
    std::vector<FtpEintrag> eintraege;
    for (std::string_view zeile : zeilen(text)) {
        const auto trenner = zeile.find(' ');
        if (trenner == std::string_view::npos)
            continue;
        const std::string_view name = zeile.substr(trenner + 1);
        std::string_view fakten = zeile.substr(0, trenner);
        std::string typ;
        std::int64_t groesse = 0;
        while (!fakten.empty()) {
            const auto ende = fakten.find(';');
            const std::string_view fakt = fakten.substr(0, ende);
            const auto gleich = fakt.find('=');
            if (gleich != std::string_view::npos) {
                const std::string schluessel = klein(fakt.substr(0, gleich));
                if (schluessel == "type")
                    typ = klein(fakt.substr(gleich + 1));
                else if (schluessel == "size")
                    groesse = std::max<std::int64_t>(0, zahl(fakt.substr(gleich + 1)));
            }
            if (ende == std::string_view::npos)
                break;
            fakten.remove_prefix(ende + 1);
        }
        // "cdir" and "pdir" are the folder itself and its parent.
        if (typ == "cdir" || typ == "pdir" || name.empty() || punktEintrag(name))
            continue;
        // Only the type "dir" makes a folder; a missing type, "file" or any other type counts as a
        // file.
        const bool ordner = typ == "dir";
        eintraege.push_back({std::string(name), ordner ? 0 : groesse, ordner});
    }
    return eintraege;
}

std::vector<FtpEintrag> listeLesen(std::string_view text)
{
    std::vector<FtpEintrag> eintraege;
    for (std::string_view zeile : zeilen(text)) {
        FtpEintrag eintrag;
        // The DOS parser is used only when the Unix parser rejects the line.
        if ((unixZeile(zeile, eintrag) || dosZeile(zeile, eintrag)) && !punktEintrag(eintrag.name))
            eintraege.push_back(std::move(eintrag));
    }
    return eintraege;
}

}  // namespace brax
