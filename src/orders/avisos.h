#pragma once

#include <QString>

class QWidget;

// The warnings and errors of the entry screen and the stop window: a modal box over `dono` with the text as
// the plant knows it. The title is the box's kind ("Atenção" or "Erro") unless one is given.
void aviso(QWidget* dono, const QString& texto, const QString& titulo = {});
void erro(QWidget* dono, const QString& texto);
// A warning with Yes and No; true for Yes.
bool confirma(QWidget* dono, const QString& texto);
