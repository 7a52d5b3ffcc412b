/*
 * Opens a bare maximised QMainWindow and runs until ended.
 */
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.showMaximized();
    return application.exec();
}
