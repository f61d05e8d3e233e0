/*
 * Checks a numeric edit box from the keyboard to the number it holds. A table of keystrokes covers
 * which keys are taken, changed or refused with a beep; other tests cover the clipboard, the
 * conversion between text and value, the painted text and the range check on leaving. The box has
 * three faces that the tests keep apart: text() as edited, Value() as a number and textoPintado()
 * as drawn. Focus decides much of this, so the fixture shows a real window and waits until it is
 * active.
 */
#include "forms/numedit.h"
#include "forms/som.h"
#include "ui.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window with the box and one more control to leave it for.
class NumEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        vemra::setBipe([this] { ++bipes; });
        // The layout and both controls are children of janela, which deletes them; the raw
        // pointers below own nothing.
        auto* layout = new QVBoxLayout(&janela);
        caixa = new TNumEdit(&janela);
        outro = new QLineEdit(&janela);
        layout->addWidget(caixa);
        layout->addWidget(outro);
        janela.show();
        // Without an active window, setFocus() would not give the box real focus and the focus
        // checks would mean nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        caixa->setFocus();
    }
    void TearDown() override { vemra::setBipe({}); }

    QWidget janela;
    TNumEdit* caixa = nullptr;
    QLineEdit* outro = nullptr;
    int bipes = 0;
};

// Keys typed into a box: '\b' is Backspace. A cursor of -1 means the whole text selected.
struct CasoTecla {
    const char* nome;
    int decimais;
    const char* inicial;
    int cursor;
    const char* teclas;
    const char* texto;
    double valor;
    // Beeps expected for the whole key sequence, one for each refused key.
    int bipes;
};

// Some rows take two steps. "12.34" with the caret at 1: the dot moves it to 3, the 5 makes
// "12.534", and the surplus digit falls off, leaving "12.53". "12345" with a dot at 1 becomes
// "1.2345" and is cut to "1.23". In "12.50" the minus pushes the caret from 2 to 3, so the 7 still
// lands after the 2.
const CasoTecla kCasos[] = {
    {"digits replace the selected text", 2, "0.00", -1, "12.5", "12.5", 12.5, 0},
    {"a comma is the decimal separator", 2, "", 0, "3,25", "3.25", 3.25, 0},
    {"a letter is refused with a beep", 2, "", 0, "1a2", "12", 12, 1},
    {"space and plus are refused", 2, "7", 1, " +", "7", 7, 2},
    {"no separator without decimals", 0, "", 0, "5.0", "50", 50, 1},
    {"a full fraction refuses a digit at the end", 2, "1.25", 4, "7", "1.25", 1.25, 1},
    {"a full fraction drops its last digit for one typed inside", 2, "1.25", 2, "9", "1.92", 1.92, 0},
    {"a second separator only moves the caret behind the first", 2, "12.34", 1, ".5", "12.53", 12.53, 0},
    {"the separator cuts what would pass the decimals", 2, "12345", 1, ".", "1.23", 1.23, 0},
    {"minus inside the number makes it negative", 2, "12.50", 2, "-", "-12.50", -12.5, 0},
    {"the caret keeps its place among the digits", 2, "12.50", 2, "-7", "-127.50", -127.5, 0},
    {"minus twice gives the number back", 2, "12.50", 2, "--", "12.50", 12.5, 0},
    {"zero has no sign", 2, "0.00", 0, "-", "0.00", 0, 0},
    {"minus replaces a fully selected text", 2, "12.50", -1, "-3", "-3", -3, 0},
    {"nothing goes in before the sign", 2, "-5", 0, "7.", "-5", -5, 0},
    {"backspace always works", 2, "1.25", 4, "\b", "1.2", 1.2, 0},
    {"backspace on a full fraction then a digit", 2, "1.25", 4, "\b8", "1.28", 1.28, 0},
};

TEST_F(NumEditTest, KeysTypedGiveTheExpectedTextAndValue) {
    for (const CasoTecla& caso : kCasos) {
        SCOPED_TRACE(caso.nome);
        bipes = 0;
        // Decimals go first because changing them rewrites the text; the starting text and then
        // the caret must be set after that.
        caixa->setDecimals(caso.decimais);
        caixa->setText(QString::fromUtf8(caso.inicial));
        if (caso.cursor < 0)
            caixa->selectAll();
        else
            caixa->setCursorPosition(caso.cursor);
        for (const char* c = caso.teclas; *c; ++c) {
            if (*c == '\b')
                QTest::keyClick(caixa, Qt::Key_Backspace);
            else
                QTest::keyClick(caixa, *c);
        }
        EXPECT_EQ(caixa->text(), QString::fromUtf8(caso.texto));
        EXPECT_DOUBLE_EQ(caixa->Value(), caso.valor);
        EXPECT_EQ(bipes, caso.bipes);
    }
}

