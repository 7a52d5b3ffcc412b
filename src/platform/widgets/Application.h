#pragma once

/// Qt in Portuguese and in the house style, with the error box as the last resort for any exception.
class Application : public QApplication {
public:
    Application(int& argc, char** argv, const QString& title, const QColor& accent);

    bool notify(QObject* receiver, QEvent* event) override;
};
