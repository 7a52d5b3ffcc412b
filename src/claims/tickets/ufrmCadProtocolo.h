#pragma once

#include "core/forms/ufrmCad_SPMestreDetalhe.h"

/// A user's requests to the internal departments: filed here, with their files; worked by the department with tools of
/// its own, whose history and equipment the requester follows here. A ticket is never altered or deleted.
class TfrmCadProtocolo : public TfrmCad_SPMestreDetalhe {
public:
    TfrmCadProtocolo();

private:
    Sql MontaQry(bool PreencherCampos) const override;
    void RetornaDados() override;
    void SetFields() override;
    void Foco() override { focusOn(cmbDestino); }
    void ValidaCampos() override;
    void SetInsert() override;
    void FormShow() override;
    void tbtIncluiClick() override;
    void tbtAlteraClick() override;
    void tbtExcluiClick() override;

    void MontaDestinos();
    void MontaAssuntos();

    DisplayField* edtNumero = shown("Número", "nnProtocolo");
    DisplayField* edtData = shown("Data", "dtProtocolo", Format::date);
    /// To the second for a filed ticket, to the minute for one being entered; set by hand.
    DisplayField* edtHora = shown("Hora");
    TextEdit* edtTitulo = text("Título", "dsTitulo", 50);
    TextEdit* edtEmail = text("E-mail", "dsEmail", 50);
    TextEdit* edtTelefone = text("Telefone", "dsTelefone", 30);
    DisplayField* edtSolicitante = shown("Solicitante", "nmSolicitante");
    DisplayField* edtFilial = shown("Filial", "nmFilial");
    DisplayField* edtStatus = shown("Status da Solicitação", "nmStatusSolicitacao");
    KeyedCombo* cmbDestino = unsaved(choice("Destino", "idDestino"));
    KeyedCombo* cmbAssunto = choice("Assunto", "idAssunto");
    MemoEdit* mmoTexto = memo("Texto", "dsSolicitacao", 0, 10);
};
