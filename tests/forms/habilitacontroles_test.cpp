/*
 * Checks that HabilitaControles can lock a tree of nested widgets and unlock it again: line edits
 * turn read-only, containers are passed through, and the other kinds of control tested are
 * disabled.
 */
#include "forms/habilitacontroles.h"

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
    // Qt disables children along with their parent, so the walk has to reach innerEdit and check
    // one by one. Disabling inner as a whole would also leave innerEdit disabled, not just
    // read-only.
    auto* inner = new QWidget(&panel);
    auto* innerEdit = new QLineEdit(inner);
    auto* check = new QCheckBox(inner);
    auto* group = new QGroupBox(&panel);
    auto* radio = new QRadioButton(group);
    auto* groupEdit = new QLineEdit(group);  // a weight box inside a framed group
    auto* combo = new QComboBox(&panel);
    auto* grid = new QTableView(&panel);
    HabilitaControles(&panel, false);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(innerEdit->isReadOnly());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(check->isEnabled());
    EXPECT_FALSE(radio->isEnabled());
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_TRUE(inner->isEnabled());  // a plain panel is walked, not disabled
    EXPECT_TRUE(group->isEnabled());  // nor is a group box: the edit box inside stays enabled, read-only
    EXPECT_TRUE(groupEdit->isEnabled());
    EXPECT_TRUE(groupEdit->isReadOnly());
    // The second call runs on the same widgets and must undo the first, for the read-only flag as
    // well as the enabled state.
    HabilitaControles(&panel, true);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(radio->isEnabled());
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_FALSE(groupEdit->isReadOnly());
}

}  // namespace
