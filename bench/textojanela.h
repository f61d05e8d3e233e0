// The text a window that opened over a screen shows: a message box's, the station's message window's caption and
// lines, else the window's class.
#pragma once

#include "forms/mensagem.h"
#include "forms/painelmensagem.h"

#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QWidget>

inline QString textoDaJanela(QWidget* w) {
    if (auto* caixa = qobject_cast<QMessageBox*>(w)) return caixa->text();
    if (auto* mensagem = qobject_cast<TF_Mensagem*>(w)) {
        QStringList textos;
        if (mensagem->Panel1 && !mensagem->Panel1->caption().isEmpty()) textos << mensagem->Panel1->caption();
        if (mensagem->lblPnlMsg && !mensagem->lblPnlMsg->text().isEmpty()) textos << mensagem->lblPnlMsg->text();
        if (!textos.isEmpty()) return textos.join(QLatin1Char(' '));
    }
    return QString::fromLatin1(w->metaObject()->className());
}
