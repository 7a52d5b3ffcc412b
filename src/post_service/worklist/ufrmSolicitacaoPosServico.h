#pragma once

#include "core/forms/ufrmSimples.h"
#include "post_service/worklist/filas.h"

/// The work list of follow-up calls: a queue for the call centre, and one for the calls that run by messages.
class TfrmSolicitacaoPosServico : public TfrmSimples {
public:
    TfrmSolicitacaoPosServico();

private:
    struct Fila {
        CanalPosOS canal;
        Grid* lista;
        QLabel* lblQuantidade = label();
    };

    void preparaFila(Fila& fila, Fila& outra);
    void FormShow() override;
    void MontaFiliais();
    void cbbFiltrarPorChange();
    FiltroPosOS filtroDigitado() const;
    void btnAtualizarClick();
    void MontaLista(const Fila& fila);
    void montaListas();

    const Fila& filaSelecionada() const { return callCenter.lista->current() ? callCenter : mensagens; }
    void LSVDblClick();
    void lsvKinBoxDblClick();
    void AlterarSolicitao1Click();
    void ImprimirAtendimento1Click();

    /// The one that the lists were last asked with.
    FiltroPosOS filtro;
    Fila callCenter{CanalPosOS::callCenter, named("LSV", grid()->lines(8))};
    Fila mensagens{CanalPosOS::mensagens, named("lsvKinBox", grid()->lines(4))};

    KeyedCombo* cbbRegional = choice("Regional");
    KeyedCombo* cbbFilial = choice("Filial");
    KeyedCombo* cbbFiltrarPor =
        options("Filtrar por", {},
                {"TODAS", "NÃO ATENDIDAS", "ATENDIDAS", "EM ATENDIMENTO", "REJEITADAS", "OS",
                 "TIPO RECLAMAÇÃO PENDENTE", "SOLICITANTE", "FALECIDO", "CONTATO", "CONTATO CELULAR"});
    DateEdit* edtDtInicio = date("Data Inicial");
    DateEdit* edtDtFim = date("Data Final");
    TIntegerEdt* edtOS = integer("Nº da OS");
    TextEdit* edtFiltro = text("Texto");
};
