/*
 * Reports what attendants earned on ceremonials, with counts of orders and sales by branch and by
 * component. One selection, linhas, yields a row for each commissioned line and paid invoice, and
 * MontaRelatorio wraps it in three different groupings. All three therefore rest on the same
 * filters and the same notion of a line that counts. Since a line repeats for each invoice, sums
 * may add its rows but counts have to be distinct.
 */
#include "ceremonial/reports/ufrmUsoCerimonial.h"

namespace {

/// A payment that is neither of these, made after 1 April 2017 and more days late than parameter 741 allows,
/// earns the attendant nothing on an order.
constexpr int formasSemAtraso[] = {18, 22};

} // namespace

TfrmUsoCerimonial::TfrmUsoCerimonial() : TfrmRelatorio("Uso do Cerimonial")
{
    periodo->messages("Data inválida, verifique.", "Data inválida, verifique.", Refusal::information);
    // Both branch lists are tied to the company, coordinator and regional; the branch list is tied
    // to the administrative branch as well.
    for (KeyFilter* lista : std::initializer_list<KeyFilter*>{cbbFilialAdministrativa, cbbFilial}) {
        lista->follows(cbbEmpresa, "idEmpresa");
        lista->follows(cbbCoordenador, "idCoordenador");
        lista->follows(cbbRegional, "idRegional");
    }
    cbbFilial->follows(cbbFilialAdministrativa, "idFilialAdministrativa");
    rgCerimonial->setIndex(Todos);
    setFilters(Column{
        periodo,
        Row{share(1, Column{cbbEmpresa, cbbRegional, cbbCoordenador, cbbFilialAdministrativa, cbbFilial}),
            rgCerimonial},
    });
    preferredSize = {640, 0};
    addPreview({Export::pdf, Export::rtf}, [this] { return MontaRelatorio(); });
}

Report TfrmUsoCerimonial::MontaRelatorio() const
{
    // The amounts are already rounded to the cent on each row, so the total is a sum of rounded
    // payments: two of 0.335 give 0.34 + 0.34 = 0.68, not 0.67. Rows are grouped under the
    // attendant's branch from vwUsuario, whereas the filters in linhas test the branch of the
    // sale, so a branch other than the one chosen can appear.
    const Sql comissao(R"(
        select U.nmFilialAdministrativa, U.nmFilial, U.nmLogin, U.nmUsuario, sum(L.vlComissao) as vlComissao
        from (?) L join vwUsuario U on U.idPessoa = L.idUsuario
        group by U.nmFilialAdministrativa, U.nmFilial, U.nmLogin, U.nmUsuario
        order by U.nmFilialAdministrativa, U.nmFilial, U.nmUsuario, U.nmLogin)",
                       linhas());
    // An order with two lines paid in three invoices comes as six rows and counts once. Sale rows
    // have a null idOS and order rows a null idVenda, and count skips nulls, so each column counts
    // its own kind. An order whose attendants belong to two branches counts once in each.
    const Sql quantidade(R"(
        select U.nmFilialAdministrativa, U.nmFilial, count(distinct L.idOS) as QtdOS, count(distinct L.idVenda) as QtdVenda
        from (?) L join vwUsuario U on U.idPessoa = L.idUsuario
        group by U.nmFilialAdministrativa, U.nmFilial
        order by U.nmFilialAdministrativa, U.nmFilial)",
                         linhas());
    // An order with two different ceremonials counts once under each of them, so this column can
    // add up to more than the number of orders.
    const Sql componentes(R"(
        select C.nmComponente, count(distinct L.idOS) as QtOS, count(distinct L.idVenda) as QtVenda
        from (?) L join vwComponente C on C.idComponente = L.idComponente
        group by C.nmComponente
        order by C.nmComponente)",
                          linhas());
    return CriaRelatorio("UsoCerimonial.fr3")
        .data("RelatorioComissao", consulta(comissao, "UsoCerimonial_MontaRelatorioComissao.sql"))
        .data("RelatorioQuantidade", consulta(quantidade, "UsoCerimonial_MontaRelatorioQuantidade.sql"))
        .data("ResumoComponente", consulta(componentes, "UsoCerimonial_MontaResumoComponente.sql"))
        .set("Periodo", periodo->caption("De: %1 até %2"))
        .set("Empresa", "Empresa: " + cbbEmpresa->currentText())
        .set("Regional", "Regional: " + cbbRegional->currentText())
        .set("Coordenador", "Coordenador: " + cbbCoordenador->currentText())
        .set("FilialAdministrativa", "Filial Adm.: " + cbbFilialAdministrativa->currentText())
        .set("Filial", "Filial: " + cbbFilial->currentText());
}

