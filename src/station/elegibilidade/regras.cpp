/*
 * Decides whether a piece may enter a production order, working only on fact structures the caller
 * has already filled: nothing here queries the database or keeps state between calls. A check
 * returns an empty `Veredito` to accept, or a `Rejeicao` with the rule number and the translated
 * message. The first rule that fails ends the check, so the order of the tests decides which
 * message appears when several would fail. `verificaDestinoMercado` is the longest chain and hands
 * its middle parts to `verificaProcedencias` and `verificaPh`; the remaining checks are
 * independent of it and of one another.
 */
#include "station/elegibilidade/regras.h"

#include <QCoreApplication>

namespace elegibilidade {

namespace {

// The Portuguese text is itself the lookup key within the "Elegibilidade" context, so rewording a
// message detaches it from its translation and the source text is shown instead.
QString tr(const char* texto) {
    return QCoreApplication::translate("Elegibilidade", texto);
}

// An invalid date gives an empty string, which leaves a gap in the message rather than failing.
QString data(const QDate& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// Uses Qt's default of six significant digits without trailing zeros, so 5.80 is shown as 5.8.
QString numero(double v) {
    return QString::number(v);
}

// Rule numbers are unique only within one check: 1 is a downgraded lot in `verificaDestinoMercado`
// but a date mismatch in `verificaDataAbateEtiqueta`. Code that reacts to a number must also know
// which check produced it.
Rejeicao rejeita(int regra, QString mensagem, int fonte, bool som) {
    return Rejeicao{regra, std::move(mensagem), fonte, som};
}

QString aspas(const QString& texto) {
    return QLatin1Char('"') + texto + QLatin1Char('"');
}

// Rules 2 to 4: the procedências the order's destinations allow for this carcass, row by row.
Veredito verificaProcedencias(const FatosDestino& f) {
    // With no rows there is nothing to compare, so the outcome rests on the plant: one qualified
    // for the EU is refused with rule 2, another passes.
    if (f.procedencias.empty()) {
        if (!f.habilitadoUE) return std::nullopt;
        return rejeita(2,
                       tr("Não está parametrizado as procedências do Mercado Destino Informado nos Itens desta "
                          "Ordem de Produção.\nAcesse o cadastro de \"Destino Abate\" e informe as procedências "
                          "permitidas!!!"),
                       18, false);
    }
    // Only side "2" or "B" takes the B classification; every other value, an empty one included,
    // falls back to A.
    const QString classificacao =
        (letraBanda(f.banda) == QLatin1String("B") ? f.carcaca.classificacaoChileB : f.carcaca.classificacaoChileA)
            .trimmed();
    // Each row must be satisfied, and the first failing one names the destination in the message.
    // Within a row, the permission is tested before the Chile classification.
    for (const ProcedenciaDestino& p : f.procedencias) {
        if (!p.permitir && f.habilitadoUE) {
            return rejeita(
                3,
                tr("O Mercado Destino %1 - %2 da O.V. não permite carcaças habilitada para %3 - %4")
                    .arg(aspas(p.siglaDestino), p.descricaoDestino, aspas(p.siglaProcedencia), p.descricaoProcedencia),
                18, false);
        }
        // Unlike the permission above, this applies whether or not the plant is qualified for the
        // EU. The list is split on semicolons and trimmed, so "X; Y" allows "X" and "Y"; the
        // comparison is case sensitive, and an empty list refuses every carcass.
        if (p.exigeClassificacaoChile) {
            QStringList permitidas = p.classificacoesPermitidas.split(QLatin1Char(';'), Qt::SkipEmptyParts);
            for (QString& c : permitidas) c = c.trimmed();
            if (!permitidas.contains(classificacao)) {
                return rejeita(4,
                               tr("O Mercado Destino \"%1\" da O.V. não permite a Classificação Chile \"%2\"")
                                   .arg(p.descricaoDestino, classificacao),
                               18, false);
            }
        }
    }
    return std::nullopt;
}

// Rules 7 to 12: pH and maturation, read from the first record (the range check reads every record).
Veredito verificaPh(const FatosDestino& f) {
    const Exigencias& e = f.exigencias;
    if (!e.ph && !e.tempoMaturacao) return std::nullopt;
    // Must come before `front()` below, which needs at least one record. It also means that a
    // destination asking only for maturation still requires a pH record.
    if (f.medidasPh.empty()) {
        return rejeita(7,
                       tr("PH não informado para esta Carcaça!\nData Abate: %1\nSequência: %2")
                           .arg(data(f.carcaca.dataAbate), f.carcaca.sequenciaAbate),
                       22, true);
    }
    const MedidaPh& primeira = f.medidasPh.front();
    // A plant qualified for the EU is held to measured values, any other to the recorded
    // classification further down. The first record's maturation flag picks the limits for all
    // records. Both ends are included: with limits 5.4 to 5.9, a reading of 5.9 passes and 5.95 is
    // refused.
    if (e.ph && f.habilitadoUE) {
        const double a = primeira.maturacao ? e.minimoPhMaturado : e.minimoPh;
        const double b = primeira.maturacao ? e.maximoPhMaturado : e.maximoPh;
        for (const MedidaPh& m : f.medidasPh) {
            // A record without a value reads as 0, as the pH screen leaves it.
            const double ph = m.valorPh.value_or(0);
            if (ph < a || ph > b) {
                return rejeita(8,
                               tr("Esta carcaça não está classificada por PH!\nPH Carcaça = %1\nPH Mercado Destino = "
                                  "%2 a %3")
                                   .arg(numero(ph), numero(a), numero(b)),
                               22, true);
            }
        }
    }
    // From model 2 upwards only "EX" passes, so a blank result is refused. Model 1 refuses only
    // "NE", so there a blank result passes. Lower models check nothing here.
    if (e.ph && !f.habilitadoUE) {
        const QString resultado = primeira.resultadoClassificacao.trimmed();
        if (e.modeloRastreabilidade >= 2 && resultado != QLatin1String("EX")) {
            return rejeita(9,
                           tr("Esta carcaça não está classificada como \"EX\" - Exportável na Digitação de PH. \nE o "
                              "destino informado na Ordem de Venda exige que o PH seja verificado.!!"),
                           20, true);
        }
        if (e.modeloRastreabilidade == 1 && resultado == QLatin1String("NE")) {
            return rejeita(10,
                           tr("Esta carcaça não está classificada como \"EX\" ou \"NR\" - Exportável ou Não "
                              "Exportável na Digitação de PH. \nE o destino informado na Ordem de Venda exige que o "
                              "PH seja verificado.!!"),
                           20, true);
        }
    }
    // Applies to both kinds of plant, after the pH rules. The hours only count once the first
    // record is marked as matured.
    if (e.tempoMaturacao) {
        if (!primeira.maturacao) {
            return rejeita(
                11, tr("A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada na Digitação de PH!!"), 22,
                true);
        }
        // Equality is enough: with 24 hours required, 24 passes and 23 is refused.
        if (primeira.horas < e.horasMaturacao) {
            return rejeita(12,
                           tr("A quantidade de tempo de maturação - %1 hora(s) -  é maior que o intervalo entre o "
                              "fechamento e a abertura da câmara (%2) - %3 hora(s) -. \nE o destino informado na "
                              "Ordem de Venda exige que seja maior ou igual.!!")
                               .arg(numero(e.horasMaturacao), primeira.camara, numero(primeira.horas)),
                           20, true);
        }
    }
    return std::nullopt;
}

}  // namespace

// Maps the numeric side to its letter and returns anything else unchanged, so a value that is
// already "A" or "B" can be passed in as well.
QString letraBanda(const QString& banda) {
    if (banda == QLatin1String("1")) return QStringLiteral("A");
    if (banda == QLatin1String("2")) return QStringLiteral("B");
    return banda;
}

Veredito verificaDestinoMercado(const FatosDestino& f) {
    const Exigencias& e = f.exigencias;
    // Repeats the condition of `Elegibilidade::destinoVerificado`, so the exemption also holds for
    // a caller that comes here directly with its own facts.
    if (f.reprocessamento || f.formaMovimentacao == QLatin1String("S")) return std::nullopt;
    // The presence of `loteUE` is already the conflict: no comparison is made here, its fields
    // only fill the message. Whoever gathers the facts must leave it empty when the batch agrees.
    if (f.loteUE) {
        const ConfrontoLoteUE& c = *f.loteUE;
        const auto dia = [](const QDate& d) {
            return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : tr("data não informada");
        };
        return rejeita(15,
                       tr("Operação não permitida! A O.P. %1 vai para um destino com rotulagem UE: o seu lote só pode "
                          "ter carcaças de um abatedouro e de um dia de abate.\nNo lote: SIF %2, abate de %3.\nEsta "
                          "matéria-prima: SIF %4, abate de %5.")
                           .arg(c.idOrdemProducao, c.estabelecimentoLote, dia(c.dataAbateLote), c.estabelecimento,
                                dia(c.dataAbate)),
                       18, true);
    }
    // Material from a production order or a reception that was never quartered carries no carcass of its own.
    if (f.lote.existe && f.lote.deOrdemOuRecepcao && !f.lote.numeroCaixa.startsWith(QLatin1Char('R')) &&
        !f.lote.quarteado) {
        // Leaves before all the remaining rules, pH and chronology included. A box number starting
        // with "R", or a lot that was quartered, does not get this exemption and continues below.
        return std::nullopt;
    }
    // Stops here when a requirement depends on the carcass but no slaughter record was identified.
    // Without such a requirement the chain goes on, which is why later steps still test
    // `encontrada`.
    if (e.exigeCarcaca() && !f.registroAbate) {
        return rejeita(0,
                       tr("A etiqueta lida não foi gerada pela pesagem de Quarteio!\nNão é possível obter dados "
                          "necessários para validação de exigências do destino informado nos Itens da Ordem de "
                          "Venda desta O.P. !\nEsta etiqueta não pode ser lida nesta O.P.!"),
                       16, true);
    }
    if (!f.carcaca.loteDesclassificadoPara.isEmpty()) {
        return rejeita(1,
                       tr("Operação não permitida!\nEsta carcaça pertence a um lote desclassificado para o Mercado "
                          "de Destino %1!")
                           .arg(f.carcaca.loteDesclassificadoPara),
                       18, false);
    }
    if (f.carcaca.encontrada) {
        if (Veredito v = verificaProcedencias(f)) return v;
    }
    if (e.dataAbate) {
        // Tested before the comparison because two invalid dates compare equal, so a missing order
        // date could otherwise match a missing carcass date.
        if (!f.dataAbateOrdem.isValid()) {
            return rejeita(5,
                           tr("Operação não Pemitida! É necessário informar a Data de Abate para a Ordem de Produção "
                              "na Aba \"Lote Matéria-Prima\"."),
                           20, true);
        }
        // A carcass that was not found counts as a mismatch, not as an exemption.
        if (!f.carcaca.encontrada || f.carcaca.dataAbate != f.dataAbateOrdem) {
            return rejeita(6,
                           tr("A data de abate da ordem de produção (%1) não é a mesma do abate da carcaça (%2). \nE "
                              "o destino informado na Ordem de Venda exige que essas datas sejam iguais.!")
                               .arg(data(f.dataAbateOrdem), data(f.carcaca.dataAbate)),
                           20, true);
        }
    }
    if (Veredito v = verificaPh(f)) return v;
    // Recorded downgrade reasons block the piece if the destination asks for the classification or
    // if the plant is qualified for the EU; either one suffices.
    if ((e.classificadoAbate || f.habilitadoUE) && !f.carcaca.motivosDesclassificacao.isEmpty()) {
        return rejeita(13,
                       tr("Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino "
                          "%1\nMotivo(s) :%2")
                           .arg(f.carcaca.siglaMercadoDesclassificacao,
                                f.carcaca.motivosDesclassificacao.join(QStringLiteral(" , "))),
                       18, false);
    }
    // The carcass's age range must lie entirely inside the destination's, ends included. For a
    // destination of 0 to 30 months, a carcass of 20 to 30 passes, while 24 to 36 is refused
    // because 30 is below 36.
    if (e.cronologia &&
        (e.mesMinimoCronologia > f.carcaca.minimoMeses || e.mesMaximoCronologia < f.carcaca.maximoMeses)) {
        return rejeita(14,
                       tr("Esta carcaça possui uma cronologia(%1 - %2) não válida para o Destino da Ordem de Venda "
                          "que prevê Cronologia de \"%3 à %4\". \nO destino informado na Ordem de Venda exige que a "
                          "Cronologia seja válida!!")
                           .arg(f.carcaca.minimoMeses)
                           .arg(f.carcaca.maximoMeses)
                           .arg(e.mesMinimoCronologia)
                           .arg(e.mesMaximoCronologia),
                       18, true);
    }
    return std::nullopt;
}

// Leans towards requiring equal dates: the answer is yes when `dataAbateMercadoDestino` is off,
// and also when the internal destination has no value. Any export destination makes the export
// requirement decide, and the internal value is then ignored.
bool destinoExigeDataAbate(const FatosDataAbateDestino& f) {
    if (!f.dataAbateMercadoDestino) return true;
    if (f.exigencias.destinosExportacao != 0) return f.exigencias.dataAbate;
    return f.dataAbateDestinoInterno.value_or(true);
}

Veredito verificaProcedencia(const FatosProcedencia& f) {
    if (!f.validaProcedencia || f.permitida) return std::nullopt;
    // An empty list is replaced by a sentence, so the parentheses in the message are never left
    // blank.
    const QString permitidas =
        f.siglasPermitidas.isEmpty()
            ? tr("Nenhuma Procêdencia permitida para essa Ordem de Produção! Por favor, verifique.")
            : f.siglasPermitidas.join(QStringLiteral(", "));
    return rejeita(0,
                   tr("Não é possível fazer a Entrada dessa MP, a procedência da mesma é \"%1\" e não está "
                      "permitida para esta Ordem de Produção! Procedências permitidas: (%2)!")
                       .arg(f.siglaProcedencia.trimmed(), permitidas),
                   18, true);
}

// Two steps follow once the label names a slaughter lot and the destination requires the date:
// first the dates, then whether an order exists for the lot. A date mismatch therefore hides a
// missing order.
Veredito verificaDataAbateEtiqueta(const FatosDataAbateEtiqueta& f) {
    if (!f.loteAbateEtiqueta || !f.destinoExigeDataAbate) return std::nullopt;
    // An order without a slaughter date has none to hold the label to (the market check asks for the date).
    if (f.dataAbateOrdem.isValid() && f.dataAbateRegistro != f.dataAbateOrdem) {
        return rejeita(
            1, tr("Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!").arg(data(f.dataAbateRegistro)),
            15, true);
    }
    // A missing order is refused only under stock control version 2 and without a USB error;
    // neither condition softens the date rule above.
    if (f.ordemDoLoteEncontrada || f.versaoControleEstoque != 2 || f.erroUSB) return std::nullopt;
    return rejeita(2,
                   tr("O Lote (%1) Sequência ( %2 ) deste Produto não está cadastrado na Matéria-Prima da OP %3! "
                      "Verifique!")
                       .arg(f.numeroLote, f.sequencia, f.idTabelaPcp),
                   20, false);
}

// A missing date on either side accepts the lot, whereas `verificaDestinoMercado` refuses an order
// without a date when its destination requires one.
Veredito verificaDataAbateLote(const FatosDataAbateLote& f) {
    if (!f.dataAbateOrdem.isValid() || !f.dataAbateLote.isValid() || f.quarteioComRegistro ||
        !f.destinoExigeDataAbate || f.dataAbateOrdem == f.dataAbateLote) {
        return std::nullopt;
    }
    return rejeita(1,
                   tr("Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!").arg(data(f.dataAbateLote)),
                   15, true);
}

// An order whose raw material is linked to no reception restricts nothing, so any product passes.
Veredito verificaRecepcaoProduto(const FatosRecepcao& f) {
    if (f.recepcoes.isEmpty() || f.produtoRecepcionado) return std::nullopt;
    return rejeita(1,
                   tr("Produto não permitido!\nO lote de matéria prima %1 da Ordem de Produção %2 está relacionado à "
                      "recepção [%3] e este produto não foi recepcionado!")
                       .arg(f.idOrdemProducao, f.idTabelaPcp, f.recepcoes.join(QStringLiteral(", "))),
                   18, false);
}

}  // namespace elegibilidade
