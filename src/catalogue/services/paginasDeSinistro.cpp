/*
 * Builds the two pages about claims: the covers that an insurance service includes and the
 * documents that it requires. Both list the links of one service through PaginaDeVinculos, but add
 * in different ways. A cover is chosen in a combo on the page and written by adicionaUm, while a
 * document is added by a window of its own, which does the writing itself.
 */
#include "catalogue/services/paginas.h"
#include "catalogue/services/ufrmAdicionarDocumento.h"

namespace {

// The covers of a service that is an insurance. The link holds just the two keys that adiciona
// passes; capital, instalments and beneficiaries are read from the cover, so a change to the cover
// shows under each service that has it.
class CoberturasDoSeguro : public VinculosDoServico {
public:
    explicit CoberturasDoSeguro(const TfrmCadServico& cadastro) : VinculosDoServico(cadastro, "idServicoCobertura")
    {
        lista->setColumns({{"nmCobertura", "Cobertura", 300},
                           {"vlCapital", "Valor do Capital", 110, Format::money},
                           {"qtdParcelas", "Qt. Parcelas", 80},
                           {"qtdBeneficiario", "Qt. Beneficiário", 90},
                           {"nmTipoCobertura", "Tipo", 150}});
        comMarcacao();
        vinculos = {.tabela = "cntServicoCobertura", .dono = "idServico"};
        remocao = {.procedure = "SPDcntServicoCobertura"};
        monta("Coberturas do Serviço", {sized(60, cmbCobertura)});
    }

    bool applies() const override { return servico().flag("flSeguro"); }

    void refresh() override
    {
        // Read again at each refresh, so that covers registered meanwhile can be chosen.
        cmbCobertura->fill(db.query("select idCobertura, nmCobertura from cntCobertura order by 2, 1"),
                           "-- ESCOLHA UMA COBERTURA");
        PaginaDeVinculos::refresh();
    }

private:
    Sql consulta() const override
    {
        // The type is joined from the left, so that a cover without one is still listed, with an
        // empty Tipo.
        return Sql(R"(select V.idServicoCobertura, C.nmCobertura, C.vlCapital, C.qtdParcelas, C.qtdBeneficiario,
                             T.nmTipoCobertura
                      from cntServicoCobertura V
                      join cntCobertura C on C.idCobertura = V.idCobertura
                      left join cntTipoCobertura T on T.idTipoCobertura = C.idTipoCobertura
                      where V.idServico = ?
                      order by C.nmCobertura, V.idServicoCobertura)",
                   dono());
    }

    void adiciona() override
    {
        require(cmbCobertura->key() > 0, "Escolha uma Cobertura!", cmbCobertura, Refusal::information);
        const Params vinculo{{"@idServico", dono()}, {"@idCobertura", cmbCobertura->key()}};
        adicionaUm(
            cmbCobertura->key(), cmbCobertura->currentText(), "idCobertura",
            [&] { db.call("SPIcntServicoCobertura", vinculo, "Erro ao incluir a Cobertura!"); },
            "Erro geral ao inserir a Cobertura");
        // Reached only if adicionaUm did not throw.
        showInformation("Cobertura incluída com sucesso!");
    }

    // Given no parameter name, unlike the combo of the migrations, so adiciona passes its key by
    // hand.
    KeyedCombo* cmbCobertura = choice("Cobertura:");
};

// The documents that a claim must bring, each for one kind of person and one cause of death.
class DocumentosObrigatorios : public VinculosDoServico {
public:
    explicit DocumentosObrigatorios(const TfrmCadServico& cadastro) : VinculosDoServico(cadastro, "idServicoDocumento")
    {
        lista->setColumns({{"nmDocumento", "Documento", 400}, {"Tipo", "Tipo", 120}, {"Causa", "Causa", 120}});
        vinculos = {.tabela = "cntServicoDocumento", .dono = "idServico"};
        remocao = {.procedure = "SPDcntServicoDocumento", .seNenhum = "Selecione um documento."};
        monta("Documentos Obrigatórios");
    }

private:
    Sql consulta() const override
    {
        // Each flag is turned into one of two words. A null counts as false and reads as
        // 'Beneficiário' or 'Acidental'.
        return Sql(R"(select V.idServicoDocumento, D.nmDocumento,
                             case when V.flAssegurado then 'Assegurado' else 'Beneficiário' end as Tipo,
                             case when V.flNatural then 'Natural' else 'Acidental' end as Causa
                      from cntServicoDocumento V
                      join tbgDocumento D on D.idDocumento = V.idDocumento
                      where V.idServico = ?
                      order by V.idServicoDocumento)",
                   dono());
    }

    // The window writes each document under its own transaction and stays open for more, so
    // several may have been added by the time ShowModal returns.
    void adiciona() override { TfrmAdicionarDocumento(dono()).ShowModal(); }

    // Replaces the removal of the base class to give a message that explains the likely refusal: a
    // document already used in a claim is kept.
    void exclui(const Record& documento) override
    {
        db.call(remocao.procedure, {{"@idServicoDocumento", documento["idServicoDocumento"]}},
                "Não foi possível remover o documento. Os que já constam de um sinistro são mantidos.");
    }
};

} // namespace

DetailPage* PaginasDoServico::coberturas(const TfrmCadServico& cadastro)
{
    return new CoberturasDoSeguro(cadastro);
}

DetailPage* PaginasDoServico::documentosObrigatorios(const TfrmCadServico& cadastro)
{
    return new DocumentosObrigatorios(cadastro);
}
