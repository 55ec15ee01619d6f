/*
 * Shows an empty dialog, the least window that startup is compared with.
 */
#include <QApplication>
#include <QDialog>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QDialog dialog;
    dialog.show();
    return QApplication::exec();
}
