/*
 * Declares the list of the branch's requests, with three filters and one action, the double click,
 * which works on the key of the current row.
 */
#pragma once

#include "core/forms/ufrmSimples.h"

/// The branch's side of the out-of-area requests: a double click carries out what was decided.
class TfrmSolicitacoesUsuario : public TfrmSimples {
public:
    TfrmSolicitacoesUsuario();

private:
    // Compared with the key of cbbFiltrarPor, so the values must keep the order of its captions.
    enum Filtro { NaoAtendidas, Atendidas, PorOS };

    // Runs the filter's own handler, so the window opens with its list already filled unless the
    // filter is by order number.
    void FormShow() override { cbbFiltrarPorClick(); }
    void cbbFiltrarPorClick();
    void MontaLista();
    void LSVDblClick();
    void ImprimeRecibo(int idOS);

    KeyedCombo* cbbFiltrarPor = options("Filtrar por:", {}, {"NÃO ATENDIDAS", "ATENDIDAS", "OS"});
    TextEdit* medtFiltro = hinted("Informe o Número da OS", text("Nº OS", {}, 12));
    // The key is what LSVDblClick uses to read the request again.
    Grid* LSV = grid({{"dtSolicitacao", "Dt. Solicitação", 90, Format::date},
                      {"dtAtendida", "Dt. Atendida", 80, Format::date},
                      {"cdOS", "Nº OS", 55},
                      {"nmFilial", "Filial", 120},
                      {"nmStatusAnalise", "Status", 190},
                      {"nmStatusFinanceiro", "Status Financeiro", 120},
                      {"dsSUPER", "Descrição", 300}})
                    ->keyedBy("idAnalise")
                    ->lines(14);
};
