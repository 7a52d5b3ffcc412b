/*
 * Declares the page that says who asks for the service and who gets the invoice. A person and a
 * firm have separate sheets that stand for one requester, and the draft's flPessoaFisica tells
 * them apart. The recipient is a part with its own fields, which the page feeds from the requester
 * and the address.
 */
#pragma once

#include "service_orders/editor/DestinatarioNFSe.h"
#include "service_orders/editor/Endereco.h"
#include "service_orders/editor/PaginaMestre.h"

/// "Solicitante": who asks for the funeral, who accompanies it, and to whom the service invoice is made out. The
/// sheet in view says whether the requester is a person or a firm.
class PaginaSolicitante : public PaginaMestre {
public:
    explicit PaginaSolicitante(RascunhoOS& rascunho);

    void completa(Params& valores) const override;

private:
    Item montaSolicitante();
    void carregou(const Record& os) override;
    const QWidget* folhaSemUso() const override
    {
        // Gives the sheet opposite to the requester's kind: with flPessoaFisica true it is the
        // firm's. Both have a lookup for idPessoaSolicitante, so only one may count.
        return PgcPessoa->widget(rascunho.flPessoaFisica ? Juridica : Fisica);
    }

    // The values are used as tab positions, 0 and 1, and must follow the order in which
    // montaSolicitante lists the pages.
    enum TipoDePessoa { Fisica, Juridica };

    void btnSolicitanteClick();
    void BtnPessoaJuridicaClick();
    void btnMaeSolicitanteClick();
    void RetornaSolicitante(const Record& pessoa);
    void RetornaPessoaJuridica(const Record& firma);

    QTabWidget* PgcPessoa = nullptr;
    LookupEdit* edtNmSolicitante =
        lookup("Nome do Solicitante", "idPessoaSolicitante", {}, [this] { btnSolicitanteClick(); });
    MaskedEdit* edtCPFSolicitante = cpf("CPF", "cdCPFSolicitante");
    TextEdit* edtRGSolicitante = textoDaOS("RG", "cdRGSolicitante", 20);
    LookupEdit* edtNmMaeSolicitante =
        lookup("Nome da Mãe do Solicitante", "idMaeSolicitante", {}, [this] { btnMaeSolicitanteClick(); });
    TextEdit* edtTelefone = textoDaOS("Telefone", "cdTelefoneSolicitante", 200);
    MaskedEdit* medtFoneSMS = masked("Celular Contato", "cdFoneSMS", "(99) 99999-9999");

    LookupEdit* EdtPessoaJuridica =
        lookup("Nome da Empresa", "idPessoaSolicitante", {}, [this] { BtnPessoaJuridicaClick(); });
    DisplayField* EdtRazaoSocial = shown("Razão Social");
    DisplayField* EdtCNPJ = sized(18, shown("CNPJ"));
    // Kept as a member because completa reads it whichever sheet is in view; montaSolicitante
    // creates it.
    ListaDeEscolha* cmbParentesco = nullptr;

    CampoDeEndereco* endereco =
        new CampoDeEndereco("Solicitante", "idLogradouroSolicitante", CampoDeEndereco::obrigatorio, {},
                            CascataDeEndereco::todosAbaixo, CampoDeEndereco::lidosComAsListas);
    TextEdit* EdtNnEndereco = sized(10, textoDaOS("Número", "nnEnderecoSolicitante", 50));
    TextEdit* EdtDsComplemento = textoDaOS("Complemento", "dsComplementoEndereco", 50);
    TextEdit* edtPontoReferencia = textoDaOS("Ponto de referência", "dsPontoRefEndereco", 80);

    // The constructor places its group beside the companions and connects it to the address fields
    // declared above.
    DestinatarioNFSe destinatario{
        {.endereco = "Endereço Destinatário", .numero = "Número", .pontoRef = "Ponto de referência"}};
};
