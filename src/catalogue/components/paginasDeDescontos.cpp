// In the history, an inclusion tells the figure as it was typed and a deletion as it was listed.

#include "catalogue/components/paginas.h"
#include "catalogue/components/ufrmEscolherParceiroDesconto.h"
#include "catalogue/components/ufrmEscolherServicoDesconto.h"

namespace {

/// For the members of a plan ("Associado") or, in a package, on a wake room ("Particular").
class DescontosPorServico : public VinculosDoComponente {
public:
    // The key named here must be a column of `consulta`, since removal reads it from the listed
    // row.
    explicit DescontosPorServico(const TfrmCad_SP& cadastro) : VinculosDoComponente(cadastro, "idDescontoComponente")
    {
        lista->setColumns({{"nome", "Serviço", 400}, {"pcrDesconto", "Desconto(%)", 100}, {"Tipo", "Tipo", 100}});
        vinculos = {.tabela = "funDescontoComponente", .dono = "idComponente"};
        // No `pergunta` is set, so the removal goes ahead without asking first.
        remocao = {.procedure = "SPDfunDescontoComponente",
                   .seNenhum = "Selecione um dos Desconto antes de excluir.",
                   .iconeSeNenhum = Refusal::information};
        monta("Descontos Por Serviço");
    }

    /// A component whose discount is free has no use for these figures.
    void refresh() override
    {
        // The base class fills the list first; the controls are then switched according to the
        // component's flag.
        PaginaDeVinculos::refresh();
        // Read from the table and not from the form's record, so it reflects what is stored at
        // this moment.
        const bool liberado =
            db.value("select flDescontoLiberado from funComponente where idComponente = ?", dono()).flag();
        // The type of the list is spelled out because the buttons and the grid have different
        // pointer types, from which none could be deduced.
        for (QWidget* controle : std::initializer_list<QWidget*>{btnAdicionar, btnRemover, lista})
            controle->setEnabled(!liberado);
    }

private:
    Sql consulta() const override
    {
        // A row points either to a plan's service or to a wake room. `idServico` decides the type:
        // with it the row is "Associado", without it "Particular", and `coalesce` takes the name
        // from whichever side was found.
        const Sql query(R"(select D.idDescontoComponente, trim(coalesce(P.dsServico, S.nmComponente)) as nome,
                                  D.pcrDesconto,
                                  case when D.idServico is null then 'Particular' else 'Associado' end as Tipo
                           from funDescontoComponente D
                           left join cntServico P on P.idServico = D.idServico
                           left join vwComponente S on S.idComponente = D.idComponenteSala
                           where D.idComponente = ?
                           order by nome nulls first, D.idDescontoComponente)",
                        dono());
        return Geral.SalvaTextoSQL(query, "Componente_DescontoComponente.SQL");
    }

    void adiciona() override
    {
        // The component's `flDescontoValor` goes to the dialog, which asks for the figure.
        TfrmEscolherServicoDesconto escolha(dono(), cadastro.QRY().flag("flDescontoValor"));
        if (!escolha.ShowModal())
            return;
        // `coluna` says in which column existing links are looked up. It has to agree with the
        // parameter filled below: if rooms were compared with `idServico`, a repeated room would
        // not be noticed.
        const Novos novos{.escolhidos = escolha.escolhidos(),
                          .chave = "chave",
                          .nome = "nome",
                          .coluna = escolha.deSalas() ? "idComponenteSala" : "idServico"};
        // Runs once for each row not linked yet. Example: three rows chosen, one of them already
        // linked, gives two inserts and two history lines, and the third is named to the user.
        adicionaCada(novos, [&](const Record& alvo) {
            // The single figure typed in the dialog applies to each of the chosen rows.
            db.call("SPIfunDescontoComponente2",
                    {{"@idComponente", dono()},
                     {escolha.deSalas() ? "@idComponenteSala" : "@idServico", alvo["chave"]},
                     {"@pcrDesconto", escolha.edtDesconto->Valor()}});
            // Written in the same transaction as the insert, so a failed add leaves no trace in
            // the history. Example: "INCLUSÃO DESCONTO: Plano Ouro | Associado | 10".
            registra("INCLUSÃO DESCONTO", {alvo.text("nome").trimmed(), escolha.tipo(), escolha.edtDesconto->text()});
        });
    }

    void registraExclusao(const Record& vinculo) const override
    {
        registra("EXCLUSÃO DESCONTO", {vinculo.text("nome"), vinculo.text("Tipo"), vinculo.text("pcrDesconto")});
    }
};

// The components offered as a second choice beside this one, each with an optional discount.
class SegundosComponentes : public VinculosDoComponente {
public:
    explicit SegundosComponentes(const TfrmCad_SP& cadastro)
        : VinculosDoComponente(cadastro, "idChaveSegundoComponente")
    {
        lista->setColumns({{"nmComponente", "Componente", 400}, {"prDesconto", "Desconto (%)", 100}});
        vinculos = {.tabela = "funSegundoComponente", .dono = "idComponente"};
        // Neither a question nor a success message is set, so a removal shows only in the list.
        remocao = {.procedure = "SPDfunSegundoComponente",
                   .seNenhum = "Selecione um dos Componentes antes de excluir.",
                   .iconeSeNenhum = Refusal::information};
        monta("Segunda Opção de Componentes");
    }

