/*
 * Finds what the user changed by comparing the text each watched field displays now with the text
 * kept earlier. Fields are registered first, GravaInformacoesAtuais then renews the kept texts,
 * and the other methods compare without altering them. The fields are held by pointer and must
 * outlive this object.
 */
#include "core/Alteracoes.h"

void Alteracoes::acompanha(Field* field, const QString& label)
{
    // Drops the shortcut mark and the colon: "&Valor:" is reported as "Valor".
    const QString caption = QString(field->caption()).remove('&').remove(':').trimmed();
    diHistoricoMensagem.push_back({field, label.isEmpty() ? caption : label, field->displayText()});
}

void Alteracoes::acompanhaCampos(const QWidget* parent)
{
    for (Field* field : fieldsOf(parent))
        if (field->saved && !field->column.isEmpty())
            acompanha(field);
}

void Alteracoes::GravaInformacoesAtuais()
{
    require(!diHistoricoMensagem.empty(),
            "Verifique se está sendo atribuido o dicionário de mensagens ao mostrar o formulário.");
    for (Entry& entry : diHistoricoMensagem)
        entry.before = entry.field->displayText();
}

QString Alteracoes::MontaDescricaoAlteracao(bool De, bool Para) const
{
    QString changes;
    // With De false, a change from 1,00 to 2,00 reads "Valor para: 2,00. ".
    for (const auto& [field, label, before] : diHistoricoMensagem)
        if (const QString now = field->displayText(); now != before)
            changes += label + (De ? " de: " + before : "") + (Para ? " para: " + now : "") + ". ";
    return changes.isEmpty() ? "Não foram detectadas informações alteradas." : "Alterações: " + changes;
}

bool Alteracoes::houveAlteracao() const
{
    return std::ranges::any_of(diHistoricoMensagem,
                               [](const Entry& entry) { return entry.field->displayText() != entry.before; });
}
