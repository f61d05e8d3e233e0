/*
 * Shows the modal boxes of the entry screen and the stop window, all built by one helper that
 * fixes the icon, the button captions and the default button, and blocks until the user answers.
 */
#include "orders/avisos.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

int mostra(QWidget* dono, QMessageBox::Icon icone, const QString& titulo, const QString& texto,
           QMessageBox::StandardButtons botoes) {
    QMessageBox caixa(icone, titulo, texto, botoes, dono);
    caixa.setObjectName(QStringLiteral("Aviso"));
    // Tested first because button() returns null for a button the box was not given.
    if (botoes & QMessageBox::Yes) {
        caixa.setDefaultButton(QMessageBox::No);  // a gloved Enter does not confirm by accident
        caixa.button(QMessageBox::Yes)->setText(QCoreApplication::translate("Avisos", "&Sim"));
        caixa.button(QMessageBox::No)->setText(QCoreApplication::translate("Avisos", "&Não"));
    }
    return caixa.exec();
}

}  // namespace

void aviso(QWidget* dono, const QString& texto, const QString& titulo) {
    mostra(dono, QMessageBox::Warning, titulo.isEmpty() ? QCoreApplication::translate("Avisos", "Atenção") : titulo,
           texto, QMessageBox::Ok);
}

void erro(QWidget* dono, const QString& texto) {
    mostra(dono, QMessageBox::Critical, QCoreApplication::translate("Avisos", "Erro"), texto, QMessageBox::Ok);
}

bool confirma(QWidget* dono, const QString& texto) {
    // Esc or closing the box counts as No, Qt's escape button here, so the result is false.
    return mostra(dono, QMessageBox::Warning, QCoreApplication::translate("Avisos", "Atenção"), texto,
                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