    // The page depends on the flag in the form's current record: a component not marked as having
    // a second one has no use for it.
    bool applies() const override { return cadastro.QRY().flag("flPossuiSegundoComponente"); }

private:
    Sql consulta() const override
    {
        // The link has two component columns: `idComponente` is the owner and filters the rows,
        // `idSegundoComponente` gives the name shown.
        const Sql query(R"(select S.idChaveSegundoComponente, trim(C.nmComponente) as nmComponente, S.prDesconto
                           from funSegundoComponente S
                           join vwComponente C on C.idComponente = S.idSegundoComponente
                           where S.idComponente = ?
                           order by C.nmComponente nulls first, S.idChaveSegundoComponente)",
                        dono());
        return Geral.SalvaTextoSQL(query, "Componente_MontaSegundoComponente.SQL");
    }

    void adiciona() override
    {
        // Uses the same dialog as the service discounts, but with a fixed `false` where that page
        // passes `flDescontoValor`.
        TfrmEscolherServicoDesconto escolha(dono(), false);
        // Has to come before `ShowModal`, since it changes what the dialog offers.
        escolha.ofereceCerimoniais();
        if (!escolha.ShowModal())
            return;
        // Read once, before the writes, so that the inserts all carry the same figure.
        const Decimal desconto = escolha.edtDesconto->Valor();
        const Novos novos{
            .escolhidos = escolha.escolhidos(), .chave = "chave", .nome = "nome", .coluna = "idSegundoComponente"};
        adicionaCada(novos, [&](const Record& segundo) {
            // A discount of zero is stored as null, meaning none: 10 goes in as 10, 0 as null. The
            // history line below still takes the text of the box.
            db.call("SPIfunSegundoComponente2", {{"@idComponente", dono()},
                                                 {"@idSegundoComponente", segundo["chave"]},
                                                 {"@prDesconto", desconto > 0 ? Value(desconto) : Null}});
            registra("INCLUSÃO 2º COMPONENTE", {segundo.text("nome").trimmed(), escolha.edtDesconto->text()});
        });
    }

    // Tells the stored discount as the list showed it, not a figure read again after the deletion.
    void registraExclusao(const Record& vinculo) const override
    {
        registra("EXCLUSÃO 2º COMPONENTE", {vinculo.text("nmComponente"), vinculo.text("prDesconto")});
    }
};

// Discounts that hang on a partner company. They are stored as percentages, and their inclusion is
// recorded as such.
class DescontosPorParceiro : public VinculosDoComponente {
public:
    explicit DescontosPorParceiro(const TfrmCad_SP& cadastro) : VinculosDoComponente(cadastro, "idDescontoParceiro")
    {
        lista->setColumns({{"nmParceira", "Parceiro", 400}, {"prDesconto", "Desconto (%)", 100}});
        vinculos = {.tabela = "funComponenteDescontoParceiro", .dono = "idComponente"};
        // Having no row chosen is shown with the default error icon, while a failed removal uses
        // the information icon.
        remocao = {.procedure = "SPDfunComponenteDescontoParceiro",
                   .seNenhum = "Selecione um dos Parceiros antes de excluir.",
                   .seFalhar = "Erro Ao Remover",
                   .iconeSeFalhar = Refusal::information};
        monta("Desconto Por Parceiro");
    }

private:
    Sql consulta() const override
    {
        // The first placeholder is not a value but the SQL expression for the partner's name,
        // supplied by the dialog's class, so the list and the dialog name a partner alike. The
        // order follows the plain company name, whatever that expression yields.
        return Sql(R"(select D.idDescontoParceiro, ? as nmParceira, D.prDesconto
                      from funComponenteDescontoParceiro D
                      join funEmpresaParceira EP on EP.idParceira = D.idEmpresaParceiro
                      where D.idComponente = ?
                      order by EP.nmEmpresaParceira, D.idDescontoParceiro)",
                   TfrmEscolherParceiroDesconto::nomeDoParceiro(), dono());
    }

    void adiciona() override
    {
        TfrmEscolherParceiroDesconto escolha(dono());
        if (!escolha.ShowModal())
            return;
        // The same key has two names: `idParceira` in the chosen rows and `idEmpresaParceiro` in
        // the links. Mixing them up would break the check for links that already exist.
        const Novos novos{.escolhidos = escolha.escolhidos(),
                          .chave = "idParceira",
                          .nome = "nmParceira",
                          .coluna = "idEmpresaParceiro"};
        adicionaCada(novos, [&](const Record& parceiro) {
            // `flValor` is always false here, which matches the word "Porcentagem" in the history;
            // a change to one needs the other.
            db.call("SPIfunComponenteDescontoParceiro", {{"@idComponente", dono()},
                                                         {"@idEmpresaParceiro", parceiro["idParceira"]},
                                                         {"@prDesconto", escolha.edtDesconto->Valor()},
                                                         {"@flValor", false}});
            registra("INCLUSÃO DESCONTO PARCEIRO",
                     {parceiro.text("nmParceira"), "Porcentagem", escolha.edtDesconto->text()});
        });
    }

    // Leaves out the word "Porcentagem" that the inclusion records, so the two kinds of line
    // differ in their number of parts.
    void registraExclusao(const Record& vinculo) const override
    {
        registra("EXCLUSÃO DESCONTO PARCEIRO", {vinculo.text("nmParceira"), vinculo.text("prDesconto")});
    }
};

} // namespace

// The page classes are private to this source file; the form that shows them sees only
// `DetailPage`.
DetailPage* PaginasDoComponente::descontos(const TfrmCad_SP& cadastro)
{
    return new DescontosPorServico(cadastro);
}

DetailPage* PaginasDoComponente::segundosComponentes(const TfrmCad_SP& cadastro)
{
    return new SegundosComponentes(cadastro);
}

DetailPage* PaginasDoComponente::descontosDeParceiros(const TfrmCad_SP& cadastro)
{
    return new DescontosPorParceiro(cadastro);
}
