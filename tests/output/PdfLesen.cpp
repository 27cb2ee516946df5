/*
 * Reads PDF files back for the tests. Each helper runs an external tool through popen, passes the
 * file name through shellWort, and captures the tool's stdout. pdfSeiten turns the HTML from
 * pdftotext -bbox into word boxes per page, and pdfZeilen rebuilds text lines from those boxes by
 * grouping them on their top coordinate. The other helpers return or count tool output, build a
 * tiny JPEG, or search a list of lines. Only werkzeugDa and qpdfFehler look at the exit status, so
 * a failing tool elsewhere shows up as empty or short output.
 */
#include "PdfLesen.h"

#include "ShellWort.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <regex>
#include <sys/wait.h>

namespace brax::test {

namespace {

// Stdout of a shell command; `status` gets its exit code.
std::string ausfuehren(const std::string& befehl, int& status)
{
    std::string aus;
    FILE* rohr = ::popen(befehl.c_str(), "r");
    // If popen fails, the output stays empty and the status is -1.
    if (!rohr) {
        status = -1;
        return aus;
    }
    std::array<char, 4096> puffer{};
    std::size_t n = 0;
    // The loop reads in 4096-byte chunks until fread returns 0 at the end of the stream.
    while ((n = std::fread(puffer.data(), 1, puffer.size(), rohr)) > 0)
        aus.append(puffer.data(), n);
    const int roh = ::pclose(rohr);
    // A command killed by a signal also reports -1. Otherwise this is the shell's exit code, for
    // example 127 when the program cannot be found.
    status = WIFEXITED(roh) ? WEXITSTATUS(roh) : -1;
    return aus;
}

// Undoes the XML entities that pdftotext writes into word text. "&amp;" is replaced last, so
// "&amp;lt;" becomes "&lt;" and is not decoded a second time.
std::string entschluesselt(std::string s)
{
    static const std::array<std::pair<const char*, const char*>, 5> ersatz{
        {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}};
    for (const auto& [von, nach] : ersatz)
        for (std::size_t p = s.find(von); p != std::string::npos; p = s.find(von, p + 1))
            s.replace(p, std::string(von).size(), nach);
    return s;
}

}  // namespace

bool werkzeugDa(const std::string& programm)
{
    int status = 0;
    // "command -v" exits with 0 only when the name resolves. All of its output is discarded.
    ausfuehren("command -v " + programm + " >/dev/null 2>&1", status);
    return status == 0;
}

std::vector<PdfSeite> pdfSeiten(const std::filesystem::path& pdf)
{
    int status = 0;
    // "-" sends the HTML to stdout, and stderr is dropped.
    const std::string html = ausfuehren("pdftotext -bbox " + shellWort(pdf.string()) + " - 2>/dev/null", status);
    std::vector<PdfSeite> seiten;
    // The pattern captures xMin, yMin, xMax and the text, in that attribute order. yMax must match
    // but is not kept.
    static const std::regex wort(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
    std::size_t pos = 0;
    // Each "<page " opens a page that runs to the next "</page>", so a page without words still
    // adds an empty entry.
    while ((pos = html.find("<page ", pos)) != std::string::npos) {
        const std::size_t ende = html.find("</page>", pos);
        const std::string teil = html.substr(pos, ende == std::string::npos ? std::string::npos : ende - pos);
        PdfSeite seite;
        for (auto it = std::sregex_iterator(teil.begin(), teil.end(), wort); it != std::sregex_iterator(); ++it)
            seite.push_back({entschluesselt((*it)[4]), std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])});
        seiten.push_back(std::move(seite));
        // Without a closing tag, parsing stops at the end of the output.
        pos = ende == std::string::npos ? html.size() : ende;
    }
    return seiten;
}

