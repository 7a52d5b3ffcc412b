/*
 * Shows one order in four tabs and queries the data of a tab when the user turns to it, again at
 * each return. FormShow fills the contract tab, and after that the tab change drives montaPagina,
 * which picks the loading method by the tab's index. The contract and order pages are made of
 * fields named after columns, which loadFields fills from a single record; grids and totals are
 * set directly. Both ids are fixed for the life of the dialog.
 */
#include "claims/analyses/ufrmInformacoesAdicionaisAnalise.h"

#include "core/documents/ufrmVerArquivosNaNuvem.h"

namespace {

/// The kind of invoice that charges for membership cards.
constexpr int faturaDeCarteirinha = 3;

// These values are compared with the tab index and passed to paginas->widget(), so they must keep
// the order in which the constructor lists the pages: Contrato is 0 and Arquivos is 3.
enum Pagina { Contrato, OS, Faturas, Arquivos };

} // namespace

TfrmInformacoesAdicionaisAnalise::TfrmInformacoesAdicionaisAnalise(int idOS, int idContrato)
    : TfrmSimples("Informações Adicionais Para Análise"), idOS(idOS), idContrato(idContrato)
{
    // The grid shows the name that nameOf makes of nmArquivo, while the row keeps the stored name,
    // which the viewer is given.
    const auto semCarimbo = [](const Record& row) { return Anexos::OS.nameOf(row.text("nmArquivo")); };
    lvAnexos->setColumns(
        {{.title = "Nome do arquivo", .width = 400, .compute = semCarimbo}, {"dsTamanho", "Tamanho", 100}});
    paginas = pages({
        {"Contrato", paginaContrato()},
        {"OS", paginaOS()},
        {"Histórico Faturas", Column{LsvParcelas, Row{pagoCarteirinhas, pagoPlano, pagoGeral}}},
        {"Arquivos",
         Column{boldLabel("Arquivos Anexados"), lvAnexos,
                Row{stretch(), button("Visualizar", "document-preview", [this] { btnVisualizarAnexosClick(); })}}},
    });
    paginas->setTabPosition(QTabWidget::South);
    // Connected after the tabs have been added, so building them runs no query. The first tab is
    // therefore loaded by FormShow.
    on(paginas, &QTabWidget::currentChanged, [this] { montaPagina(); });
    setContents(paginas);
}

// The second argument of each field is a column or alias of the select in MontaContrato; renaming
// one means renaming the other.
Item TfrmInformacoesAdicionaisAnalise::paginaContrato() const
{
    return Column{
        Row{sized(10, shown("Contrato:", "cdContrato")), shown("Titular: ", "nmPessoa")},
        shown("Serviços:", "Servicos"),
        Row{shown("Filial:", "nmFilial"), shown("Status: ", "nmStatus"), shown("Grupo:", "nmGrupoServico")},
        Row{shown("Adesão:", "dtAdesao", Format::date), shown("Nova Adesão:", "dtNovaAdesao", Format::date),
            shown("Ass. Nova Adesão:", "dtAssinaturaContrato", Format::date)},
    };
}

// The named fields belong to the select in MontaOS. The grid and the three amounts on the last row
// are filled by MontaComponentesOSForaAtuacao, and the two small labels make that row read as a
// subtraction.
Item TfrmInformacoesAdicionaisAnalise::paginaOS() const
{
    return Column{
        Row{sized(10, shown("OS:", "cdOS")), shown("Falecido:", "nmFalecido"),
            sized(6, shown("Qtd. Serviços Prestado  para o Contrato: ", "Qtd"))},
        Row{shown("Data / Hora OS:", "dtOS", Format::dateTime),
            shown("Data / Hora Falecimento:", "dtFalecimento", Format::dateTime), shown("Tipo de Os:", "nmTipoOS"),
            shown("Intermediador:", "nmIntermediador")},
        Row{share(2, shown("Local Onde Se Encontra O Corpo:", "LocalDoCorpo")),
            share(1, shown("Tipo Solicitado:", "TipoSolicitado"))},
        lvServicosForaAtuacao,
        Row{stretch(), subTotal, label("\n-"), liberado, label("\n="), total},
    };
}

void TfrmInformacoesAdicionaisAnalise::montaPagina()
{
    switch (paginas->currentIndex()) {
    case Contrato: return MontaContrato();
    // This page has two sources, the record of the order and the list of what was bought for it,
    // so both are loaded at each visit.
    case OS: MontaOS(); return MontaComponentesOSForaAtuacao();
    case Faturas: return MontaFaturas();
    case Arquivos: return MontaArquivosAnexos();
    }
}

