#pragma once

#include "core/forms/ufrmSimples.h"

/// The notes that staff have left on a contract for whoever serves it next.
class TfrmMensagensNOVO : public TfrmSimples {
public:
    /// Refuses when the database lacks the event type of a note.
    explicit TfrmMensagensNOVO(int idContrato);

    bool temMensagens() const { return !qryDados.isEmpty(); }

private:
    void MontaMensagens();
    void btnNovaMensagemClick();
    void desativa(const QList<int>& eventos, const QString& pergunta);

    const int idContrato, idtipoEvento;
    Rows qryDados;
    QLabel* lblTitulo = heading();
    QScrollArea* pilha = scrolling(new QWidget);
};
