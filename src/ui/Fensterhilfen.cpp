/*
 * Helpers shared by the windows: UTF-8 strings, paths and dates converted between the core and Qt,
 * standard buttons that are never auto-default, notices for controls that come later, and a
 * window-modal opener.
 */
#include "ui/Fensterhilfen.h"

#include "ui/Bilder.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFileDialog>
#include <QPushButton>

namespace brax {

QString qt(std::string_view text)
{
    // The explicit length means the view need not be null-terminated.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

QString spaeterHinweis(const QString& hinweis)
{
    const QString folgt = QStringLiteral("Folgt in einer späteren Version");
    // An empty hint gives only the notice. Otherwise the notice follows the hint in parentheses on
    // a new line.
    return hinweis.isEmpty() ? folgt : hinweis + QStringLiteral("\n(") + folgt + QLatin1Char(')');
}

void spaeterFreigeben(QWidget* steuerelement, const QString& hinweis)
{
    steuerelement->setEnabled(false);
    steuerelement->setToolTip(spaeterHinweis(hinweis));
}

QPushButton* hilfeKnopf(QWidget* eltern)
{
    auto* k = new QPushButton(QStringLiteral("?"), eltern);
    k->setObjectName(QStringLiteral("Hilfe"));
    k->setAccessibleName(QStringLiteral("Hilfe"));
    k->setFixedWidth(36);
    k->setAutoDefault(false);
    return k;
}

QPushButton* zurueckKnopf(QWidget* eltern, const QString& text)
{
    auto* k = new QPushButton(symbol(QStringLiteral("zurueck")), text, eltern);
    k->setObjectName(QStringLiteral("Zurueck"));
    k->setAutoDefault(false);
    return k;
}

QPushButton* knopfMitNamen(const QString& text, const char* name, QWidget* eltern)
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setAutoDefault(false);
    return k;
}

QPushButton* abschlussKnoepfe(QDialog* dialog, QBoxLayout* zeile, const QString& text, const char* name)
{
    auto* bestaetigen = new QPushButton(text, dialog);
    bestaetigen->setObjectName(QString::fromLatin1(name));
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), dialog);
    abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    // Neither button is an auto-default, so Enter stays with the dialog's fields.
    for (QPushButton* k : {bestaetigen, abbrechen})
        k->setAutoDefault(false);
    QObject::connect(abbrechen, &QPushButton::clicked, dialog, &QDialog::reject);
    zeile->addStretch();
    zeile->addWidget(bestaetigen);
    zeile->addWidget(abbrechen);
    return bestaetigen;
}

void ueberOeffnen(QDialog* dialog)
{
    // Window-modal blocks only the opener and its parents. `show` returns at once, so callers
    // continue without waiting for the result.
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

}  // namespace brax

namespace brax {

QDate qDatum(Datum d)
{
    return {d.jahr(), static_cast<int>(d.monat()), static_cast<int>(d.tagImMonat())};
}

Datum datum(const QDate& d)
{
    return Datum::ausTag(d.year(), static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
}

std::filesystem::path pfad(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // Going through `std::u8string` keeps non-ASCII names intact, since the path then reads the
    // bytes as UTF-8.
    return std::filesystem::path(std::u8string(bytes.begin(), bytes.end()));
}

QString qtPfad(const std::filesystem::path& p)
{
    const std::u8string text = p.u8string();
    // `char8_t` data is reinterpreted as `char` for `fromUtf8`.
    return QString::fromUtf8(reinterpret_cast<const char*>(text.data()), static_cast<qsizetype>(text.size()));
}

std::optional<std::filesystem::path> dateiWaehlen(
    QWidget* eltern, const QString& titel, const std::filesystem::path& start, const QString& filter)
{
    const QString datei = QFileDialog::getOpenFileName(eltern, titel, qtPfad(start), filter);
    // The picker returns an empty string on cancel, which maps to nothing.
    return datei.isEmpty() ? std::nullopt : std::optional(pfad(datei));
}

}  // namespace brax
