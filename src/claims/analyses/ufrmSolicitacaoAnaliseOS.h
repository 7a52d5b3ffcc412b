#pragma once

#include "core/forms/ufrmSimples.h"
#include "reports/frame/listas.h"

/// The analyst's list of out-of-area requests, where they are decided and audited.
class TfrmSolicitacaoAnaliseOS : public TfrmSimples {
public:
    TfrmSolicitacaoAnaliseOS();

private:
    enum Filtro { NaoAtendidas, Atendidas, Rejeitadas, NaoAuditadas, Auditadas, PorOS };

    void FormShow() override;
    void cbbFiltrarPorClick();
    void btnAtualizarClick();
    Sql condicao() const;
    void MontaLista();
    void ExibeAtendimento(bool exibir);
    Record exigeUmaMarcada(const QString& acao) const;
    void btnFinalizaClick();
    void btnAuditarClick();
    void MarcarComoNoAtendida1Click();
    void VisualizarInformaes1Click();
    void limpaAtendimento();

    /// As of the last "Atualizar Lista", so that what is half typed in the filters cannot fail a refill.
    Sql filtroDaLista;

    ComboFilter* cbbRegional = comboFilter("Selecione uma Regional:", "-- TODAS AS REGIONAIS", listaRegionais());
    ComboFilter* cbbFilial = comboFilter("Somente OS da Filial:", "-- TODAS AS FILIAIS", listaFiliais());
    KeyedCombo* cbbFiltrarPor =
        options("Filtrar por:", {}, {"NÃO ATENDIDAS", "ATENDIDAS", "REJEITADAS", "NÃO AUDITADAS", "AUDITADAS", "OS"});
    PeriodFilter* periodo = periodFilter("Data da Solicitação (Obrigatório):", "Até", Preset::freshToday);
    TextEdit* edtOS = text("Número da OS (Obrigatório):", {}, 12);
    Grid* LSV = grid()->keyedBy("idAnalise")->checkable()->lines(11);
    QPushButton* btnMensagens =
        button("Atendimento", "go-down", [this] { ExibeAtendimento(pnlAtendimento->isHidden()); });
    RadioGroup* rgOpcoes = radio("Opções de Atendimento", {},
                                 {"Deferido Serviço Correspondente", "Indeferido Sem Retorno", "Deferido 12 Parcelas",
                                  "Indeferido", "Deferido Dispensa"},
                                 3);
    MemoEdit* edtObs = memo("Observação", {}, 250, 3);
    QWidget* pnlAtendimento;
};

/// Tells an analyst, at login, how many requests wait.
void VerificaOSForadeAtuacao();
