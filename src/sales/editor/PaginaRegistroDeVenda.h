/*
 * Declares the form that registers a sale. Fields declared with a column name are filled straight
 * from the sale's row, while those without one, such as the client's documents and the parts of
 * the address, are looked up from the person or street. Call mostra or inicia first, then
 * ValidaCampos, then parametros.
 */
#pragma once

#include "service_orders/editor/DestinatarioNFSe.h"
#include "service_orders/editor/PaginaMestre.h"

/// "Registro de Venda": who buys, for which order or contract, and to whom the service invoice is made out. It can
/// be typed in only while the sale is new, and the recipient then follows the client.
class PaginaRegistroDeVenda : public QWidget {
public:
    PaginaRegistroDeVenda();

    /// A row of LeVenda, or none.
    void mostra(const Record& venda);
    // Starts a new sale with the server's date and the current branch, leaving the other fields
    // empty.
    void inicia();

    void ValidaCampos() const;
    /// What SPIfunVenda gets.
    Params parametros() const;

private:
    // The values serve as tab indexes, so their order must match the order in which the
    // constructor adds the pages.
    enum Folha { Fisica, Juridica };

    Item dadosDaVenda();
    Item endereco();

    // MontaCliente leaves at least one of the keys at 0, so the larger is the chosen client: 0 and
    // 57 give 57. With no client the result is 0, which ValidaCampos refuses.
    int idPessoa() const { return std::max(EdtCliente->key(), EdtPessoaJuridica->key()); }
    void escolheuCliente(const Record& pessoa);
    void MontaCliente(const Record& pessoa);
    void BtnLogradouroResideClick();
    void RetornaLogradouroReside(int idLogradouro);
    void EdtCdOSRightButtonClick();
    void edtCodContratoRightButtonClick();
    void chkUsoFuturoClick();

    // True only between inicia and the next mostra; the recipient reads it through the function
    // given to espelha.
    bool incluindo = false;

    DateEdit* EdtDtVenda = date("Data da Venda", "dtVenda");
    DisplayField* EdtCodVenda = sized(10, shown("Cód. Venda", "cdVenda"));
    DisplayField* edtFilialVenda = shown("Filial da Venda", "nmFilial");
    LookupEdit* EdtCdOS = lookup("Número da OS", "idOS", "cdOS", [this] { EdtCdOSRightButtonClick(); });
    CheckBox* chkUsoFuturo = hinted("Se marcado ira gerar um crédito para uso futuro pelo cliente",
                                    flag("Venda Para Crédito Futuro", "flVendaUsoFuturo"));
    LookupEdit* edtCodContrato =
        lookup("Número do Contrato", "idContrato", "cdContrato", [this] { edtCodContratoRightButtonClick(); });

    // The tabs and both client lookups stay null until the constructor body creates them.
    QTabWidget* PgcPessoa = nullptr;
    LookupEdit* EdtCliente = nullptr;
    DisplayField* edtRG = shown("RG");
    DisplayField* edtCPF = sized(14, shown("CPF"));
    DisplayField* edtTelefone = shown("Telefone");
    LookupEdit* EdtPessoaJuridica = nullptr;
    DisplayField* EdtRazaoSocial = shown("Razão Social");
    DisplayField* EdtCNPJ = sized(18, shown("CNPJ"));

    // Only the street's id has a column in the sale; its name and the fields beside it come from
    // vwEndereco.
    LookupEdit* EdtLogradouroReside =
        lookup("Logradouro", "idLogradouroReside", {}, [this] { BtnLogradouroResideClick(); });
    TextEdit* EdtNnReside = sized(10, textoDaOS("Número", "nnEnderecoReside", 10));
    DisplayField* edtCEP = sized(10, shown("CEP"));
    DisplayField* edtBairro = shown("Bairro");
    DisplayField* edtCidade = shown("Cidade");
    DisplayField* edtEstado = sized(6, shown("Estado"));
    TextEdit* EdtDsComplementoReside = textoDaOS("Complemento", "dsComplementoReside", 80);
    TextEdit* edtPontoReferencia = textoDaOS("Ponto de Referência", "dsPontoRefReside", 80);

    DestinatarioNFSe destinatario{{.tipoPessoa = "Tipo Pessoa",
                                   .endereco = "Endereço Destinatário(Rua, Bairro, Cidade - Estado)",
                                   .numero = "Número*",
                                   .pontoRef = "Ponto Referência"}};
};
