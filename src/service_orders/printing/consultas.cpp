/*
 * Reads the data sets of the order's printouts, each query keyed by idOS. The two main queries are
 * assembled from shared columns and joins, to which each adds its own, while the rest run fixed
 * SQL. One list of line keys ties two of them together: PrincipalDaFicha leaves the lines in
 * `separados` out and ComponentesSelecionados picks them. An empty list means something different
 * to each: the first then keeps a single row, the second takes all the order's lines.
 */
#include "service_orders/printing/consultas.h"

namespace ImpressaoOS {

namespace {

// The columns that both printouts build alike. A body-member order has a living person and a member in the place of
// a death, so its labels say so and the death's blanks stay empty.
constexpr char colunasComuns[] = R"(
    OS.idOS, OS.cdOS, OS.dtOS, OS.flBloqueiaImpressao, OS.dsNotaFiscal, FL.nmFilial as Recebedora, T.nmTipoOS,
    C.cdContrato, PS.nmPessoa as nmSolicitante, PS.cdTelefones as dsTelefoneSolicitante, PS.flPessoaFisica,
    case when PS.flPessoaFisica then 'CPF:' else 'CNPJ:' end as LblCPFSolicitante,
    case when PS.flPessoaFisica then formatarCPF(PS.cdCPF) else formatarCNPJ(PS.cdCNPJ) end as cdCPFSolicitante,
    PS.cdRG as cdRGSolicitante, PM.nmPessoa as nmMaeSolicitante,
    PA.nmPessoa as nmAvalista, formatarCPF(PA.cdCPF) as cdCPFAvalista, PA.cdRG as cdRGAvalista,
    rtrim(ES.nmLogradouro) || ' ' || coalesce(OS.nnEnderecoSolicitante, '') || ' - ' || rtrim(ES.nmBairro)
        as dsEnderecoSolicitante,
    OS.dsComplementoEndereco as dsComplementoEndSolicitante, OS.dsPontoRefEndereco as dsPontoRefEndSolicitante,
    PAR.dsParentesco as ParentescoSolicitante, PF.nmPessoa as nmFalecido, R.nmReligiao, PFF.dtFalecimento,
    CM.dsCausaMorte, OS.dsLocalFalecimento, MED.nmPessoa as nmMedico, CE.nmCemiterio, OS.dtSepultamento,
    OS.dsComentario, OS.flOSDeMembro, OS.nmMembroCorpo,
    case when OS.flOSDeMembro then 'Dados do Membro:' else 'Óbito:' end as lblObito,
    case when OS.flOSDeMembro then 'Pessoa:' else 'Falecido:' end as lblFalecido,
    PF.nmPessoa as LblNmFalecido,
    case when OS.flOSDeMembro then 'Membro:' else 'Causa:' end as lblCausa,
    case when OS.flOSDeMembro then OS.nmMembroCorpo else CM.dsCausaMorte end as LblDsCausaMorte,
    case when OS.flOSDeMembro then '' else 'Médico Legista:' end as lblMedicoLegista,
    case when OS.flOSDeMembro then '' else 'Data/Hora do Falecimento:' end as LblDataHoraFalecimento,
    case when OS.flOSDeMembro then '' else 'Local:' end as LblLocal,
    case when OS.flOSDeMembro then '' else 'Religião:' end as LblReligiao,
    case when OS.flOSDeMembro then '' else 'Peso:' end as lblPeso,
    case when OS.flOSDeMembro then '' else 'Altura:' end as lblAltura,
    FL.nmFilial || ' - ' || EFL.sgEstado as nmFilial,
    rtrim(EFL.nmLogradouro) || ' ' || coalesce(FL.nnEndereco, '') || ' - ' || rtrim(EFL.nmBairro) as EnderecoFilial,
    formatarCNPJ(FL.cdCNPJ) as CNPJFilial, FL.cdTelefones as cdTelefonesFilial, OS.vlCredito,
    E.idLogomarca, E.nmRazaoSocial, E.nmFantasia, E.nmPlano, OS.flOsForaAtuacao, I.nmIntermediador,
    coalesce(replace(PFF.nnPeso::text, '.', ','), '') as nnPeso,
    coalesce(replace(PFF.nnAltura::text, '.', ','), '') as nnAltura)";

// Only the order's type and destination branch are inner joins, so an order lacking either gives
// no row; a missing party, place or cause merely leaves its columns null. Each address lookup is a
// lateral join with limit 1, because several address rows for one street would otherwise repeat
// the order. Both main queries use these aliases in the columns and joins they add, EV among them
// though the shared columns don't need it, so renaming one means changing all three places.
constexpr char juncoesComuns[] = R"(
    from funOS OS
    join funTipoOS T on T.idTipoOS = OS.idTipoOS
    join tbgFilial FL on FL.idFilial = OS.idFilialDestino
    left join tbgEmpresa E on E.idEmpresa = FL.idEmpresa
    left join lateral (select * from vwEndereco where idLogradouro = FL.idLogradouro limit 1) EFL on true
    left join cntContrato C on C.idContrato = OS.idContrato
    left join vwPessoa PS on PS.idPessoa = OS.idPessoaSolicitante
    left join vwPessoa PM on PM.idPessoa = OS.idMaeSolicitante
    left join vwPessoa PA on PA.idPessoa = OS.idPessoaAvalista
    left join lateral (select * from vwEndereco where idLogradouro = OS.idLogradouroSolicitante limit 1) ES on true
    left join lateral (select * from vwEndereco where idLogradouro = OS.idLogradouroVelorio limit 1) EV on true
    left join tbgParentesco PAR on PAR.idParentesco = OS.idParentescoSolicitante
    left join tbgPessoa PF on PF.idPessoa = OS.idPessoaFalecida
    left join tbgPessoaFisica PFF on PFF.idPessoa = OS.idPessoaFalecida
    left join tbgReligiao R on R.idReligiao = PFF.idReligiao
    left join funCausaMorte CM on CM.idCausaMorte = OS.idCausaMorte
    left join tbgPessoa MED on MED.idPessoa = OS.idMedico
    left join funCemiterio CE on CE.idCemiterio = OS.idCemiterio
    left join funIntermediador I on I.idIntermediador = OS.idIntermediador)";

