#pragma once

/// The window that says why the program is not answering. See TGeral::MSG_Carregando.
class TfrmCarregando : public QFrame {
public:
    TfrmCarregando();

    /// Shows the window with this text, and paints it at once.
    void SetMensagem(QString text);

private:
    QLabel* lblMensagem;
};