void TfrmInformacoesAdicionaisAnalise::MontaContrato()
{
    // The group name comes from the contract's oldest service, by idServicoContrato, among those
    // flagged flUnico; it is null when there is none. The other tables are inner joins, so a
    // contract that lacks a row in one of them yields no record.
    loadFields(paginas->widget(Contrato), db.first(R"(
        select C.cdContrato, P.nmPessoa, C.dtAdesao, N.dtNovaAdesao, N.dtAssinaturaContrato,
               fnServicosContrato(C.idContrato) as Servicos, S.nmStatus, F.nmFilial,
               (select G.nmGrupoServico
                from cntServicoContrato SC
                join cntServico SV on SV.idServico = SC.idServico
                join cntGrupoServico G on G.idGrupoServico = SV.idGrupoServico
                where SC.idContrato = C.idContrato and SV.flUnico
                order by SC.idServicoContrato limit 1) as nmGrupoServico
        from cntContrato C
        join tbgPessoa P on P.idPessoa = C.idPessoa
        join vwContratoNovaAdesao N on N.idContrato = C.idContrato
        join cntStatus S on S.idStatus = C.idStatus
        join tbgFilial F on F.idFilial = C.idFilial
        where C.idContrato = ?)",
                                                   idContrato));
}

void TfrmInformacoesAdicionaisAnalise::MontaOS()
{
    // An order may have several requests, and the descending idAnalise makes the first record the
    // newest one; TipoSolicitado is the one column that depends on it. Qtd counts this order too,
    // and is 0 without a contract because a null never equals anything. In LocalDoCorpo, concat
    // skips null parts: "Hospital", "Santos" and "SP" give "Hospital , Santos - SP", and without a
    // city "Hospital - SP".
    loadFields(paginas->widget(OS), db.first(R"(
        select O.cdOS, P.nmPessoa as nmFalecido, O.dtOS, PF.dtFalecimento, T.nmTipoOS, I.nmIntermediador,
               upper(A.TipoSolicitado) as TipoSolicitado,
               (select count(*) from funOS where idContrato = O.idContrato) as Qtd,
               concat(O.dsLocalFalecimento, ' , ' || C.nmCidade, ' - ' || E.sgEstado) as LocalDoCorpo
        from funOS O
        join funAnaliseOS A on A.idOS = O.idOS
        join tbgPessoa P on P.idPessoa = O.idPessoaFalecida
        join tbgPessoaFisica PF on PF.idPessoa = O.idPessoaFalecida
        join funTipoOS T on T.idTipoOS = O.idTipoOS
        join funIntermediador I on I.idIntermediador = O.idIntermediador
        left join tbgCidade C on C.idCidade = O.idCidadeCorpo
        left join tbgEstado E on E.idEstado = O.idEstadoCorpo
        where O.idOS = ?
        order by A.idAnalise desc)",
                                             idOS));
}

void TfrmInformacoesAdicionaisAnalise::MontaComponentesOSForaAtuacao()
{
    const Rows bought = db.query(R"(
        select C.*, C.qtComponente * C.vlComponente as vlTotal, E.nmEmpresaParceira
        from funComponenteOSForaAtuacao C
        left join funEmpresaParceira E on E.idParceira = C.idEmpresa
        where C.idOS = ?
        order by C.idComponenteForaAtuacao)",
                                 idOS);
    // The released amount belongs to the order as a whole, not to its components, so it is read
    // apart and subtracted once. With 3 x 150.00 and 1 x 200.00 the subtotal is 650.00; 500.00
    // released leaves a total of 150.00. The total goes negative when more was released than
    // bought.
    const Decimal vlLiberadoOS = db.value("select vlLiberadoOS from funOS where idOS = ?", idOS).decimal();
    lvServicosForaAtuacao->setRows(bought);
    subTotal->setValue(bought.sum("vlTotal"));
    liberado->setValue(vlLiberadoOS);
    total->setValue(bought.sum("vlTotal") - vlLiberadoOS);
}

void TfrmInformacoesAdicionaisAnalise::MontaFaturas()
{
    // The case has no else, so vlCarteirinha is null except on card invoices, and the plan's share
    // is what remains of the paid total. A card invoice paid with 30.00 and two others paid with
    // 100.00 each give 30.00, 200.00 and 230.00. Unpaid invoices are listed as well, those marked
    // flExcluida are not.
    const Rows invoices = db.query(R"(
        select F.cdReferencia, F.dtVencimento, F.vlFatura, F.dtPago, F.vlPago, U.nmLogin,
               case when F.idTipoFatura = ? then F.vlPago end as vlCarteirinha
        from cntFatura F
        left join segUsuario U on U.idPessoa = F.idPessoaBaixa
        where F.idContrato = ? and not F.flExcluida
        order by F.dtVencimento, F.cdReferencia, F.idFatura)",
                                   faturaDeCarteirinha, idContrato);
    LsvParcelas->setRows(invoices);
    pagoCarteirinhas->setValue(invoices.sum("vlCarteirinha"));
    pagoPlano->setValue(invoices.sum("vlPago") - invoices.sum("vlCarteirinha"));
    pagoGeral->setValue(invoices.sum("vlPago"));
}

void TfrmInformacoesAdicionaisAnalise::MontaArquivosAnexos()
{
    lvAnexos->setRows(
        db.query("select nmArquivo, dsTamanho from funArquivoOS where idOS = ? order by nmArquivo", idOS));
}

void TfrmInformacoesAdicionaisAnalise::btnVisualizarAnexosClick()
{
    // Hands over the names of every row in the grid, whichever one is selected.
    TfrmVerArquivosNaNuvem(Anexos::OS, lvAnexos->rows().texts("nmArquivo")).ShowModal();
}
