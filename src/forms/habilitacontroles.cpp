/*
 * Walks a panel level by level and switches its controls by kind, treating composite controls as
 * one unit; labels and plain containers keep their state.
 */
#include "forms/habilitacontroles.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

// Controls that are handled as a whole, though Qt builds them of child widgets.
bool controleInteiro(const QWidget* w) {
    // An editable combo box or a spin box contains a QLineEdit, which the walk would otherwise
    // make read-only on its own.
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

}  // namespace

void HabilitaControles(QWidget* container, bool habilitar) {
    if (!container) return;
    const auto children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        // Only direct children are fetched, so the recursion reaches the deeper levels.
        if (!controleInteiro(child) && !child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            HabilitaControles(child, habilitar);
        // A null container simply ends the call above.
        if (auto* edit = qobject_cast<QLineEdit*>(child)) {
            edit->setReadOnly(!habilitar);
            continue;
        }
        if (qobject_cast<QAbstractButton*>(child) || controleInteiro(child)) child->setEnabled(habilitar);
    }
}