/// Each commissioned ceremonial line of an order or a sale, once for each of its paid invoices, with what the
/// attendant earned on that payment: the line's part of the attendant's base in the order or sale, times what
/// was paid, times the factor of the payment (parameters 571 to 574), in the 4 places of the money type, times
/// the attendant's share; paid to the cent, rounded half away from zero. An order's line counts in the branch that
/// sold it, else in the order's; the ceremonial that comes with the plan (service 1393) is no sale on an order.
Sql TfrmUsoCerimonial::linhas() const
{
    // Gives a scalar subquery to splice into the statement, so the parameter is read by the
    // database as the report runs. A parameter with no row yields null rather than an error.
    const auto parametro = [](int id) { return Sql("(select vlReal from cntParametro where idParametro = ?)", id); };
    // Used in both halves of the union, which is possible because each calls its branch FL.
    const Sql daFilial = Sql()
                             .add(cbbEmpresa->where("FL.idEmpresa"))
                             .add(cbbCoordenador->where("FL.idCoordenador"))
                             .add(cbbRegional->where("FL.idRegional"))
                             .add(cbbFilialAdministrativa->where("FL.idFilialAdministrativa"))
                             .add(cbbFilial->where("FL.idFilial"));
    const auto cadastrado = [this](const char* origem, const char* chave) {
        // The alias and the key column are spliced in as SQL text, not bound as values: for "O"
        // and "idOS" the test ends in CC.idOS = O.idOS. It ties the registration to the same
        // component within the same order or sale, so one made for another order does not count.
        const Sql existe("exists (select from cerCerimonial CC where CC.idComponente = L.idComponente and CC.? = ?.?)",
                         Sql(chave), Sql(origem), Sql(chave));
        switch (rgCerimonial->index()) {
        case Sim: return Sql("and ?", existe);
        case Nao: return Sql("and not ?", existe);
        default: return Sql();
        }
    };
    // The placeholders are filled by position, so moving one means moving its argument. Lateness
    // is tested first and gives factor 0; then a flAvista payment within 10 days of the order
    // takes parameter 571, and the rest 572. Sales have neither the lateness nor the 10-day test:
    // flAvista alone picks 573 or 574. For example, a line of 100 in a base of 400, with 250 paid,
    // a factor of 0.5 and a share of 0.3, gives 31.25, then 9.375, stored as 9.38.
    return Sql(R"(
        select O.idOS, null::integer as idVenda, L.idComponente, L.idUsuarioComissiona as idUsuario,
               round(round(L.vlComissao / PC.vlTotal * F.vlPago
                           * case when days_between(F.dtVencimento, F.dtPago)
                                       > (select vlInteger from cntParametro where idParametro = 741)
                                   and F.dtPago >= '2017-04-01' and FO.idFormaPagamento <> all(?) then 0
                                  when FP.flAvista and days_between(O.dtOS, F.dtPago) <= 10 then ?
                                  else ? end, 4) * PC.vlPercentual, 2) as vlComissao
        from funOS O
        join funComponenteOs L on L.idOS = O.idOS
        join vwComponente C on C.idComponente = L.idComponente
        join tbgFilial FL on FL.idFilial = coalesce(L.idFilialVenda, O.idFilialDestino)
        join funFaturaOS FO on FO.idOS = O.idOS
        join cntFatura F on F.idFatura = FO.idFatura
        join tbgFormaPagamento FP on FP.idFormaPagamento = FO.idFormaPagamento
        join vwUsuario U on U.idPessoa = L.idUsuarioComissiona
        join vwFunPercentualComissao PC on PC.idOS = O.idOS and PC.idUsuario = L.idUsuarioComissiona
        where L.vlComissao > 0 and C.flCerimonial and C.idServico <> 1393 and F.vlPago > 0 and not F.flExcluida
              ? ? ?
        union all
        select null, V.idVenda, L.idComponente, L.idUsuarioComissiona,
               round(round(L.vlComissao / PC.vlTotal * F.vlPago * case when FP.flAvista then ? else ? end, 4)
                     * PC.vlPercentual, 2)
        from funVenda V
        join funComponenteVenda L on L.idVenda = V.idVenda
        join vwComponente C on C.idComponente = L.idComponente
        join tbgFilial FL on FL.idFilial = V.idFilialVende
        join funFaturaVenda FV on FV.idVenda = V.idVenda
        join cntFatura F on F.idFatura = FV.idFatura
        join tbgFormaPagamento FP on FP.idFormaPagamento = FV.idFormaPagamento
        join vwUsuario U on U.idPessoa = L.idUsuarioComissiona
        join vwFunPercentualComissaoVenda PC on PC.idVenda = V.idVenda and PC.idUsuario = L.idUsuarioComissiona
        where L.vlComissao > 0 and C.flCerimonial and F.vlPago > 0 and not F.flExcluida
              ? ? ?)",
               QList<int>(std::begin(formasSemAtraso), std::end(formasSemAtraso)), parametro(571), parametro(572),
               periodo->where("O.dtOS"), daFilial, cadastrado("O", "idOS"), parametro(573), parametro(574),
               periodo->where("V.dtVenda"), daFilial, cadastrado("V", "idVenda"));
}
