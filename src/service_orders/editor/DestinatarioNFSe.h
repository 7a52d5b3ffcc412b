#pragma once

#include "platform/widgets/widgets.h"

/// The fields that say to whom the service invoice of an order or a sale is made out.
class DestinatarioNFSe {
public:
    struct Legendas {
        QString tipoPessoa, endereco, numero, pontoRef;
    };

    explicit DestinatarioNFSe(const Legendas& legendas);
    DestinatarioNFSe(const DestinatarioNFSe&) = delete;

    /// The person and the street of a row with idPessoaNFSe and idLogradouroNFSe, locked once it has flEmitida.
    void mostra(const Record& row);
    /// A row of pessoaDaOS.
    void RetornaDestinatario(const Record& pessoa);
    void RetornaEnderecoNFSe(int idLogradouro);
    /// Copies what is typed in the client's own address, as long as `incluindo` says so.
    void espelha(TextEdit* numero, TextEdit* complemento, TextEdit* pontoRef, const std::function<bool()>& incluindo);

    /// May refuse the person whom the user has picked, which leaves the field empty.
    std::function<void(const Record&)> exigeDoEscolhido;

    RadioGroup* const rgTipoPessoaNFSe;
    LookupEdit *const edtDestinatario, *const edtEnderecoNFSe;
    TextEdit *const edtnnEnderecoNFSe, *const edtdsComplementoNFSe, *const edtdsPontoRefNFSe;
    QGroupBox* const grpNFSe;

private:
    enum TipoDePessoa { Fisica, Juridica };

    void edtDestinatarioRightButtonClick();
    void edtEnderecoNFSeRightButtonClick();
};
