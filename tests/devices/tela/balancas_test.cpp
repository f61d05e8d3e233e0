/*
 * Drives a station's list of scales, the combo box that picks one of them and the on/off switch
 * shown below it. The list is filled from a test database and gives out devices, one for each
 * connection, and items, which may share a device. The selector shows the items and turns the
 * chosen row into a device index and an item number. Both widgets are also checked to signal the
 * operator's input but not changes made by the program.
 */
#include "devices/balancas.h"
#include "devices/portaserial.h"
#include "devices/tela/chavebalanca.h"
#include "devices/tela/seletorbalanca.h"
#include "estacoesbalanca.h"
#include "testdb.h"
#include "ui.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLabel>
#include <QTcpSocket>
#include <QTest>
#include <QVBoxLayout>

namespace {

using testsupport::estacoes;
using testsupport::ModuleDatabase;

TEST(Balancas, SeletorPadraoPrimeiroEIndiceDaLista) {
    ModuleDatabase banco;
    estacoes(banco, 4001);
    ListaBalancas lista;
    TParametrizacaoPeriferico ultimo;
    lista.MontaListaBalancas(1, QStringLiteral("BAL1"), &ultimo);
    ASSERT_EQ(lista.quantidade(), 2);  // one device per connection
    auto* serial = qobject_cast<PortaSerial*>(lista.dispositivo(0));
    ASSERT_NE(serial, nullptr);
    EXPECT_EQ(serial->porta(), "COM7");
    EXPECT_NE(qobject_cast<QTcpSocket*>(lista.dispositivo(1)), nullptr);
    // With two devices the valid indexes are 0 and 1; one past the end gives null.
    EXPECT_EQ(lista.dispositivo(2), nullptr);
    EXPECT_EQ(ultimo.id_parametro_balanca_item, 30);

    QWidget tela;
    auto* seletor = new SeletorBalanca(&tela);
    auto* chave = new ChaveBalanca(&tela);
    auto* layout = new QVBoxLayout(&tela);
    layout->addWidget(seletor);
    layout->addWidget(chave);
    lista.abreItens(1, QStringLiteral("BAL1"));
    seletor->mostrar(lista.itens());
    ASSERT_EQ(seletor->quantidade(), 3);
    const QStringList esperado{"Plataforma", "Rede", "Plataforma pesada"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(seletor->cmbBalanca->itemText(i), esperado[i]);
    // Rows 0 and 2 (items 31 and 32) share device 0, the serial port, while row 1 (item 30) is
    // device 1, the socket. A row number therefore cannot be used as a device index.
    const int indices[] = {0, 1, 0};
    const int itens[] = {31, 30, 32};
    for (int i = 0; i < 3; ++i) {
        seletor->selecionar(i);
        EXPECT_EQ(seletor->indice(), indices[i]);
        EXPECT_EQ(seletor->itemBalanca(), itens[i]);
    }
    seletor->selecionar(0);
    // A child widget counts as visible only once its parent is shown. Without this, the checks for
    // modes 1 and 2 would pass whatever the selector did.
    tela.show();
    for (const int modo : {1, 2}) {
        seletor->AjustaSeletorBalanca(modo);
        EXPECT_FALSE(seletor->cmbBalanca->isVisible());
        EXPECT_FALSE(seletor->lblBalanca->isVisible());
    }
    seletor->AjustaSeletorBalanca(3);
    EXPECT_TRUE(seletor->cmbBalanca->isVisible());
    EXPECT_TRUE(seletor->cmbBalanca->isEnabled());
    chave->setLigada(true);
    testsupport::screenshot(&tela, QStringLiteral("devices_seletor_balanca"));

    // The operator's pick is reported; the program's is not.
    int escolhas = 0;
    QObject::connect(seletor, &SeletorBalanca::escolhida, [&] { ++escolhas; });
    seletor->selecionar(2);
    // Up moves from row 2 to row 1, item 30. The count ends at 1 because selecionar(2) emitted
    // nothing.
    QTest::keyClick(seletor->cmbBalanca, Qt::Key_Up);
    EXPECT_EQ(escolhas, 1);
    EXPECT_EQ(seletor->itemBalanca(), 30);

    lista.abreItens(1, QStringLiteral("UMA"));
    seletor->mostrar(lista.itens());
    seletor->AjustaSeletorBalanca(0);
    EXPECT_TRUE(seletor->cmbBalanca->isVisible());
    EXPECT_FALSE(seletor->cmbBalanca->isEnabled());
    chave->setLigada(false);
    testsupport::screenshot(&tela, QStringLiteral("devices_seletor_uma_balanca"));
}

TEST(Balancas, ChaveSoAvisaOCliqueDoOperador) {
    ChaveBalanca chave;
    chave.resize(chave.sizeHint());
    QStringList eventos;
    QObject::connect(&chave, &ChaveBalanca::ligou, [&] { eventos << "ligou"; });
    QObject::connect(&chave, &ChaveBalanca::desligou, [&] { eventos << "desligou"; });
    chave.setLigada(true);
    EXPECT_TRUE(chave.ligada());
    // The switch starts on, so the first click turns it off and the second on again. Had setLigada
    // signalled, an extra "ligou" would come first.
    QTest::mouseClick(&chave, Qt::LeftButton);
    QTest::mouseClick(&chave, Qt::LeftButton);
    EXPECT_EQ(eventos, (QStringList{"desligou", "ligou"}));
}

}  // namespace
