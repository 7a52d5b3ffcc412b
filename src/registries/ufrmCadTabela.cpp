/*
 * Runs a complete registry from the description of a table: grid, search, form, list query and
 * duplicate check all use the names in Tabela. A derived class passes that description and may
 * fill fixos in its constructor.
 */
#include "registries/ufrmCadTabela.h"

#include "registries/validacoes.h"

TfrmCadTabela::TfrmCadTabela(const QString& caption, const QString& nameCaption, Tabela tabela,
                             const std::vector<CheckBox*>& flags)
    : TfrmCad_SP(caption, tabela.key), tabela(tabela), edtNome(campoDeNome(nameCaption, tabela.name, tabela.nameLength))
{
    setTable(tabela.table);
    addSearch(contem(nameCaption, tabela.name));
    std::vector<GridColumn> columns{{tabela.name, nameCaption, 320}};
    std::vector<Item> fields{edtNome};
    for (CheckBox* flag : flags) {
        columns.push_back({flag->column, flag->caption(), 80, Format::yesNo});
        fields.emplace_back(flag);
    }
    dbg->setColumns(columns);
    setFields(Row(fields));
}

Sql TfrmCadTabela::MontaQry(bool PreencherCampos) const
{
    // Names wrapped in Sql() become part of the statement itself, so Tabela must hold identifiers
    // written in the code, not typed text.
    return lista(Sql("select * from ? where true", Sql(tabela.table)), PreencherCampos, tabela.key, tabela.name, 0);
}

void TfrmCadTabela::ValidaCampos()
{
    require(!edtNome->isBlank(), QString("Preencha o campo \"%1\".").arg(edtNome->caption()), edtNome);
    // Row 5 may keep its own name, as ChaveID is excluded; the same name on row 6 refuses the
    // save.
    require(!db.exists("select from ? where same_name(?, ?) and ? <> ?", Sql(tabela.table), Sql(tabela.name),
                       edtNome->value(), Sql(tabela.key), ChaveID),
            "Já existe um cadastro com este nome.", edtNome);
}

void TfrmCadTabela::tbtAlteraClick()
{
    // Refused here, before the base starts the alteration.
    require(!fixos.contains(exigeRegistro().integer(tabela.key)),
            "Este registro é usado pelo sistema e não pode ser alterado.", Refusal::information);
    TfrmCad_SP::tbtAlteraClick();
}
