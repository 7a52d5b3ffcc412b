/*
 * Lists the people of one contract and lets the user pick one. pessoasDoContrato reads the holder
 * and the dependants in a single query and the constructor shows them. Activating a row and
 * pressing OK both end in btnOKClick, which closes the dialog only with a row selected, so that
 * qry() then has the pick.
 */
#include "service_orders/contrato/ufrmLocalizaCliente.h"

namespace {

// The holder comes from cntContrato and the dependants from cntDependente; a holder also
// registered as a dependant is left out of the second half and appears once. The last lateral join
// takes at most one live adhesion to a flUnico service, so it does not multiply rows, and its
// dtCarencia goes before the member's own.
Rows pessoasDoContrato(const QString& cdContrato)
{
    // flIncluidoAposAdesao compares days, not times: with an adhesion on 10 March, a dependant
    // added later that day gives false and one added on the 11th gives true. The holder's
    // dtInclusao is the adhesion itself, so it gives false, as a missing date does.
    return db.query(R"(
        select C.idContrato, M.idPessoa, P.nmPessoa, P.dtNascimento, P.dtFalecimento, M.idParentesco, M.isAssociado,
               case when M.isAssociado then 'TITULAR' else K.dsParentesco end as dsParentesco,
               M.isAssociado and exists (select from cntServicoContrato SC
                                         join cntServico S on S.idServico = SC.idServico
                                         where SC.idContrato = C.idContrato and S.flSeguro) as isSegurado,
               coalesce(M.dtInclusao::date > C.dtAdesao::date, false) as flIncluidoAposAdesao,
               A.idRegistro, A.idCarencia, coalesce(A.dtCarencia, M.dtCarencia) as dtCarencia, E.flCarenciaVelurna
        from cntContrato C
        join tbgFilial F on F.idFilial = C.idFilial
        left join tbgEmpresa E on E.idEmpresa = F.idEmpresa
        cross join lateral (
            select C.idPessoa, true as isAssociado, 0 as sqDependente, null::integer as idParentesco,
                   C.dtAdesao as dtInclusao, C.dtCarencia
            union all
            select idPessoa, false, sqDependente, idParentesco, dtInclusao, dtCarencia
            from cntDependente
            where idContrato = C.idContrato and idPessoa <> C.idPessoa) M
        join vwPessoa P on P.idPessoa = M.idPessoa
        left join tbgParentesco K on K.idParentesco = M.idParentesco
        left join lateral (
            select AD.idRegistro, AD.idCarencia, AD.dtCarencia
            from cntAdesoesServicoCliente AD
            join cntServicoContrato SC on SC.idServicoContrato = AD.idServicoContrato
            join cntServico S on S.idServico = SC.idServico and S.flUnico
            where AD.idContrato = C.idContrato and AD.idPessoa = M.idPessoa and not AD.flExcluido
            order by SC.idServicoContrato, AD.idRegistro limit 1) A on true
        where C.cdContrato = ?
        order by M.sqDependente, M.idPessoa)",
                    parseInteger(cdContrato));
}

} // namespace

TfrmLocalizaCliente::TfrmLocalizaCliente(const QString& cdContrato) : TfrmSimples("Localizar Cliente")
{
    lsvClientes->setColumns({{"nmPessoa", "Nome", 280},
                             {"dsParentesco", "Parentesco", 130},
                             {"dtNascimento", "Nascimento", 90, Format::date},
                             {"dtCarencia", "Fim da Carência", 90, Format::date},
                             {"isSegurado", "Segurado", 60, Format::yesNo},
                             {"dtFalecimento", "Falecimento", 90, Format::date}});
    // The deceased are greyed but can still be chosen.
    lsvClientes->styledBy(
        [](const Record& pessoa) { return pessoa.isNull("dtFalecimento") ? RowStyle{} : RowStyle{.text = Qt::gray}; });
    lsvClientes->onActivated([this] { btnOKClick(); })->setRows(pessoasDoContrato(cdContrato));
    lsvClientes->selectFirst();
    setContents(Column{heading("Pessoas do contrato " + cdContrato), lsvClientes, okCancel([this] { btnOKClick(); })});
    lsvClientes->setFocus();
}

void TfrmLocalizaCliente::btnOKClick()
{
    lsvClientes->requireCurrent("Para continuar é necessário selecionar um item da lista.");
    accept();
}