std::vector<std::string> pdfZeilen(const PdfSeite& seite)
{
    std::vector<PdfWort> woerter = seite;
    // A stable sort keeps words with equal tops in extraction order.
    std::stable_sort(woerter.begin(), woerter.end(), [](const PdfWort& a, const PdfWort& b) { return a.y < b.y; });
    std::vector<std::vector<PdfWort>> gruppen;
    for (const PdfWort& w : woerter) {
        // Each word is compared with the group's first word, not the previous one, so small steps
        // cannot chain. Tops 100, 102 and 104 give two lines: 100 with 102, then 104 alone,
        // because 104 - 100 > 3.
        if (gruppen.empty() || w.y - gruppen.back().front().y > 3)
            gruppen.emplace_back();
        gruppen.back().push_back(w);
    }
    std::vector<std::string> zeilen;
    for (auto& g : gruppen) {
        std::stable_sort(g.begin(), g.end(), [](const PdfWort& a, const PdfWort& b) { return a.x < b.x; });
        std::string z;
        for (const PdfWort& w : g)
            z += (z.empty() ? "" : " ") + w.text;
        static const std::regex paar(R"((\d) : (\d))");
        zeilen.push_back(std::regex_replace(z, paar, "$1:$2"));
    }
    return zeilen;
}

const PdfWort* wortSuchen(const PdfSeite& seite, const std::string& text)
{
    const auto it = std::find_if(seite.begin(), seite.end(), [&](const PdfWort& w) { return w.text == text; });
    return it == seite.end() ? nullptr : &*it;
}

std::string qpdfFehler(const std::filesystem::path& pdf)
{
    int status = 0;
    const std::string aus = ausfuehren("qpdf --check " + shellWort(pdf.string()) + " 2>&1", status);
    // On failure the result carries qpdf's combined output plus the exit status, so a test message
    // shows both.
    return status == 0 ? std::string() : aus + " (status " + std::to_string(status) + ")";
}

std::string pdfInfo(const std::filesystem::path& pdf)
{
    int status = 0;
    return ausfuehren("pdfinfo " + shellWort(pdf.string()) + " 2>&1", status);
}

std::string pdfRoh(const std::filesystem::path& pdf)
{
    int status = 0;
    return ausfuehren("qpdf --qdf --object-streams=disable " + shellWort(pdf.string()) + " - 2>/dev/null", status);
}

int pdfBilder(const std::filesystem::path& pdf)
{
    int status = 0;
    const std::string aus = ausfuehren("pdfimages -list " + shellWort(pdf.string()) + " 2>/dev/null", status);
    // two header lines, then one line per image
    const auto zeilen = static_cast<int>(std::count(aus.begin(), aus.end(), '\n'));
    // A file with no images still yields the two header lines, giving 0. max() also covers empty
    // output when the tool fails.
    return std::max(0, zeilen - 2);
}

// A 16 x 8 grey baseline JPEG: one quantisation table, one-code Huffman
// tables, and two blocks that only carry a zero DC difference.
std::string kleinesJpeg()
{
    // Each segment is 0xFF, the marker, a two-byte big-endian length that counts itself plus the
    // payload, and then the payload. For example, 65 payload bytes give a length of 67, written as
    // 0x00 0x43.
    auto segment = [](int marker, const std::vector<int>& nutz) {
        std::string s{'\xFF', static_cast<char>(marker), static_cast<char>((nutz.size() + 2) >> 8),
            static_cast<char>((nutz.size() + 2) & 0xFF)};
        for (int b : nutz)
            s += static_cast<char>(b);
        return s;
    };
    std::vector<int> dqt(65, 1);
    dqt[0] = 0;
    std::vector<int> dht(18, 0);
    dht[1] = 1;  // one code of length 1 for symbol 0
    std::vector<int> ac = dht;
    ac[0] = 0x10;
    return std::string("\xFF\xD8", 2) + segment(0xDB, dqt) + segment(0xC0, {8, 0, 8, 0, 16, 1, 1, 0x11, 0})
           + segment(0xC4, dht) + segment(0xC4, ac) + segment(0xDA, {1, 1, 0, 0, 63, 0})
           + std::string("\x0F\xFF\xD9", 3);
}

int zeileMit(const std::vector<std::string>& zeilen, const std::string& teil, int ab)
{
    // A negative start index is treated as 0.
    for (int i = std::max(0, ab); i < static_cast<int>(zeilen.size()); ++i)
        if (zeilen[static_cast<std::size_t>(i)].find(teil) != std::string::npos)
            return i;
    return -1;
}

}  // namespace brax::test
