/*
 * Edits the bonus of a period of the day, for several weekdays at once when new and for a single
 * row when altered. FormShow() loads the stored row and notes its version; btnOKClick() validates,
 * compares that version and calls the procedure once per ticked day.
 */
#include "catalogue/provided/ufrmEditaComissaoPorHora.h"

#include "catalogue/PaginaDeVinculos.h"
#include "core/forms/linhaMostrada.h"

TfrmEditaComissaoPorHora::TfrmEditaComissaoPorHora(int idServicoPrestado, int idRegistro)
    : TfrmSimples("Premiação Por Dia / Hora"), idServicoPrestado(idServicoPrestado), idRegistro(idRegistro)
{
    // A group box has nothing to type in, so focus sent to it, as by the refusal for no weekday,
    // goes to the first day.
    grpDiaSemana->setFocusProxy(dias.front());
    setContents(Column{grpDiaSemana,
                       Row{edtHoraInicio, edtHoraFim, money("Premiação", "vlComissao"),
                           money("Premiação Sobre Aviso", "vlComissaoSobreAviso")},
                       okCancel([this] { btnOKClick(); })});
}

void TfrmEditaComissaoPorHora::FormShow()
{
    if (idRegistro == 0)
        return;
    const Record periodo = leLinhaMostrada(versao, "funServicoPrestadoComissaoPorHora", "idRegistro", idRegistro);
    require(bool(periodo), "Este registro não existe mais.");
    loadFields(this, periodo);
    // Day 1 is at index 0, so a stored 4 ticks "Qua".
    dias.at(periodo.integer("nnDiaSemana") - 1)->setChecked(true);
    // With the group locked, one day stays ticked, and the loop in btnOKClick() updates this row
    // once.
    grpDiaSemana->setEnabled(false);
}

QList<int> TfrmEditaComissaoPorHora::diasMarcados() const
{
    QList<int> marcados;
    for (int dia = 1; dia <= int(dias.size()); ++dia)
        if (dias[dia - 1]->isChecked())
            marcados << dia;
    return marcados;
}

/// An end before the start is a period that runs into the next day.
void TfrmEditaComissaoPorHora::btnOKClick()
{
    require(edtHoraInicio->time().isValid(), "A Hora inicial digitada é inválida!", edtHoraInicio);
    require(edtHoraFim->time().isValid(), "A Hora Final digitada é inválida!", edtHoraFim);
    require(!diasMarcados().isEmpty(), "Deve se Informar Pelo Menos um Dia da Semana Para Incluir!", grpDiaSemana);

    const bool incluindo = idRegistro == 0;
    Params periodo = parametersOf(this).set({{"@idRegistro", idRegistro}, {"@idServicoPrestado", idServicoPrestado}});
    const auto gravaOsDias = [&] {
        // Periods added hang on the service provided: under its lock, as the table's other writes.
        if (incluindo)
            require(bool(travaLinha(linhaGravada("funServicoPrestado", "idServicoPrestado", idServicoPrestado),
                                    "for no key update")),
                    "Este serviço prestado não existe mais.");
        versao.exige();
        // The same parameters serve each day, with only the weekday replaced: Monday and Wednesday
        // ticked make two calls, with 2 and 4.
        for (const int dia : diasMarcados())
            db.call(incluindo ? "SPIfunServicoPrestadoComissaoPorHora2" : "SPUfunServicoPrestadoComissaoPorHora2",
                    periodo.set("@nnDiaSemana", dia));
    };
    gravaTudo(gravaOsDias, incluindo ? "Erro ao Incluir" : "Erro ao Alterar");
    accept();
}