/// quantity × value − discount; on the sheet a line whose discount is unknown has no such value.
constexpr char multi[] = "L.qtComponente * L.vlComponente - L.vlDesconto";

} // namespace

Report PapelDoCliente(const QString& modelo)
{
    // The three texts are blanked after CriaRelatorio has made the report, so that these are the
    // last values it gets.
    Report report = CriaRelatorio(modelo);
    report.set("Aplicacao", QString()).set("Copyright", QString()).set("Usuario", QString());
    return report;
}

// Gives at most one row for each match of the joins on idOS; the components aren't joined here and
// come from Componentes.
Rows PrincipalDaOS(int idOS)
{
    // The three pieces go in through one call of arg, which replaces the markers in a single pass
    // and doesn't look for markers inside the inserted text. The added joins must follow the
    // shared ones, since the logo is found through E, the company. In the city texts the postcode
    // sits inside its own coalesce: concatenating a null gives null, so without it an address
    // lacking cdCEP would lose its city and state too.
    return db.query(Sql(QString("select %1, %2 %3 where OS.idOS = ?")
                            .arg(colunasComuns,
                                 R"(
        IM.Imagem2 as ImagemEmpresa,
        case when OS.flAtendimentoPorTelefone then 'Por Telefone' else 'Presencial' end as dsTipoAtendimento,
        formatarCPF(PM.cdCPF) as cdCPFMaeSolicitante, PM.cdRG as cdRGMaeSolicitante, OS.dtCerimonial, OS.vlDesconto,
        rtrim(EV.nmLogradouro) || ' ' || coalesce(OS.nnEnderecoVelorio, '') || ' - ' || rtrim(EV.nmBairro)
            as EnderecoVelorio,
        EV.nmCidade || ' - ' || EV.sgEstado || coalesce(' - CEP: ' || EV.cdCEP, '') as CidadeVelorio,
        OS.dsLocalVelorio as ReferenciaVelorio,
        EFL.nmCidade || ' - ' || EFL.sgEstado || coalesce(' - CEP: ' || EFL.cdCEP, '') as CidadeFilial,
        P1.dsParentesco as ParentescoAcompanhante1, P2.dsParentesco as ParentescoAcompanhante2,
        OS.nmContato1, OS.nmContato2, OS.cdTelefoneContato1, OS.cdTelefoneContato2)",
                                 QString(juncoesComuns) + R"(
    left join tbgImagem IM on IM.idImagem = E.idImagemLogomarca
    left join tbgParentesco P1 on P1.idParentesco = OS.idParentescoContato1
    left join tbgParentesco P2 on P2.idParentesco = OS.idParentescoContato2)")
                            .toUtf8()
                            .constData(),
                        idOS));
}

