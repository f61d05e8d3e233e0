// Stands before Qt's own header of the same name in the libraries below the screens. Every widget header of Qt
// (<QWidget>, <QtWidgets/QWidget>, <QtWidgets>, ...) reaches this file first, so a rule file that asks for a
// widget stops here instead of compiling.
#error "widget header in a rule library: widgets belong to a screen library (a tela/ folder)"
