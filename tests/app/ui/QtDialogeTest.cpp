/*
 * Checks how message boxes are built for each kind of message: their German button captions, their
 * icon, and the answer given on Escape. It also checks that carriage returns in message text turn
 * into line breaks. knopfTexte sorts the captions, so the comparison does not depend on button
 * order.
 */
#include "ui/QtDialoge.h"

#include <QAbstractButton>
#include <QPushButton>

#include <gtest/gtest.h>

namespace brax {
namespace {

QStringList knopfTexte(const QMessageBox& box)
{
    QStringList texte;
    for (const QAbstractButton* k : box.buttons())
        texte << k->text();
    texte.sort();
    return texte;
}

TEST(QtDialoge, GermanButtonsForEachKind)
{
    const struct {
        Meldungsart art;
        QStringList knoepfe;
        QMessageBox::Icon symbol;
        Antwort flucht;
    } faelle[] = {
        {Meldungsart::Fehler, {"OK"}, QMessageBox::Critical, Antwort::Ok},
        {Meldungsart::Warnung, {"OK"}, QMessageBox::Warning, Antwort::Ok},
        {Meldungsart::Information, {"OK"}, QMessageBox::Information, Antwort::Ok},
        {Meldungsart::JaNein, {"Ja", "Nein"}, QMessageBox::Question, Antwort::Nein},
        {Meldungsart::OkAbbrechen, {"Abbrechen", "OK"}, QMessageBox::Question, Antwort::Abbrechen},
        {Meldungsart::JaNeinAbbrechen, {"Abbrechen", "Ja", "Nein"}, QMessageBox::Question, Antwort::Abbrechen},
        {Meldungsart::JaNeinAlle, {"Ja", "Ja für alle", "Nein", "Nein für alle"}, QMessageBox::Question, Antwort::Nein},
    };
    for (const auto& f : faelle) {
        const auto box = meldungsBox(f.art, "Text", nullptr);
        EXPECT_EQ(knopfTexte(*box), f.knoepfe);
        EXPECT_EQ(box->icon(), f.symbol);
        ASSERT_NE(box->escapeButton(), nullptr);
        // Each button carries its answer in the antwort property, which is read back as an int.
        EXPECT_EQ(static_cast<Antwort>(box->escapeButton()->property("antwort").toInt()), f.flucht);
    }
}

TEST(QtDialoge, CarriageReturnsBecomeLineBreaks)
{
    EXPECT_EQ(meldungsText("Wollen sie BRAX wirklich beenden ?\rHaben sie alle Daten gespeichert ?"),
        "Wollen sie BRAX wirklich beenden ?\nHaben sie alle Daten gespeichert ?");
    // A CR LF pair gives one line break, and two CRs give two.
    EXPECT_EQ(meldungsText("a\r\nb\r\rc"), "a\nb\n\nc");
    // Non-ASCII text must come through unchanged.
    EXPECT_EQ(meldungsText("Größe"), QString::fromUtf8("Größe"));
    const auto box = meldungsBox(Meldungsart::JaNein, "Sollen die aktuellen Daten verworfen werden ?", nullptr);
    EXPECT_EQ(box->text(), "Sollen die aktuellen Daten verworfen werden ?");
    // In a yes-no question the default button is Ja.
    EXPECT_EQ(box->defaultButton()->text(), "Ja");
}

}  // namespace
}  // namespace brax
