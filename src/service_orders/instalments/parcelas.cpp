/*
 * Adds to the order editor the instalments page, a button for the invoice history and four print
 * entries. The work is done in the handlers, which run on a click: they ask the page's list for
 * the ticked or printable lines, or the context for the order, at that moment and not when the
 * page is installed. The handlers keep a reference to the editor's context, which therefore has to
 * live as long as they do.
 */
#include "service_orders/instalments/parcelas.h"

#include "billing/history/ufrmHistoricoFaturaAdm.h"
#include "billing/receipts/ufrmImpAjudaCustoFamilia.h"
#include "billing/slips/impressao.h"
#include "billing/writeoffs/ufrmBaixaParcelas.h"
#include "service_orders/instalments/AbaParcelas.h"

namespace {

namespace Direito {
// Each print entry is tagged with its own right; the history button carries none.
enum : int { Boleto = 103110010, Recibo = 103110019, Duplicata = 105310000, AjudaDeCusto = 114000070 };
}

/// A donation's trade bill shows its worth, although the editor shows 0.
Rows qryDuplicata(const ContextoOS& contexto)
{
    // The total is taken from the context and bound twice below, so the figure and the amount in
    // words cannot differ.
    const Decimal vlTotalOS = contexto.totais().vlTotal();
    // Issuer data are those of the destination branch and its company. A missing logo or address
    // leaves blanks through the left joins, while a missing branch, company or requester would
    // give no row at all. The last due date skips excluded invoices and is null when none remains.
    return db.query(R"(
        select OS.idOS, OS.cdOS, I.Imagem as ImagemEmpresa, E.nmFantasia, formatarCNPJ(F.cdCNPJ) as cdCNPJEmpresa,
               EF.nmLogradouro as nmLogradouroEmpresa, F.nnEndereco as nnEnderecoEmpresa,
               EF.nmBairro as nmBairroEmpresa, EF.nmCidade as nmCidadeEmpresa, EF.sgEstado as sgEstadoEmpresa,
               getdate() as dtEmissao, ?::numeric as vlTotalOS, Extenso(?) as vlTotalOSPorExtenso,
               (select max(FT.dtVencimento)
                from funFaturaOS FO
                join cntFatura FT on FT.idFatura = FO.idFatura
                where FO.idOS = OS.idOS and not FT.flExcluida) as dtUltimoVencimento,
               P.nmPessoaOriginal as nmSolicitante, P.cdTelefones as dsTelefoneSolicitante,
               P.dsEmail as dsEmailSolicitante, P.flPessoaFisica, P.cdRG as cdRGSolicitante,
               case when P.flPessoaFisica then 'CPF:' else 'CNPJ:' end as LblCPFSolicitante,
               case when P.flPessoaFisica then formatarCPF(P.cdCPF) else formatarCNPJ(P.cdCNPJ) end as cdCPFSolicitante,
               rtrim(ES.nmLogradouro) as nmLogradouroSolicitante, OS.nnEnderecoSolicitante,
               rtrim(ES.nmBairro) as nmBairroSolicitante, rtrim(ES.nmCidade) as nmCidadeSolicitante,
               ES.sgEstado as sgEstadoSolicitante, ES.cdCEP as cdCEPSolicitante
        from funOS OS
        join tbgFilial F on F.idFilial = OS.idFilialDestino
        join tbgEmpresa E on E.idEmpresa = F.idEmpresa
        join vwPessoa P on P.idPessoa = OS.idPessoaSolicitante
        left join tbgImagem I on I.idImagem = E.idImagemLogomarca
        left join vwEndereco EF on EF.idLogradouro = F.idLogradouro
        left join vwEndereco ES on ES.idLogradouro = OS.idLogradouroSolicitante
        where OS.idOS = ?)",
                    vlTotalOS, vlTotalOS, contexto.idOS());
}

void ReciboAjudadeCustoparaFamiliares1Click(const Record& os)
{
    TfrmImpAjudaCustoFamilia(os.integer("idOS"), os.text("nmSolicitante").trimmed(),
                             os.text("cdCPFCNPJSolicitante").trimmed())
        .ShowModal();
}

void btnHistoricoFaturaClick(const AbaParcelas& aba, const Record& os)
{
    // The history follows the ticked lines, not the current one, so several invoices can be
    // consulted at once.
    const QList<int> marcadas = aba.lista.LsvParcelas->checkedKeys();
    require(!marcadas.isEmpty(), "ERRO: Selecione a fatura que será consultada.");
    TfrmHistoricoFaturaAdm(marcadas, "OS: " + os.text("cdOS")).ShowModalSobre(aba);
}

} // namespace

void instalaParcelas(EditorOS& editor)
{
    ContextoOS& contexto = editor.contexto;
    auto* aba = new AbaParcelas(contexto);
    editor.addAba(AbaOS::Parcelas, "Parcelas", aba);
    editor.addBotao("Hist. Fatura", "view-list-details",
                    [aba, &contexto] { btnHistoricoFaturaClick(*aba, contexto.os()); });

    // Captures by reference, which is fine for this helper because it is called only before the
    // function returns. The handlers outlive it and so hold the page pointer by value.
    const auto imprime = [&](const QString& caption, int direito, Handler handler) {
        tagged(direito, editor.addAcao(MenuOS::Imprimir, caption, std::move(handler)));
    };
    imprime("Boleto Bancário", Direito::Boleto,
            [aba] { ImprimeBoletos(aba, aba->lista.paraImprimirBoletos(), BoletosDeOS()); });
    imprime("Recibo", Direito::Recibo, [aba] {
        TfrmBaixaParcelas::VisualizaRecibo(TfrmBaixaParcelas::MontaQryRecibos(aba->lista.paraImprimirRecibos()));
    });
    // The query runs anew for each preview. Its column aliases and the data set name are what the
    // layout receives.
    imprime("Duplicata", Direito::Duplicata, [aba, &contexto] {
        CriaRelatorio("Duplicata.fr3").data("Duplicata", qryDuplicata(contexto)).preview(aba);
    });
    imprime("Recibo Ajuda de Custo para Familiares", Direito::AjudaDeCusto,
            [&contexto] { ReciboAjudadeCustoparaFamiliares1Click(contexto.os()); });
}
