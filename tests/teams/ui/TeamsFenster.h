/*
 * Fixture that loads the demo league into a test session, clears the scripted dialogs and shows a
 * fresh TTeams window before each test. Its helpers find named controls, click buttons, read the
 * rows of a list and type into fields.
 */
#pragma once

// The roster screen on the demo league, for the screen tests of its dialogs.

#include "Finden.h"
#include "LigaFixtures.h"
#include "core/Sitzung.h"
#include "teams/ui/TTeams.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace brax {

struct TeamsScreen : ::testing::Test {
    test::TestSitzung t;
    std::unique_ptr<TTeams> fenster;

    void SetUp() override
    {
        ASSERT_TRUE(test::demoLigaAusInstallation(t, BRAX_BUILD_DIR, 6, 4, 2025));
        t.liga().Kurzname.setzen("Demo");
        // Answers queued or texts recorded while loading would otherwise show up in each test's
        // dialog checks.
        t.dialoge.leeren();
        fenster = std::make_unique<TTeams>(t.sitzung, nullptr);
        fenster->zeigen();
    }
    template <class W>
    W* finde(QWidget* in, const char* name)
    {
        return test::steuerelement<W>(*in, name);
    }
    template <class W>
    W* finde(const char* name)
    {
        return test::steuerelement<W>(*fenster, name);
    }
    void klick(const char* name) { QTest::mouseClick(finde<QPushButton>(name), Qt::LeftButton); }
    const LigaDaten& liga() const { return t.sitzung.liga(); }
    std::string teamName(int nr) const { return liga().Teams[nr].Name.text(); }
    QStringList zeilen(const char* liste)
    {
        QStringList z;
        auto* modell = finde<QListView>(liste)->model();
        // Reads the display text of column 0 for each model row, in row order.
        for (int r = 0; r < modell->rowCount(); ++r)
            z << modell->index(r, 0).data().toString();
        return z;
    }
    void tippen(QLineEdit* feld, const QString& text)
    {
        feld->setFocus();
        // Selecting first makes the typed text replace the field's content, where plain
        // QTest::keyClicks would append to it.
        feld->selectAll();
        QTest::keyClicks(feld, text);
    }
};

}  // namespace brax
