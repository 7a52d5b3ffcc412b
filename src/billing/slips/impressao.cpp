#include "billing/slips/impressao.h"

#include "billing/slips/uBoletoUnificado.h"
#include "core/uGeral.h"
#include "platform/widgets/events.h"

namespace {

Sql ordemDaFatura(const char* servico)
{
    return Sql(R"(
        select OS.idFilialDestino as idFilial, OS.cdOS, OS.dtOS,
               coalesce(C.cdContrato::text, 'PARTICULAR') || ' OS: ' || OS.cdOS as cdContrato,
               ?::text || OS.cdOS as dsServicos,
               OS.dsComplementoEndereco as dsComplemento, OS.dsPontoRefEndereco as dsPontoRef
        from funFaturaOS FOS
        join funOS OS on OS.idOS = FOS.idOS
        left join cntContrato C on C.idContrato = OS.idContrato
        where FOS.idFatura = FT.idFatura)",
               servico);
}

Sql consultaDosBoletos(const QList<BoletoEscolhido>& escolhidos, const Sql& origem)
{
    QList<int> idFaturas, idBancos, idBoletos;
    for (const BoletoEscolhido& boleto : escolhidos) {
        idFaturas << boleto.idFatura;
        idBancos << boleto.idBanco;
        idBoletos << boleto.idBoleto;
    }
    return Sql(R"(
        select B.*, O.*, FT.cdReferencia,
               FL.nmFilial || coalesce(' - ' || VW.sgEstado, '') as nmFilial,
               rtrim(VW.nmLogradouro) || ', ' || coalesce(FL.nnEndereco, '') || ' - ' || rtrim(VW.nmBairro)
                   as dsEnderecoFilial,
               FL.cdTelefones as dsTelefoneFilial, FL.cdTelefonesFilialPlantao,
               I.imagem2 as imagemEmpresa, E.nmRazaoSocial as nmFantasia, E.nmPlano,
               case when length(replace(B.cdCPFSacado, '.', '')) < 14 then 'CPF' else 'CNPJ' end as TipoDoc,
               formatarCNPJ(formatarCPF(B.cdCPFSacado)) as dsDocumentoSacado,
               formatarCNPJ(B.cdCNPJCedente) as dsDocumentoCedente,
               regexp_replace(B.cdCEPSacado, '^(\d{5})(\d{3})$', '\1-\2') as dsCEPSacado
        from vwBoletoUnificado B
        join cntFatura FT on FT.idFatura = B.idFatura
        cross join lateral (?) O
        join tbgFilial FL on FL.idFilial = O.idFilial
        join tbgEmpresa E on E.idEmpresa = FL.idEmpresa
        left join tbgImagem I on I.idImagem = E.idImagemLogomarca
        left join vwEndereco VW on VW.idLogradouro = FL.idLogradouro
        where (B.idFatura, B.idBancoBoleto, B.idBoleto) in (select * from unnest(?, ?, ?))
        order by FT.dtVencimento, FT.cdReferencia, B.idBoleto)",
               origem, idFaturas, idBancos, idBoletos);
}

} // namespace

BoletoEscolhido BoletoEscolhido::de(const Record& linha)
{
    return {linha.integer("idFatura"), linha.integer("idBancoBoleto"), linha.integer("idBoleto")};
}

OrigemDosBoletos BoletosDeOS()
{
    return {ordemDaFatura("OS: "), "BoletoExequor.sql"};
}

OrigemDosBoletos BoletosDeAcordoDeOS()
{
    return {ordemDaFatura("Acordo de OS: "), "Venda_BoletoExequor.sql"};
}

Report RelatorioDeBoletos(const QList<BoletoEscolhido>& escolhidos, const OrigemDosBoletos& origem)
{
    Report relatorio = CriaRelatorio("BoletoUnificado.fr3");

    Transaction transaction(db);
    const Rows boletos =
        db.query(Geral.SalvaTextoSQL(consultaDosBoletos(escolhidos, origem.consulta), origem.arquivoSQL));
    require(!boletos.isEmpty(), "Verifique a forma de pagamento. Não existe boleto para impressão.",
            Refusal::information);
    MarcaBoletosImpressos(boletos.integers("idBancoBoleto"), boletos.integers("idBoleto"));
    transaction.commit();

    relatorio.data("BoletosBradesco", boletos);
    return relatorio;
}

void ImprimeBoletos(QWidget* form, const QList<BoletoEscolhido>& boletos, const OrigemDosBoletos& origem)
{
    const Report relatorio = RelatorioDeBoletos(boletos, origem);
    // The slips are marked by now: a page that cannot be drawn must not read as if they were not.
    guardedAfterCommit([&] { relatorio.preview(form); }, "Os boletos foram marcados como impressos.",
                       "mostrá-los para impressão");
}
