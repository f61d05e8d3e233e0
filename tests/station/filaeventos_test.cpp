/*
 * Checks a queue that keeps events from running in the middle of other work. entra and sai bracket
 * the work and may nest; executa runs an event at once when nothing is in progress and otherwise
 * holds it until the outermost work ends. Each test logs effects to a list, so one comparison
 * covers both what ran and in what order. Error handlers capture locals by reference and are
 * therefore cleared before the test returns.
 */
#include "station/filaeventos.h"
#include "common/guard.h"
#include "db/error.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace {

using Tipo = FilaEventos::Tipo;

TEST(FilaEventos, WhileBusyEventsWaitAndRunInOrderKeepingOnlyTheNewestScaleReading) {
    FilaEventos fila;
    QStringList feitos;
    // nome is copied into the event because a held event runs after this call's argument is gone.
    const auto evento = [&](const QString& nome) { return [&feitos, nome] { feitos << nome; }; };
    fila.executa(Tipo::Comum, evento(QStringLiteral("antes")));
    EXPECT_EQ(feitos, QStringList{"antes"});

    fila.entra();
    fila.executa(Tipo::LeituraBalanca, evento(QStringLiteral("10.0")));
    fila.executa(Tipo::Comum, evento(QStringLiteral("codigo 1")));
    fila.entra();  // nested work inside the first
    fila.executa(Tipo::LeituraBalanca, evento(QStringLiteral("10.5")));
    fila.executa(Tipo::Comum, evento(QStringLiteral("codigo 2")));
    fila.sai();
    EXPECT_EQ(feitos.size(), 1);  // the outer work has not ended yet
    // This reading replaces 10.5, which had replaced 10.0, and it runs after codigo 2, so three
    // events are held: two codes and one reading.
    fila.executa(Tipo::LeituraBalanca, evento(QStringLiteral("11.0")));
    EXPECT_EQ(fila.retidos(), 3u);
    fila.sai();
    EXPECT_EQ(feitos, (QStringList{"antes", "codigo 1", "codigo 2", "11.0"}));
    EXPECT_FALSE(fila.retem());
}

TEST(FilaEventos, AHeldEventThatIsBusyAgainHoldsWhatArrivesAndAFailureDoesNotStopTheRest) {
    FilaEventos fila;
    QStringList feitos;
    QStringList erros;
    vemra::setErrorHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const vemra::Error& erro) {
            erros << erro.message();
        }
    });
    fila.entra();
    fila.executa(Tipo::Comum, [&] {
        // A confirmation run after the work: busy itself, while a code arrives.
        fila.entra();
        // Arrives while tecla is already waiting, so it runs after tecla even though the event
        // that queued it started first.
        fila.executa(Tipo::Comum, [&] { feitos << QStringLiteral("codigo durante"); });
        feitos << QStringLiteral("confirmacao");
        fila.sai();
        throw vemra::Error(QStringLiteral("falhou"));
    });
    fila.executa(Tipo::Comum, [&] { feitos << QStringLiteral("tecla"); });
    fila.sai();
    vemra::setErrorHandler({});
    EXPECT_EQ(feitos, (QStringList{"confirmacao", "tecla", "codigo durante"}));
    EXPECT_EQ(erros, QStringList{"falhou"});
}

TEST(FilaEventos, HeldEventsWaitForTheOutermostEventToReturnAndForItsErrorToBeShown) {
    FilaEventos fila;
    QStringList feitos;
    vemra::setErrorHandler([&](std::exception_ptr) { feitos << QStringLiteral("erro mostrado"); });
    fila.executa(Tipo::Comum, [&] {
        fila.entra();  // a transaction of the event
        fila.executa(Tipo::Comum, [&] { feitos << QStringLiteral("tecla"); });
        fila.sai();
        // The transaction is over, the event is not: what came meanwhile still waits, and so does what comes now.
        feitos << QStringLiteral("depois da transacao");
        fila.executa(Tipo::LeituraBalanca, [&] { feitos << QStringLiteral("leitura"); });
        // The event started by executa still counts as busy after its own sai, so both tecla and
        // leitura are held.
        EXPECT_EQ(fila.retidos(), 2u);
        throw vemra::Error(QStringLiteral("falhou"));
    });
    vemra::setErrorHandler({});
    EXPECT_EQ(feitos, (QStringList{"depois da transacao", "erro mostrado", "tecla", "leitura"}));
    EXPECT_FALSE(fila.retem());
}

}  // namespace
