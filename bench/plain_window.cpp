// The plainest Qt program that opens a window like Torvela's main window: the
// same size, with one push button and one text box. bench/startup times how
// long it takes from its start to its window on the screen, against Torvela.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Torvela plain window"));
    window.setFixedSize(592, 466); // Torvela's main window
    auto *button = new QPushButton(QStringLiteral("Meraj"), &window);
    button->setGeometry(504, 248, 73, 25);
    auto *text = new QLineEdit(&window);
    text->setGeometry(16, 392, 73, 26);
    window.show();
    return application.exec();
}
