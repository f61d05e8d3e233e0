#pragma once

#include "common/guard.h"
#include "db/error.h"
#include "ui.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace apoio {

// Acts on the next modal window once it is the active window (keys and shortcuts reach it then). The action
// is expected to close the window; one still open a few seconds later fails the test and is hidden, so that
// a test never hangs.
inline void quandoAtiva(std::function<void(QWidget*)> acao, int timeoutMs = 5000) {
    testsupport::whenModal(
        [acao = std::move(acao)](QWidget* janela) {
            if (!QTest::qWaitForWindowActive(janela)) ADD_FAILURE() << "the modal window never became active";
            // The guard is for this showing only: a window shown again later has a guard of its own.
            auto fechou = std::make_shared<bool>(false);
            if (auto* dialogo = qobject_cast<QDialog*>(janela))
                QObject::connect(dialogo, &QDialog::finished, janela, [fechou] { *fechou = true; });
            acao(janela);
            QTimer::singleShot(4000, janela, [janela, fechou] {
                if (*fechou || !janela->isVisible()) return;
                ADD_FAILURE() << "the window " << janela->objectName().toStdString() << " was left open";
                janela->hide();
            });
        },
        timeoutMs);
}

// A key to the focused control of the window being driven (the top modal window, else the active one); to
// the window itself when none of its controls has the focus.
inline void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* janela = QApplication::activeModalWidget();
    if (!janela) janela = QApplication::activeWindow();
    QWidget* alvo = janela && janela->focusWidget() ? janela->focusWidget() : janela;
    QTest::keyClick(alvo, k, m);
}

// Collects the messages of the errors that reach the module's error handler while it lives (the error window
// would show them).
class CapturaErros {
public:
    CapturaErros() {
        vemra::setErrorHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const vemra::Error& erro) {
                mensagens << erro.message();
            } catch (...) {
                mensagens << QStringLiteral("?");
            }
        });
    }
    ~CapturaErros() { vemra::setErrorHandler({}); }
    CapturaErros(const CapturaErros&) = delete;
    CapturaErros& operator=(const CapturaErros&) = delete;

    QStringList mensagens;
};

}  // namespace apoio
