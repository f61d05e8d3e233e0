#pragma once

#include "forms/filter5.h"
#include "station/retorno/estornoretorno.h"

#include <QVariant>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
namespace db {
class Database;
}

// The reversal of a return ("Estorno Pesagem"): the latest return of the order, or the one whose new box label is
// read or typed (typed codes completed like the return screen's), shown with its details; OK reverses it unless
// its box was shipped or consumed, and always closes. Cancel changes nothing.
class TF_PesagemDesossaRetornoEstorno : public TFilter5 {
    Q_OBJECT

public:
    // `tipoLeitor`: the station's reader type ("L": a keyboard reader, so only typed labels).
    TF_PesagemDesossaRetornoEstorno(db::Database& banco, double idOrdemProducao, QVariant empresa,
                                    const QString& tipoLeitor, QWidget* parent = nullptr);

    QToolButton* btnConfigurar = nullptr;  // "<F8> Con&figurar": no action
    QGroupBox* grpFormaEntrada = nullptr;
    QRadioButton* rdbEntradaLeitor = nullptr;
    QRadioButton* rdbEntradaManual = nullptr;
    QRadioButton* rdbUltimaPesagem = nullptr;
    QRadioButton* rdbEtiqueta = nullptr;
    QLineEdit* edtEtiqueta = nullptr;
    QToolButton* btnPesquisar = nullptr;
    QGroupBox* grpDetalhes = nullptr;
    QLabel* txtProduto = nullptr;
    QLabel* txtDataProducao = nullptr;
    QLabel* txtDataValidade = nullptr;
    QLabel* txtPecas = nullptr;
    QLabel* txtPeso = nullptr;

    // A code from the reader.
    void codigoLido(const QString& pacote);
    // The return shown (none: nothing to reverse).
    const std::optional<retorno::RetornoDaOrdem>& atual() const { return atual_; }

    void SpeedButton2Click() override;  // "<F5> &OK"

protected:
    bool FormKeyDown(QKeyEvent* tecla, QWidget* controle) override;
    void showEvent(QShowEvent* evento) override;
    void retraduz() override;

private:
    void modoLeitor();
    void modoManual();
    void ultimaPesagem();
    void porEtiqueta();
    void etiquetaSaiu();
    // The latest return (empty label) or the label's; tells the operator when there is none.
    void localiza(const QString& numeroCaixa);
    void mensagem(const QString& texto);
    void desenha();

    db::Database& banco_;
    double idOrdemProducao_;
    QVariant empresa_;
    QString tipoLeitor_;
    retorno::EstornoRetorno estorno_;
    std::optional<retorno::RetornoDaOrdem> atual_;
    bool iniciado_ = false;
};

// The second copy of a return's label ("Impressão Segunda Via "): the box shown for confirmation, a reason of
// the list required. OK only with a known reason; the caller reads it from `edtMotivo`. A box that is no longer
// in stock closes the dialog at once (not OK).
class TF_Impressao2Via : public TFilter5 {
    Q_OBJECT

public:
    TF_Impressao2Via(db::Database& banco, double idLoteEntrada, QWidget* parent = nullptr);

    QLabel* lblMotivo = nullptr;
    QLineEdit* edtMotivo = nullptr;
    QToolButton* btnMotivo = nullptr;
    QLabel* txtMotivo = nullptr;
    QGroupBox* grpDetalhes = nullptr;
    QLabel* txtDetalhes = nullptr;

    bool encontrada() const { return encontrada_; }
    void SpeedButton2Click() override;  // OK

protected:
    bool FormKeyDown(QKeyEvent* tecla, QWidget* controle) override;
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void retraduz() override;

private:
    void abreEtiqueta();
    void buscaMotivo();
    // The reason as typed: true when it is one of the list (its description shown).
    bool validaMotivo();
    void mensagem(const QString& texto);

    db::Database& banco_;
    double idLoteEntrada_;
    bool encontrada_ = false;
};