Rows PrincipalDaFicha(int idOS, const QList<int>& separados)
{
    // The inner arg puts the formula into the columns before the outer one places them in the
    // query. The filters on joined and separated lines stand inside the lateral join and not in
    // the outer where, which would drop the order itself when no line passes. An empty array makes
    // `<> all` true for each line, so nothing is excluded by it. The array's placeholder comes
    // before that of idOS in the finished text, and the arguments must keep that order.
    const Sql query(
        QString("select %1, %2 %3 where OS.idOS = ? order by L.nmComponente nulls last, L.idComponenteOS %4")
            .arg(colunasComuns,
                 QString(R"(
        IM.imagem2 as LogoEmpresa, EFL.nmCidade as CidadeFilialRecebedora, T.flAssociado, OS.dsObs as dsOBS,
        PS.dtNascimento as dtNascimentoSolicitante,
        rtrim(EV.nmLogradouro) || ' ' || coalesce(OS.nnEnderecoVelorio, '') || ' - ' || rtrim(EV.nmBairro)
            as dsEnderecoVelorio,
        OS.dsLocalVelorio, EFL.sgEstado as sgEstadoFilial,
        EFL.nmCidade || ' - ' || EFL.sgEstado || ' - CEP: ' || EFL.cdCEP as CidadeFilial,
        case when not OS.flOSDeMembro then PFF.dtFalecimento end as LblDtHoraFalecimento,
        case when OS.flOSDeMembro then ' ' else OS.dsLocalVelorio end as LblDsLocal,
        case when OS.flOSDeMembro then ' ' else R.nmReligiao end as LblNmReligiao,
        L.vlComponente, L.qtComponente, L.vlDesconto, L.nmComponente, %1 as Multi,
        OS.vlCreditoTaxaDoExequor, OS.vlDesconto as vlDescontoTotal, coalesce(OS.vlLiberadoOS, 0.00) as vlLiberadoOs,
        OS.idTipoOS, rtrim(PRF.nmProfissao) as nmProfissao)")
                     .arg(multi),
                 QString(juncoesComuns) + R"(
    left join tbgImagem IM on IM.idImagem = FL.idImagemLogo
    left join tbgProfissao PRF on PRF.idProfissao = PFF.idProfissao
    left join lateral (select CO.*, C.nmComponente
                       from funComponenteOs CO
                       join vwComponente C on C.idComponente = CO.idComponente
                       where CO.idOS = OS.idOS and not CO.flUnirComponente and CO.idComponenteOS <> all(?)) L on true)",
                 separados.isEmpty() ? "limit 1" : "")
            .toUtf8()
            .constData(),
        separados, idOS);
    return db.query(Geral.SalvaTextoSQL(query, "Ficha de Atendimento - Principal.sql"));
}

// Joined lines are not filtered out here, and neither are those the user set apart.
Rows Componentes(int idOS)
{
    // A line comes once for each of its parts, or once with empty part columns when it has none,
    // so adding up Multi over the rows can count a line twice. That is why the order's sum comes
    // from its own subquery over the lines. For example, a line of 2 × 150 − 20 = 280 with two
    // parts and a line of 100 without parts give three rows, with Multi 280, 280 and 100, and
    // vlTotalOS 380 on each.
    return db.query(R"(
        select C.nmComponente, SC.nmComponente as nmSubComponente, S.qtSubComponenteOs, L.idComponenteOS,
               L.qtComponente, L.vlComponente, L.vlDesconto, L.qtComponente * L.vlComponente - L.vlDesconto as Multi,
               (select sum(qtComponente * vlComponente - vlDesconto) from funComponenteOs where idOS = L.idOS)
                   as vlTotalOS
        from funComponenteOs L
        join vwComponente C on C.idComponente = L.idComponente
        left join funSubComponenteOs S on S.idComponenteOS = L.idComponenteOS
        left join vwComponente SC on SC.idComponente = S.idSubComponente
        where L.idOS = ?
        order by L.idComponenteOS, S.idSubComponenteOs)",
                    idOS);
}

