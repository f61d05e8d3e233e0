#pragma once

#include <QDialog>
#include <exception>

class QMenu;
class QPlainTextEdit;
class QToolButton;
class QAction;

// The module's error window: every exception that no screen handles ends here, shown with the user text the
// database gives for it; the raw text stays available through "Copiar informações técnicas".
class TF_Erro : public QDialog {
    Q_OBJECT

public:
    explicit TF_Erro(QWidget* parent = nullptr);

    // The module's exception handler. Never throws: when the database cannot translate the message (the
    // transaction failed, the connection is gone) the raw text is shown.
    void Translate(QObject* sender, std::exception_ptr error) noexcept;

    // What "Copiar informações técnicas" puts on the clipboard.
    QString informacoesTecnicas() const;
    void Copiarinformaestcnicas1Click();

    QPlainTextEdit* Memo1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Copiarinformaestcnicas1 = nullptr;
    QAction* Fechar1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QString sMensagemTecnica;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void mostra(const QString& texto);
    // Lists the accounting inconsistencies of a failed posting (those the error carried, when it did).
    void contabilizacaoOnline(const QString& inconsistencias) noexcept;
};

extern TF_Erro* F_Erro;
