#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace labels {

// One label job, as the screen that asks for it fills it in. The worker keeps its own copy. Fields a caller
// leaves alone stay zero, empty or null.
struct TEtiqueta {
    qint32 iteracaoEtiquetas = 0;   // labels started so far in this job (the worker counts)
    bool seta2ViaImpressa = false;  // a second copy of an existing label
    QVariant idMotivoSegundaVia;    // VEMRA_PCP.MOTIVO_SEGUNDA_VIA
    bool imprimeTesteira = false;   // false: the job prints nothing
    qint32 qtdEtiquetas = 0;        // 0 or less counts as 1
    double sequencialProduto = 0;
    QString codigoProduto;
    QString portaImpressora;
    qint32 qtdPC = 0;
    double taraEmbalagem = 0;
    double taraCaixa = 0;
    double pesoLiquido = 0;
    double pesoBruto = 0;
    QDateTime dataProducao;
    QDateTime dataImpressa;
    QDateTime dataValidade;
    QVariant dataAbate;
    QString numeroCaixa;  // "ISENTO" (any letter case): the worker never numbers the box
    double numeroLote = 0;
    QVariant idTabelaPcp;
    QVariant idItemTabelaPcp;
    QString cracha;
    QVariant idCarcacaPesagem;
    QVariant idLoteEntrada;
    qint32 banda = 0;
    double idLinhaProducao = 0;  // 0: none
    QVariant codigoEmpresa;      // when there is no production line
    QVariant idIdioma;
    double idLayoutImpressao = 0;
    QString codigoFabricaCodBar;  // filled by the box numbering
    QVariant codigoCliente;
    QVariant codigoProdutoSimilar;
    QVariant sequencialProdutoSimilar;
    QVariant idPallet;
    QVariant idGancheira;
    QString nomeTerminal;
    QString rastreabilidade;
};

}  // namespace labels
