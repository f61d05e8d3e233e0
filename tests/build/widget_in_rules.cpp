// A rule file that reaches for a widget: it must not compile in the libraries below the screens.
#include <QWidget>

QWidget* janelaNasRegras(QWidget* dono) {
    return dono;
}
