/*
 * Finds service orders or sales by number, document or name and lets the user pick one. A search
 * reads the scope from rgExequor, builds the condition from the chosen mode, runs the matching
 * query and refills the grid with the columns of that scope. condicao, colunas, Localiza and
 * BtnOKClick are virtual, so a derived form can change what is searched, what is shown and what
 * choosing a row does.
 */
#include "service_orders/finders/ufrmLocalizaOS.h"

TfrmLocalizaOS::TfrmLocalizaOS(Alcance alcance, const QString& caption) : TfrmSimples(caption)
{
    // Shared by the OK button and by activating a row; without a current row it does nothing,
    // which keeps the promise made for BtnOKClick.
    const Handler ok = [this] {
        if (qry())
            BtnOKClick();
    };
    QPushButton* BtnLocaliza = named("BtnLocaliza", button("Localiza", "edit-find", [this] { BtnLocalizaClick(); }));
    setContents(Column{Row{rgExequor, besideScope, sized(24, cmbLocalizaPor), share(1, EdtTextoLocaliza), BtnLocaliza},
                       dbg, okCancel(ok)});

    rgExequor->setIndex(0);
    // With SomenteOS the scope stays locked on its first choice, orders, so the user cannot bring
    // up a row without idOS.
    rgExequor->setEnabled(alcance == OSOuVenda);
    cmbLocalizaPor->onChosen([this] { cmbLocalizaPorChange(); })->selectKey(Codigo);
    onKey(EdtTextoLocaliza, Qt::Key_Return, [this] { BtnLocalizaClick(); });
    // Inside a constructor the virtual call reaches this class's colunas, not an override; a
    // derived form's columns come in with the first search.
    dbg->onActivated(ok)->setColumns(colunas(false));
}

void TfrmLocalizaOS::FormShow()
{
    EdtTextoLocaliza->setFocus();
}

void TfrmLocalizaOS::cmbLocalizaPorChange()
{
    EdtTextoLocaliza->setMascara(modo() == CPF    ? TextoDePesquisa::CPF
                                 : modo() == CNPJ ? TextoDePesquisa::CNPJ
                                                  : TextoDePesquisa::Nenhuma);
}

/// A sale has neither a contract number nor a deceased: there both names are the buyer's.
Sql TfrmLocalizaOS::condicao(bool vendas) const
{
    const QString typed = EdtTextoLocaliza->pesquisado();
    switch (modo()) {
    // The sales query has no contract table, so the condition is plain false: the search finds
    // nothing and ends in the usual message instead of an SQL error.
    case Contrato: return vendas ? Sql("false") : Sql("C.cdContrato = ?", parseInteger(typed));
    case Codigo: return Sql(vendas ? "V.cdVenda = ?" : "OS.cdOS = ?", parseInteger(typed));
    case CPF: return Sql("P1.cdCPF = ?", typed);
    case CNPJ: return Sql("P1.cdCNPJ = ?", typed);
    default:
        return Sql(modo() == Falecido && !vendas ? "P2.nmPessoa ilike ?" : "P1.nmPessoa ilike ?", containing(typed));
    }
}

Rows TfrmLocalizaOS::Localiza(bool vendas) const
{
    // Relies on the order of Modo: Solicitante and Falecido come last, and these are the searches
    // by part of a name. A mode added after them would show the notice too.
    const auto loading = modo() >= Solicitante ? Geral.MSG_Carregando("Localizando...") : nullptr;
    if (vendas)
        return db.query(R"(
            select V.idVenda, V.cdVenda, V.dtVenda, OS.cdOS, P1.nmPessoa as nmSolicitante, P1.cdCPF, P1.cdCNPJ
            from funVenda V
            join vwPessoa P1 on P1.idPessoa = V.idPessoa
            left join funOS OS on OS.idOS = V.idOS
            where ?
            order by V.idVenda)",
                        condicao(vendas));
    // The left join keeps private orders, which have no contract; an order without a deceased or
    // an applicant is dropped by the inner joins.
    return db.query(R"(
        select OS.idOS, OS.cdOS, OS.dtOS, C.cdContrato, P1.nmPessoa as nmSolicitante, P2.nmPessoa as nmFalecido,
               P1.cdCPF, P1.cdCNPJ
        from funOS OS
        join vwPessoa P1 on P1.idPessoa = OS.idPessoaSolicitante
        join vwPessoa P2 on P2.idPessoa = OS.idPessoaFalecida
        left join cntContrato C on C.idContrato = OS.idContrato
        where ?
        order by OS.idOS)",
                    condicao(vendas));
}

std::vector<GridColumn> TfrmLocalizaOS::colunas(bool vendas) const
{
    const GridColumn solicitante{"nmSolicitante", "Nome do Solicitante", 200},
        cpf{"cdCPF", modo() == CPF ? "CPF do Solicitante" : "cdCPF", 90},
        cnpj{"cdCNPJ", modo() == CNPJ ? "CNPJ do Solicitante" : "cdCNPJ", 110};
    if (vendas)
        return {{"cdVenda", "Nº da Venda", 60},
                {"dtVenda", "Data da Venda", 110, Format::dateTime},
                {"cdOs", "OS", 50},
                solicitante,
                cpf,
                cnpj};
    return {{"cdOS", "Nº da OS", 60},
            {"dtOS", "Data da OS", 110, Format::dateTime},
            {"cdContrato", "Contrato", 50},
            solicitante,
            {"nmFalecido", "Nome do Falecido", 200},
            cpf,
            cnpj};
}

void TfrmLocalizaOS::BtnLocalizaClick()
{
    const bool vendas = rgExequor->index() == 1;
    // The query runs before the grid is touched, so if it throws, the earlier result stays on
    // screen.
    const Rows found = Localiza(vendas);
    // Emptied before the columns change, so that old rows are not shown under the headings of the
    // other scope.
    dbg->setRows({});
    dbg->setColumns(colunas(vendas))->setRows(found);
    require(!found.isEmpty(), vendas ? "Não foi localizada nenhuma Venda." : "Não foi localizada nenhuma OS.",
            EdtTextoLocaliza, Refusal::information);
    dbg->selectFirst();
    dbg->setFocus();
}
