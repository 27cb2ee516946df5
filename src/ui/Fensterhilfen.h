#pragma once

#include <QString>

#include <string>
#include <string_view>

class QBoxLayout;
class QDialog;
class QPushButton;
class QWidget;

namespace brax {

// UTF-8 of the core to QString and back.
QString qt(std::string_view utf8);
std::string utf8(const QString& text);

// A control whose screen comes with a later version: shown, disabled, and its
// hint says so.
void spaeterFreigeben(QWidget* steuerelement, const QString& hinweis);
QString spaeterHinweis(const QString& hinweis);

// Shows a dialog over its opener; the opener takes no input until it closes.
void ueberOeffnen(QDialog* dialog);

// The buttons every window shares. None is an auto-default, so Enter stays with the fields.
// "?" (object and accessible name "Hilfe").
QPushButton* hilfeKnopf(QWidget* eltern);
// The back button with its picture (object name "Zurueck"): "Zurück zum Hauptmenü" on a screen of the
// main menu, "&Zurück" on a dialog that returns to the screen that opened it.
QPushButton* zurueckKnopf(QWidget* eltern, const QString& text = QStringLiteral("&Zurück zum Hauptmenü"));
// A push button with its object name.
QPushButton* knopfMitNamen(const QString& text, const char* name, QWidget* eltern);
// The closing row of a dialog, right-aligned into `zeile`: the confirming button (object name
// "Speichern" or `name`) and "Abbrechen", which rejects the dialog. The confirming button is returned
// unconnected.
QPushButton* abschlussKnoepfe(QDialog* dialog, QBoxLayout* zeile, const QString& text = QStringLiteral("&Speichern"),
    const char* name = "Speichern");

}  // namespace brax

#include "core/Datum.h"

#include <QDate>

#include <filesystem>
#include <optional>

namespace brax {

// Dates between Qt's date fields and the core.
QDate qDatum(Datum d);
Datum datum(const QDate& d);

// Paths between Qt and the core (the core speaks UTF-8).
std::filesystem::path pfad(const QString& text);
QString qtPfad(const std::filesystem::path& p);

// A file picked with Qt's dialog, starting in `start`; nothing when cancelled.
std::optional<std::filesystem::path> dateiWaehlen(
    QWidget* eltern, const QString& titel, const std::filesystem::path& start, const QString& filter);

}  // namespace brax
