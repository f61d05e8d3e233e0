#pragma once

#include "forms/form5.h"
#include "station/retorno/controladorretorno.h"

#include <QPointer>
#include <memory>

class ContextoEntrada;
class DispositivosEstacao;
class QCheckBox;
class QGroupBox;
class QSpinBox;
class TDBGrid5;
class TNumEdit;
class TPlayerSom;
class TF_PesagemDesossaRetornoEstorno;
namespace labels {
class TrabalhadorEtiqueta;
}

// The return weighing of raw material ("Pesagem Retorno de Matéria-Prima"), shown modally over the weighing
// station: a box label of the order read or typed, the part that goes back to stock weighed on the station's
// scale, confirmed into a new box whose label the screen's own label worker prints. The station hands it its
// scale readings and reader codes while it is open. It draws its controller's state and forwards every event.
class TF_PesagemDesossaRetorno : public TF_Single_Form5, public retorno::VistaRetorno {
    Q_OBJECT

public:
    TF_PesagemDesossaRetorno(db::Database& banco, ContextoEntrada& entrada, const AberturaRetorno& abertura,
                             DispositivosEstacao& dispositivos, QWidget* parent = nullptr);
    ~TF_PesagemDesossaRetorno() override;

    retorno::ControladorRetorno& controlador() { return *controlador_; }
    labels::TrabalhadorEtiqueta& trabalhador() { return *trabalhador_; }

    // The station's scale and reader, while the screen is open.
    void leituraBalanca(const QString& pacote, bool rede);
    void codigoLido(const QString& pacote);

    QToolButton* btnAbrirPesagem = nullptr;
    QToolButton* btnEstorno = nullptr;
    QToolButton* btnSegundaViaGarrao = nullptr;
    QToolButton* btnConfirma = nullptr;
    QLabel* LedConfirma = nullptr;
    QLabel* lblTaraTitulo = nullptr;
    TNumEdit* edtTara = nullptr;
    QCheckBox* chkPesagemAuto = nullptr;
    QLabel* lblPesoBruto = nullptr;
    QLabel* lblTara = nullptr;
    QLabel* lblPesoLiquido = nullptr;
    QLabel* txtPesoBruto = nullptr;
    QLabel* txtTara = nullptr;
    QLabel* txtPesoLiquido = nullptr;
    QLabel* lblPesagemDesativada = nullptr;
    QLabel* lblPecas = nullptr;
    QSpinBox* edtPecas = nullptr;
    QLabel* lblAguardandoPesagem = nullptr;
    QGroupBox* grpEtiqueta = nullptr;
    QLabel* lblProduto = nullptr;
    QLineEdit* edtProduto = nullptr;
    QToolButton* btnProduto = nullptr;
    QLabel* lblDescricaoProduto = nullptr;
    QCheckBox* chkManual = nullptr;
    QLineEdit* edtManualID = nullptr;
    QToolButton* btnEtiqueta = nullptr;
    QLabel* lblDataProducao = nullptr;
    QLabel* lblDataValidade = nullptr;
    QLabel* lblPesoEtiqueta = nullptr;
    QLabel* txtDataProducao = nullptr;
    QLabel* txtDataValidade = nullptr;
    QLabel* txtPesoEtiqueta = nullptr;
    QLabel* lblMensagem = nullptr;
    QLabel* lblGrade = nullptr;
    TDBGrid5* grdRetornos = nullptr;
    TPlayerSom* PlayerOK = nullptr;

    // ---- VistaRetorno
    void atualiza() override;
    void foca(retorno::CampoRetorno campo) override;
    void mensagem(const QString& texto, int fonte, bool somErro) override;
    void aviso(const QString& texto) override;
    void erro(const QString& texto) override;
    void somOk() override;
    QVariant pesquisa(const ConsultaPesquisa& consulta) override;
    void mostraEstorno(double idOrdemProducao, const QVariant& empresa, const QString& tipoLeitor) override;
    std::optional<QString> verificaSenha() override;
    std::optional<QString> motivoSegundaVia(double idLoteEntrada) override;

protected:
    void showEvent(QShowEvent* evento) override;
    bool FormKeyDown(QKeyEvent* tecla, QWidget* controle) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void retraduz() override;

private:
    QWidget* barraBotoes();
    QWidget* painelPesos();
    QWidget* grupoEtiqueta();
    void liga();
    void colunasGrade();
    retorno::CampoRetorno campoDe(const QWidget* controle) const;
    template <class F>
    void comControlador(F&& f);

    db::Database& banco_;
    std::unique_ptr<labels::TrabalhadorEtiqueta> trabalhador_;
    std::unique_ptr<retorno::ControladorRetorno> controlador_;
    QPointer<TF_PesagemDesossaRetornoEstorno> estorno_;  // the reversal dialog while it is open
    bool desenhando_ = false;
    bool mostrada_ = false;
};