/// The unified sheet names no component: the family sees the firm's service, line by line.
Rows ComponentesSelecionados(int idOS, const QList<int>& separados, bool unificada)
{
    // The list is bound twice, once to test whether it is empty and once to match the lines. The
    // cast is needed because cardinality has to know the array's type. The `unificada` flag
    // changes only the name shown: quantities, values and discounts stay those of each line, and
    // the lines are not added together.
    return db.query(R"(
        select L.vlComponente, L.qtComponente, L.vlDesconto,
               case when ? then 'SERVIÇO EXEQUOR' else C.nmComponente end as nmComponente,
               L.qtComponente * L.vlComponente - L.vlDesconto as Multi
        from funComponenteOs L
        join vwComponente C on C.idComponente = L.idComponente
        where L.idOS = ? and (cardinality(?::integer[]) = 0 or L.idComponenteOS = any(?))
        order by L.idComponenteOS)",
                    unificada, idOS, separados, separados);
}

Rows Procedimentos(int idOS)
{
    // PostgreSQL sorts nulls last in ascending order, so procedures without dtBaixa close the
    // list; the key settles equal dates. A null flEstetico reads 'Não', as it falls to the else
    // branch.
    return db.query(R"(
        select P.nmProcedimento, PO.dsObservacoes, PO.dtBaixa, case when P.flEstetico then 'Sim' else 'Não' end as flEstetico
        from funProcedimentoOS PO
        join funProcedimento P on P.idProcedimento = PO.idProcedimento
        where PO.idOS = ?
        order by PO.dtBaixa, PO.idProcedimentoOS)",
                    idOS);
}

Rows ObsDetalhamento(int idOS)
{
    // The sort uses the stored date and not the formatted text, which would put 02/01/2025 before
    // 31/12/2024. The user is an inner join, so a note whose author has no row in segUsuario is
    // not listed.
    return db.query(R"(
        select to_char(O.dtCadastroObs, 'DD/MM/YYYY') as data, O.dsObsDetalhamento, U.nmLogin
        from funObsDetalhamento O
        join segUsuario U on U.idPessoa = O.idUsuarioCadastro
        where O.idOS = ?
        order by O.dtCadastroObs, O.idObsDetalhamento)",
                    idOS);
}

Rows Parcelas(int idOS)
{
    // The form of payment is a left join, so an instalment without one is still printed, with that
    // column empty. Instalments due on the same day are ordered by their reference.
    return db.query(R"(
        select FO.idFaturaOS, F.cdReferencia, F.dtVencimento, F.vlFatura, FP.nmFormaPagamento
        from funFaturaOS FO
        join cntFatura F on F.idFatura = FO.idFatura
        left join tbgFormaPagamento FP on FP.idFormaPagamento = FO.idFormaPagamento
        where FO.idOS = ? and not F.flExcluida
        order by F.dtVencimento, F.cdReferencia)",
                    idOS);
}

/// A component is a wake room when its service is named so, with or without the accent.
bool TemSalaDeVelorio(int idOS, bool gratidao)
{
    // The match ignores case and is tied to the start of the service name only, so any ending is
    // accepted. A gratitude room therefore satisfies the plain pattern too: such an order gives
    // true for both values of `gratidao`, and a caller that treats the kinds differently has to
    // ask for the gratitude one as well.
    return db.exists(R"(
        select from vwComponente C
        where C.dsServico ~* ? and C.idComponente in (select idComponente from funComponenteOs where idOS = ?))",
                     gratidao ? "^Sala de Vel[óo]rio gratid[aã]o" : "^Sala de Vel[óo]rio", idOS);
}

} // namespace ImpressaoOS
