#pragma once

#include "station/retorno/regrasretorno.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace db {
class Database;
}

namespace retorno {

// The box whose label was read, as it entered the current order.
struct DadosEtiqueta {
    double idLoteEntrada = 0;
    QString codigoProduto, descricaoProduto, descricaoLinha;
    QDate dataProducao, dataValidade, dataProgramacao;
    qint64 pesoDesossa = 0;  // grams: what the box weighed when it entered the order
    double idTabelaPcp = 0;
    double idLayoutExp = 0;
    QVariant idIdioma;  // the box's, else the smallest of its production table's items
};

// The production line a return is recorded on (the entry screen's current line).
struct LinhaRetorno {
    double idLinha = 0;
    QVariant empresa;
    QVariant tipoMovimento;  // TP_MOV_ENTRADA_RETORNO_DES
    QVariant almoxarifado, endereco;
};

struct PedidoRetorno {
    double idOrdemProducao = 0;
    double idLoteLido = 0;
    qint64 liquido = 0;  // grams
    int pecas = 1;
    double tara = 0;
    LinhaRetorno linha;
    QString nomeTerminal;
};

struct RetornoGravado {
    double idRetorno = 0;
    double idLoteNovo = 0;
    QString numeroCaixa;
};

// The return would take more from the box than it weighed in the order; nothing was recorded.
class RetornoExcedido : public std::exception {
public:
    explicit RetornoExcedido(LimiteRetorno l) : limite(l) {}
    LimiteRetorno limite;
    const char* what() const noexcept override { return "return exceeds the box"; }
};

// The return weighing's database work: the label's box in the order, whether its production table runs, and the
// recording of a return.
class BancoRetorno {
    Q_DECLARE_TR_FUNCTIONS(retorno::BancoRetorno)

public:
    explicit BancoRetorno(db::Database& banco) : banco_(banco) {}

    // The newest stock box with this number that was weighed into the order; none when there is no such box.
    std::optional<DadosEtiqueta> dadosEtiqueta(const QString& numeroCaixa, double idOrdemProducao);
    // The production table's last activity is "A" or "E".
    bool tabelaAtiva(double idTabelaPcp);
    // Returned so far from the box: returns whose new box still exists.
    qint64 retornado(double idLoteLido);
    // The number of digits the plant's barcode layout for codes of this length gives the box number (0: none).
    int qtdDigitos(double empresa, int tamanho);
    // 1 when the product's boxes get a label.
    bool imprimeEtiqueta(const QString& codigoProduto);

    // One transaction: the box read is locked, its returns added up again, the new box numbered and inserted
    // with the return row, `confere` run on what was recorded (the new box's label rendered), and committed.
    // Throws RetornoExcedido when the box has not that much left, and vemra::Error on any failure, `confere`'s
    // among them (nothing is kept then).
    RetornoGravado grava(const PedidoRetorno& pedido, const std::function<void(const RetornoGravado&)>& confere = {});

private:
    db::Database& banco_;
};

}  // namespace retorno

namespace labels {
struct TEtiqueta;
}

namespace retorno {

// A new label job for a recorded return's box: one label of the material's layout, in the box's language.
labels::TEtiqueta etiquetaDoRetorno(const DadosEtiqueta& lido, const RetornoGravado& gravado, bool imprime,
                                    const QString& nomeTerminal, const QString& porta, const QVariant& empresa);

}  // namespace retorno
