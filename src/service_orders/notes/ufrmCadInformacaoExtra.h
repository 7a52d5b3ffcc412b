#pragma once

#include "core/PainelDeNotas.h"
#include "core/forms/ufrmSimples.h"
#include "service_orders/notes/informacaoExtra.h"

/// A note of praise or complaint: taken down, changed or only read.
class TfrmCadInformacaoExtra : public TfrmSimples {
public:
    enum Operacao { Inclui = 1, Altera = 2, Visualiza = 3 };
    /// Writes what was typed, which still lacks the order's key; a refusal keeps the dialog open.
    using Gravacao = std::function<void(InformacaoExtra)>;

    /// `id` is the note's key when changing or reading it; `idFilialDestino` the branch proposed for a new one.
    TfrmCadInformacaoExtra(Operacao GetOP, int id, int idFilialDestino, int idUsuarioCadastro, Gravacao grava = {});

private:
    InformacaoExtra nota() const;
    void FormShow() override;
    void CarregaNota();
    void pintaTexto();
    void btnSalvarClick();

    const Operacao GetOP;
    const int id, idFilialDestino, idUsuarioCadastro;
    const Gravacao grava;
    /// Spaces typed: deleting text does not lower the count, and pasted text does not raise it.
    int qtdEspaco = 0;

    DateEdit* edtData = named("edtData", date("Data do Registro:"));
    KeyedCombo* cbbTIpo = named("cbbTIpo", choice("Tipo de Inclusão: "));
    KeyedCombo* cbbAssunto = named("cbbAssunto", choice("Assunto: "));
    TextEdit* edtCliente = named("edtCliente", text("Nome do Cliente:", {}, 250));
    MemoEdit* edtDescricao = named("edtDescricao", memo("Informação: ", {}, 0, 6));
    PainelDeNotas* edtNota = named("edtNota", new PainelDeNotas);
    KeyedCombo* cbbFilial = named("cbbFilial", choice("Filial: "));
    KeyedCombo* cbbUsuario = named("cbbUsuario", choice("Usuário"));
    QPushButton* btnSalvar = nullptr;
};
