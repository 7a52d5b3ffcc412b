#pragma once

#include "core/forms/ufrmSimples.h"
#include "core/forms/versoes.h"
#include "service_orders/editor/Endereco.h"

/// How the requester of an order is reached: the phones of the person, the address on the order, or both. It writes
/// the change itself, with its line in the order's history, and stays open when the write fails.
class TfrmAtualizaDadosSolicitante : public TfrmSimples {
public:
    TfrmAtualizaDadosSolicitante(int idPessoaSolicitante, int idOS);

private:
    void FormShow() override;
    void RetornaDadosSolicitante();
    void habilita();
    void btnAtualizarClick();

    const int idPessoaSolicitante, idOS;
    /// The street that the user has chosen; the one shown on opening does not count.
    int idLogradouroNovo = 0;
    /// Of the person's row, which the phones are written to, and of the order's, which the address is: each group
    /// that is written is refused when another workstation has changed its row since the dialog showed it.
    VersoesLidas versaoDoContato, versaoDoEndereco;

    CheckBox* chkContatos = flag("Atualizar Dados Contrato")->onClicked([this] { habilita(); });
    TextEdit* edtTelefone = named("edtTelefone", text("Telefone Solicitante*", {}, 200));
    CheckBox* chkEndereco = flag("Atualizar Dados do Endereço")->onClicked([this] { habilita(); });
    /// A choice fills only the list under it: the street stays in view, and chosen, until the neighbourhood changes.
    CampoDeEndereco* endereco =
        new CampoDeEndereco("Solicitante", {}, CampoDeEndereco::obrigatorio,
                            {"--UF--", "--ESCOLHA UMA CIDADE--", "--ESCOLHA UM BAIRRO--", "--ESCOLHA UM LOGRADOURO--"},
                            CascataDeEndereco::soOSeguinte);
    TextEdit* EdtNnEndereco = named("EdtNnEndereco", text("Número*", {}, 50));
    TextEdit* EdtDsComplemento = named("EdtDsComplemento", text("Complemento*", {}, 50));
    TextEdit* edtPontoRef = named("edtPontoRef", text("Ponto de Referência", {}, 80));
};