TEST_F(NumEditTest, ControlLettersOtherThanCopyCutAndPasteAreRefused) {
    caixa->setText(QStringLiteral("12.50"));
    caixa->selectAll();
    QTest::keyClick(caixa, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(caixa->text(), "");
    // The cut both empties the box and fills the clipboard, which the paste below relies on.
    EXPECT_EQ(QApplication::clipboard()->text(), "12.50");
    QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(caixa->text(), "12.50");
    EXPECT_EQ(bipes, 0);
    QTest::keyClick(caixa, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(caixa, Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+A and Ctrl+Z beep once each and leave the text alone.
    EXPECT_EQ(bipes, 2);
    EXPECT_EQ(caixa->text(), "12.50");
}

TEST(NumEditValue, TextAndValueAgree) {
    EXPECT_DOUBLE_EQ(TNumEdit::valorDoTexto(QString()), 0);
    // A lone minus, as left halfway through typing, counts as zero, like an empty text.
    EXPECT_DOUBLE_EQ(TNumEdit::valorDoTexto(QStringLiteral("-")), 0);
    EXPECT_DOUBLE_EQ(TNumEdit::valorDoTexto(QStringLiteral(".5")), 0.5);
    EXPECT_DOUBLE_EQ(TNumEdit::valorDoTexto(QStringLiteral("1,234.5")), 1234.5);  // pasted with separators
    // Only the first dot separates; the second is dropped and its digits are kept, so "-1.2.3"
    // reads as -1.23.
    EXPECT_DOUBLE_EQ(TNumEdit::valorDoTexto(QStringLiteral("-1.2.3")), -1.23);
    // Negative zero must not show a sign.
    EXPECT_EQ(TNumEdit::textoDoValor(-0.0, 2), "0.00");
    EXPECT_EQ(TNumEdit::textoDoValor(12.345, 2), "12.35");
    TNumEdit caixa;
    EXPECT_EQ(caixa.text(), "0.00");
    caixa.setValue(2.5);
    // The text already in the box is rewritten with the new number of decimals, not just later
    // ones.
    caixa.setDecimals(3);
    EXPECT_EQ(caixa.text(), "2.500");
    caixa.setDecimals(1);
    caixa.setValue(12.25);
    // 12.25 is exact in binary, so this is a true tie: it goes away from zero to 12.3, where
    // rounding to even would give 12.2.
    EXPECT_EQ(caixa.text(), "12.3");
}

TEST_F(NumEditTest, PaintsWithSeparatorsUnfocusedAndShowsFixedNotationSelectedWhenEntered) {
    // The painted text has thousands separators only while the box is not focused, so the focus is
    // moved away first.
    outro->setFocus();
    caixa->setValue(12.5);
    EXPECT_EQ(caixa->textoPintado(), "12.50");
    caixa->setValue(1234567.5);
    EXPECT_EQ(caixa->textoPintado(), "1,234,567.50");
    testsupport::screenshot(&janela, QStringLiteral("numedit_unfocused"));
    caixa->setShowSeparator(false);
    EXPECT_EQ(caixa->textoPintado(), "1234567.50");
    caixa->setShowSeparator(true);

    caixa->setText(QStringLiteral("1234567.5"));  // as typed before
    // Shift+Tab from the other control enters the box the way a user would. Entering fills the
    // text up to two decimals and selects it all.
    QTest::keyClick(outro, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(caixa->hasFocus());
    EXPECT_EQ(caixa->text(), "1234567.50");
    EXPECT_EQ(caixa->selectedText(), caixa->text());
    testsupport::screenshot(&janela, QStringLiteral("numedit_focused"));

    // Placing the caret drops the selection; otherwise the minus would replace the whole text
    // instead of changing its sign.
    caixa->setCursorPosition(3);
    QTest::keyClick(caixa, '-');
    EXPECT_DOUBLE_EQ(caixa->Value(), -1234567.5);
}

TEST_F(NumEditTest, LeavingOutOfRangeCallsTheHandlerOrBeepsAndKeepsTheFocus) {
    const struct {
        // A range of 0 to 0 means no limit, so even 1e9 passes. A zero at one end only, as in -5
        // to 0, is still a range.
        double minimo, maximo, valor;
        bool foraDaFaixa;
    } casos[] = {
        {0, 0, 1e9, false},  // no range at all
        {1, 10, 10, false}, {1, 10, 1, false}, {1, 10, 10.01, true}, {1, 10, 0.5, true}, {-5, 0, -6, true},
    };
    // Run with and without a handler, since the beep is what happens when there is none.
    for (const bool comHandler : {true, false}) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(testing::Message() << caso.minimo << ".." << caso.maximo << " " << caso.valor);
            int chamadas = 0;
            bipes = 0;
            caixa->OnOutOfRange = comHandler ? std::function<void()>([&] { ++chamadas; }) : nullptr;
            caixa->setMinValue(caso.minimo);
            caixa->setMaxValue(caso.maximo);
            // An accepted value lets the focus go to the other control, so each case has to bring
            // it back.
            caixa->setFocus();
            caixa->setValue(caso.valor);
            QTest::keyClick(caixa, Qt::Key_Tab);
            // Lets the event loop finish what leaving the box set off before the focus is checked.
            QTest::qWait(20);
            // Handler and beep exclude each other: the sum must be 1 when out of range, and the
            // next check tells which of them it was.
            EXPECT_EQ(chamadas + bipes, caso.foraDaFaixa ? 1 : 0);
            EXPECT_EQ(chamadas, comHandler && caso.foraDaFaixa ? 1 : 0);
            EXPECT_EQ(caixa->hasFocus(), caso.foraDaFaixa);
            if (caso.foraDaFaixa) {
                // The refused number is left selected, so typing replaces it.
                EXPECT_EQ(caixa->selectedText(), caixa->text());
            }
        }
    }
}

}  // namespace
