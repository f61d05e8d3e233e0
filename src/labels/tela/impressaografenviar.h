#pragma once

#include "forms/form5.h"
#include "labels/graficos.h"

class QPlainTextEdit;
class QProgressBar;
class QTableWidget;
namespace db {
class Database;
}

// "Selecionar Arquivos": the graphic files of the chosen packages, all ticked; "&Enviar" writes each ticked
// file's stored bytes unchanged to the port `sPorta`, one after the other, logging every file sent. A file that
// fails does not stop the others; the log memo and the "Status" column say what happened to each. The port is
// written on a thread of its own, so the window stays responsive and shows its progress; it cannot be closed
// while files are being sent.
class TF_ImpressaoEtiquetaInternaGRF_Enviar : public TF_Single_Form5 {
    Q_OBJECT

public:
    TF_ImpressaoEtiquetaInternaGRF_Enviar(db::Database& banco, std::vector<labels::ArquivoGrf> arquivos, QString porta,
                                          QWidget* parent = nullptr);

    QToolButton* btnConfirmar = nullptr;   // "&Enviar"
    QTableWidget* gridArquivos = nullptr;  // tick, "Arquivo GRF", "ID", "Pacote", "Status"
    QPlainTextEdit* Memo1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QString sPorta;

    void btnConfirmarClick();
    bool enviando() const { return enviando_; }

protected:
    bool FormCloseQuery() override { return !enviando_; }
    void retraduz() override;

private:
    // Sends one file; answers false when it failed (the log and status already say why).
    bool enviaArquivo(int linha);
    void marcaFalha(int linha, const QString& registro);

    db::Database& banco_;
    std::vector<labels::ArquivoGrf> arquivos_;
    bool enviando_ = false;
};
