#pragma once

#include "core/forms/ufrmSimples.h"

/// All that happened to some invoices: the writes that the audit copy kept, and the payments that came from outside.
class TfrmHistoricoFaturaAdm : public TfrmSimples {
public:
    /// `codigo` says whose they are: "OS: 1234".
    TfrmHistoricoFaturaAdm(QList<int> idFaturas, const QString& codigo);

    /// Shows it modally, a little off the corner of the opener.
    void ShowModalSobre(const QWidget& opener);

private:
    void FormShow() override;
    void ordenaPor(int coluna);

    QList<int> idFaturas;
    Grid* LSV = grid()->lines(16);
};
