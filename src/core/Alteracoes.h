#pragma once

#include "platform/widgets/Field.h"

/// Describes, for a history line, what the user has changed in a form. Each form keeps its own.
class Alteracoes {
public:
    /// Watches a field under this label, or under its caption.
    void acompanha(Field* field, const QString& label = {});
    /// Watches every saved field inside the widget, under its caption.
    void acompanhaCampos(const QWidget* parent);

    /// Takes the snapshot.
    void GravaInformacoesAtuais();
    /// "Alterações: Valor de: 1,00 para: 2,00. "
    QString MontaDescricaoAlteracao(bool De = true, bool Para = true) const;
    bool houveAlteracao() const;

private:
    struct Entry {
        Field* field;
        QString label;
        QString before;
    };

    std::vector<Entry> diHistoricoMensagem;
};
