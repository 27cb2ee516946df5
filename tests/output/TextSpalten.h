#pragma once

// Reading fixed-pitch text rows by the columns of their header.

#include "output/basis/TextZeilen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace brax::test {

// The characters of UTF-8 text, one string each.
inline std::vector<std::string> zeichenVon(const std::string& s)
{
    std::vector<std::string> z;
    for (char c : s) {
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !z.empty())
            z.back() += c;
        else
            z.emplace_back(1, c);
    }
    return z;
}

inline std::string getrimmt(const std::string& s)
{
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Characters [von, bis) of a row.
inline std::string ausschnitt(const std::string& zeile, std::size_t von, std::size_t bis)
{
    const std::vector<std::string> z = zeichenVon(zeile);
    std::string s;
    for (std::size_t i = von; i < bis && i < z.size(); ++i)
        s += z[i];
    return s;
}

struct KopfSpalte {
    std::size_t start;
    std::size_t breite;
};

// Every word of a header is a column.
inline std::vector<KopfSpalte> kopfSpalten(const std::string& kopf)
{
    std::vector<KopfSpalte> spalten;
    const std::vector<std::string> z = zeichenVon(kopf);
    for (std::size_t i = 0; i < z.size(); ++i) {
        if (z[i] == " ")
            continue;
        if (i == 0 || z[i - 1] == " ")
            spalten.push_back({i, 0});
        ++spalten.back().breite;
    }
    return spalten;
}

// The row's cells under the header's columns, trimmed. Each cell must stand
// under its header: a blank right before the column and its first character
// within the header word.
inline std::vector<std::string> zellenUnter(const std::string& kopf, const std::string& zeile)
{
    const std::vector<KopfSpalte> spalten = kopfSpalten(kopf);
    const std::vector<std::string> z = zeichenVon(zeile);
    std::vector<std::string> zellen;
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        const std::size_t start = spalten[i].start;
        const std::size_t ende = i + 1 < spalten.size() ? spalten[i + 1].start : z.size();
        if (start > 0 && start - 1 < z.size()) {
            EXPECT_EQ(z[start - 1], " ") << "column " << i << " of\n" << kopf << "\n" << zeile;
        }
        std::string zelle;
        std::size_t erstes = std::string::npos;
        for (std::size_t j = start; j < ende && j < z.size(); ++j) {
            if (erstes == std::string::npos && z[j] != " ")
                erstes = j;
            zelle += z[j];
        }
        if (erstes != std::string::npos) {
            EXPECT_LT(erstes, start + spalten[i].breite) << "column " << i << " of\n" << kopf << "\n" << zeile;
        }
        zellen.push_back(getrimmt(zelle));
    }
    return zellen;
}

// n blanks, for expected lines of fixed-width text.
inline std::string b(int n)
{
    return std::string(static_cast<std::size_t>(n), ' ');
}

inline std::vector<std::string> texteVon(const std::vector<TextZeile>& zeilen)
{
    std::vector<std::string> t;
    for (const TextZeile& z : zeilen)
        t.push_back(z.text);
    return t;
}

// Lines after the rule under the header.
inline std::vector<std::string> nachRegel(const std::vector<TextZeile>& zeilen)
{
    const auto it = std::find_if(
        zeilen.begin(), zeilen.end(), [](const TextZeile& z) { return z.text.find("-----") != std::string::npos; });
    std::vector<std::string> t;
    if (it != zeilen.end())
        for (auto z = it + 1; z != zeilen.end(); ++z)
            t.push_back(z->text);
    return t;
}

}  // namespace brax::test
