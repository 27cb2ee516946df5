/*
 * Keeps the document as an ordered list of blocks that point into the stored paragraphs and tables
 * or stand for page breaks. The constructor opens the first paragraph, so there is always a
 * current one at the end, and text, breaks and tables are placed relative to it. On saving, the
 * blocks become body XML that either fills a fresh package or is merged into the template's parts.
 */
#include "output/docx/DocxDokument.h"

#include "core/DateiSchreiben.h"

#include <cstddef>
#include <span>

namespace brax {

DocxDokument::DocxDokument()
{
    // aktuell() and the insertions before the last block rely on this paragraph existing.
    neuerAbsatz();
}

DocxDokument DocxDokument::ausVorlage(const std::filesystem::path& vorlage)
{
    DocxDokument d;
    d.vorlage_ = docxLesen(vorlage);
    return d;
}

void DocxDokument::neuerAbsatz()
{
    Absatz a;
    // A new paragraph inherits the alignment of the one before, so one ausrichtung call holds
    // until it is changed.
    if (!absaetze_.empty())
        a.ausrichtung = absaetze_.back().ausrichtung;
    // The mark font is the font of the paragraph mark itself; it is refreshed as text is typed and
    // when the paragraph ends.
    a.marke = schrift_;
    absaetze_.push_back(std::move(a));
    bloecke_.push_back({Art::Absatz, absaetze_.size() - 1});
}

void DocxDokument::schrift(std::string name, int groesse, bool fett)
{
    schrift_ = {std::move(name), groesse, fett};
}

void DocxDokument::ausrichtung(DocxAusrichtung a)
{
    aktuell().ausrichtung = a;
}

void DocxDokument::schreiben(std::string_view text)
{
    while (true) {
        // Splits at each "\r" or "\n"; "a\n\nb" gives the paragraphs "a", an empty one, and "b".
        const std::size_t ende = text.find_first_of("\r\n");
        const std::string_view stueck = text.substr(0, ende);
        if (!stueck.empty())
            aktuell().laeufe += laufXml(stueck, schrift_);
        // Even an empty piece updates the mark, so an empty paragraph's mark takes the current
        // font.
        aktuell().marke = schrift_;
        if (ende == std::string_view::npos)
            return;
        // "\r\n" is one paragraph end
        const std::size_t weiter = text.compare(ende, 2, "\r\n") == 0 ? ende + 2 : ende + 1;
        absatz();
        text.remove_prefix(weiter);
    }
}

void DocxDokument::absatz()
{
    aktuell().marke = schrift_;
    neuerAbsatz();
}

void DocxDokument::seitenumbruch()
{
    // Ends a paragraph that already holds text, so the break falls after it; an empty current
    // paragraph is reused as the first one on the new page.
    if (!aktuell().laeufe.empty())
        absatz();
    // before the current paragraph, which then starts the new page
    bloecke_.insert(bloecke_.end() - 1, {Art::Umbruch, 0});
}

DocxTabelle& DocxDokument::tabelle(int zeilen, int spalten)
{
    if (!aktuell().laeufe.empty())
        absatz();
    // Kept in a deque, so the references handed out stay valid when more tables are added.
    tabellen_.emplace_back(zeilen, spalten, schrift_);
    bloecke_.insert(bloecke_.end() - 1, {Art::Tabelle, tabellen_.size() - 1});
    return tabellen_.back();
}

std::string DocxDokument::koerperXml() const
{
    std::string x;
    for (const Block& b : bloecke_) {
        switch (b.art) {
        case Art::Absatz: {
            const Absatz& a = absaetze_[b.index];
            // Each paragraph is rendered with its own alignment and mark font, in block order.
            x += absatzXml(a.laeufe, a.ausrichtung, a.marke);
            break;
        }
        case Art::Tabelle: x += tabellen_[b.index].xml(); break;
        case Art::Umbruch: x += seitenumbruchXml(); break;
        }
    }
    return x;
}

DocxTeile DocxDokument::teile() const
{
    // With a template only the body is merged into its parts; otherwise a fresh package is built
    // around the body.
    if (vorlage_)
        return vorlageFuellen(*vorlage_, koerperXml());
    return neueTeile(dokumentAnfang() + koerperXml() + dokumentEnde());
}

void DocxDokument::speichern(const std::filesystem::path& ziel) const
{
    // The whole package is packed in memory first, so nothing is written when packing fails.
    const std::string bytes = docxPacken(teile());
    if (!writeFileAtomically(ziel, std::as_bytes(std::span(bytes.data(), bytes.size()))))
        throw DocxFehler("Die Datei " + ziel.string() + " kann nicht geschrieben werden.");
}

}  // namespace brax
