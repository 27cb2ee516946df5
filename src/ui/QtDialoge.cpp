/*
 * Puts the engine's messages and questions up as modal Qt message boxes with German buttons and
 * turns the click back into an Antwort. meldungsBox builds the box from the kind: knoepfe picks
 * the buttons, symbolFuer the icon, and fluchtAntwort the button that Escape presses. Each button
 * carries its Antwort as an int in its "antwort" property. zeigen parents the box on the active
 * window, runs it with exec and reads the property of the clicked button, falling back to
 * fluchtAntwort. The public methods only choose the kind and, where the interface asks for a bool,
 * compare the Antwort.
 */
#include "ui/QtDialoge.h"

#include <QApplication>
#include <QPushButton>

#include <utility>
#include <vector>

namespace brax {

namespace {

struct Knopf {
    Antwort antwort;
    const char* text;
    QMessageBox::ButtonRole rolle;
};

// The first entry becomes the default button, so the order of each list decides what Return picks:
// Ja for the questions, OK otherwise. Fehler, Warnung and Information fall to the single OK
// button.
std::vector<Knopf> knoepfe(Meldungsart art)
{
    using R = QMessageBox::ButtonRole;
    switch (art) {
    case Meldungsart::JaNein: return {{Antwort::Ja, "Ja", R::YesRole}, {Antwort::Nein, "Nein", R::NoRole}};
    case Meldungsart::OkAbbrechen:
        return {{Antwort::Ok, "OK", R::AcceptRole}, {Antwort::Abbrechen, "Abbrechen", R::RejectRole}};
    case Meldungsart::JaNeinAbbrechen:
        return {{Antwort::Ja, "Ja", R::YesRole}, {Antwort::Nein, "Nein", R::NoRole},
            {Antwort::Abbrechen, "Abbrechen", R::RejectRole}};
    case Meldungsart::JaNeinAlle:
        return {{Antwort::Ja, "Ja", R::YesRole}, {Antwort::Nein, "Nein", R::NoRole},
            {Antwort::JaFuerAlle, "Ja für alle", R::YesRole}, {Antwort::NeinFuerAlle, "Nein für alle", R::NoRole}};
    default: return {{Antwort::Ok, "OK", R::AcceptRole}};
    }
}

// Only the three message kinds get their own icon; every question kind shows the question mark.
QMessageBox::Icon symbolFuer(Meldungsart art)
{
    switch (art) {
    case Meldungsart::Fehler: return QMessageBox::Critical;
    case Meldungsart::Warnung: return QMessageBox::Warning;
    case Meldungsart::Information: return QMessageBox::Information;
    default: return QMessageBox::Question;
    }
}

// The answer when the box is closed without a button.
Antwort fluchtAntwort(Meldungsart art)
{
    // For JaNeinAlle the escape answer is plain Nein, not NeinFuerAlle, so closing the box never
    // declines all at once.
    switch (art) {
    case Meldungsart::JaNein:
    case Meldungsart::JaNeinAlle: return Antwort::Nein;
    case Meldungsart::OkAbbrechen:
    case Meldungsart::JaNeinAbbrechen: return Antwort::Abbrechen;
    default: return Antwort::Ok;
    }
}

// A box opened while another modal dialog is up is parented to that dialog so it stacks above it.
// If activeWindow returns null, the box has no parent.
QWidget* aktivesFenster()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

}  // namespace

QString meldungsText(std::string_view text)
{
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // "\r\n" must be replaced before single "\r"s, or the second pass would turn it into two line
    // breaks: "a\r\nb" and "a\rb" both end as "a\nb".
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

std::unique_ptr<QMessageBox> meldungsBox(Meldungsart art, std::string_view text, QWidget* eltern)
{
    auto box = std::make_unique<QMessageBox>(eltern);
    box->setWindowTitle(QStringLiteral("Braxmoor"));
    box->setIcon(symbolFuer(art));
    box->setText(meldungsText(text));
    box->setWindowModality(Qt::ApplicationModal);
    bool erster = true;
    for (const Knopf& k : knoepfe(art)) {
        QPushButton* knopf = box->addButton(QString::fromUtf8(k.text), k.rolle);
        // The Antwort is kept in a property because the roles alone cannot tell Ja from
        // JaFuerAlle; both use YesRole.
        knopf->setProperty("antwort", static_cast<int>(k.antwort));
        if (std::exchange(erster, false))
            box->setDefaultButton(knopf);
        // fluchtAntwort names exactly one button of each list, so each box gets exactly one escape
        // button.
        if (k.antwort == fluchtAntwort(art))
            box->setEscapeButton(knopf);
    }
    return box;
}

Antwort QtDialoge::zeigen(Meldungsart art, std::string_view text)
{
    const auto box = meldungsBox(art, text, aktivesFenster());
    // exec blocks in a local event loop until the box is closed.
    box->exec();
    // If no clicked button carries an "antwort", the kind's escape answer is returned.
    if (const auto* knopf = box->clickedButton(); knopf && knopf->property("antwort").isValid())
        return static_cast<Antwort>(knopf->property("antwort").toInt());
    return fluchtAntwort(art);
}

void QtDialoge::fehler(std::string_view text)
{
    zeigen(Meldungsart::Fehler, text);
}
void QtDialoge::warnung(std::string_view text)
{
    zeigen(Meldungsart::Warnung, text);
}
void QtDialoge::information(std::string_view text)
{
    zeigen(Meldungsart::Information, text);
}

// Only Ja counts as true; Nein and closing the box both give false.
bool QtDialoge::frageJaNein(std::string_view text)
{
    return zeigen(Meldungsart::JaNein, text) == Antwort::Ja;
}

bool QtDialoge::frageOkAbbrechen(std::string_view text)
{
    return zeigen(Meldungsart::OkAbbrechen, text) == Antwort::Ok;
}

Antwort QtDialoge::frageJaNeinAbbrechen(std::string_view text)
{
    return zeigen(Meldungsart::JaNeinAbbrechen, text);
}

Antwort QtDialoge::frageJaNeinAlle(std::string_view text)
{
    return zeigen(Meldungsart::JaNeinAlle, text);
}

}  // namespace brax
