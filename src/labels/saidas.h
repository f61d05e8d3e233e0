/*
 * Declares the four builders CriaSaida chooses from and the two error texts they share, so that
 * the CUPS output words its failures exactly as the descriptor outputs do.
 */
#pragma once

#include "labels/portaimpressao.h"

// The outputs behind CriaSaida, one per kind of port.

namespace labels {

std::unique_ptr<SaidaImpressao> saidaRede(const DestinoPorta& destino, const OpcoesEnvio& opcoes);
std::unique_ptr<SaidaImpressao> saidaDispositivo(const DestinoPorta& destino, const OpcoesEnvio& opcoes);
std::unique_ptr<SaidaImpressao> saidaArquivo(const DestinoPorta& destino, const OpcoesEnvio& opcoes);
std::unique_ptr<SaidaImpressao> saidaSpooler(const DestinoPorta& destino, const OpcoesEnvio& opcoes);

QString textoFalhaAbertura(const QString& porta, const QString& causa);
QString textoFalhaEscrita(const QString& porta, const QString& causa);

}  // namespace labels
