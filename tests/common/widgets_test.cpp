/*
 * Checks what the form routines do to live Qt widgets and how an edited record is told from an
 * untouched one. The widget test builds a small tree, locks it and unlocks it again, so both
 * directions are tested on the same objects. The record test needs a database and moves one query
 * through its states in order, each step starting from where the last left it.
 */
#include "common/routines.h"
#include "db/query.h"
#include "testdb.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

TEST(HabilitaControles, EditBoxesBecomeReadOnlyEverythingElseDisabled) {
    QWidget panel;
    auto* edit = new QLineEdit(&panel);
    auto* button = new QPushButton(&panel);
    // Nested containers show that the walk goes down the tree: innerEdit, check and radio are not
    // direct children of the panel passed in.
    auto* inner = new QWidget(&panel);
    auto* innerEdit = new QLineEdit(inner);
    auto* check = new QCheckBox(inner);
    auto* group = new QGroupBox(&panel);
    auto* radio = new QRadioButton(group);
    auto* combo = new QComboBox(&panel);
    auto* grid = new QTableView(&panel);
    HabilitaControles(&panel, false);
    EXPECT_TRUE(edit->isReadOnly());
    // An edit box stays enabled when locked, so its text can still be selected and copied.
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(innerEdit->isReadOnly());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(check->isEnabled());
    EXPECT_FALSE(radio->isEnabled());
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_TRUE(inner->isEnabled());  // a plain panel is walked, not disabled
    // Unlocking must undo both forms of locking, the read-only flag and the disabled state.
    HabilitaControles(&panel, true);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(radio->isEnabled());
    EXPECT_TRUE(grid->isEnabled());
}

TEST(RegistroAlterado, SeesOnlyRealChanges) {
    testsupport::ModuleDatabase database;
    database.admin(
        QStringLiteral("CREATE TABLE vemra.teste_r (id numeric, nome varchar(10), foto bytea); "
                       "INSERT INTO vemra.teste_r VALUES (1, 'A', '\\x01')"));
    db::Query q;
    q.setSql(QStringLiteral("SELECT * FROM vemra.teste_r"));
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(&q));  // closed
    // Cached updates are switched on before opening, and no post follows, so the edits below stay
    // in the query's buffer.
    q.setCachedUpdates(true);
    q.open();
    EXPECT_FALSE(RegistroAlterado(&q));
    q.edit();
    // Assigning a value is not a change by itself; the new content must differ from what was read.
    q.setValue(QStringLiteral("id"), QStringLiteral("1"));  // retyped with the same values
    q.setValue(QStringLiteral("nome"), QStringLiteral("A"));
    EXPECT_FALSE(RegistroAlterado(&q));
    q.setValue(QStringLiteral("nome"), QStringLiteral("B"));
    EXPECT_TRUE(RegistroAlterado(&q));
    q.cancel();
    q.edit();
    // The stored byte is 01, so one different byte of the same length must be noticed.
    q.setValue(QStringLiteral("foto"), QByteArray("\x02"));
    EXPECT_TRUE(RegistroAlterado(&q));
    q.cancel();
    q.append();
    // Appending alone gives an empty row that holds nothing worth saving yet.
    EXPECT_FALSE(RegistroAlterado(&q));
    q.setValue(QStringLiteral("nome"), QStringLiteral("N"));
    EXPECT_TRUE(RegistroAlterado(&q));
}

}  // namespace
