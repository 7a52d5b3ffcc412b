#include "registries/ufrmCadTipoOS.h"

TfrmCadTipoOS::Faixa::Faixa(const char* firstColumn, const char* lastColumn)
    : de(text("De", firstColumn, 6)->digitsOnly()->nullWhenBlank()),
      ate(text("Até", lastColumn, 6)->digitsOnly()->nullWhenBlank())
{
}

void TfrmCadTipoOS::Faixa::valida() const
{
    require(de->isBlank() == ate->isBlank(), "Informe o primeiro e o último dia da faixa, ou nenhum dos dois.",
            de->isBlank() ? de : ate);
    require(de->text().toInt() <= ate->text().toInt(), "O último dia da faixa não pode ser menor que o primeiro.", ate);
}

TfrmCadTipoOS::TfrmCadTipoOS() : TfrmCad_SP("Cadastro de Tipos de OS", "idTipoOS")
{
    setTable("funTipoOS");
    setRights(direitoDeEditar, direitoDeEditar, direitoDeEditar);
    addSearch(contem("Nome", "nmTipoOS"));
    dbg->setColumns({{"nmTipoOS", "Tipo de OS", 300},
                     {"prcTaxaPercentual", "Taxa (%)", 80, Format::money},
                     {"flAssociado", "Associado", 80, Format::yesNo},
                     {"flDesativado", "Desativado", 80, Format::yesNo}});
    edtTaxa->setToolTip("A parte concedida da diferença entre dois planos, quando o contrato mudou de plano.");
    setFields(Column{
        Row{edtNome, edtTaxa, flag("Associado", "flAssociado"), flag("Desativado", "flDesativado")},
        Row{Group{"Dias de adesão", Row{carencia.de, carencia.ate, stretch()}},
            Group{"Dias de adesão, com carência de 180 dias", Row{carencia180.de, carencia180.ate, stretch()}}},
        lstEmpresas,
    });
}

Sql TfrmCadTipoOS::MontaQry(bool PreencherCampos) const
{
    return lista(Sql("select *, prcTaxa * 100 as prcTaxaPercentual from funTipoOS where true"), PreencherCampos,
                 "idTipoOS", "nmTipoOS");
}

void TfrmCadTipoOS::RetornaDados()
{
    lstEmpresas->fill(db.query("select idEmpresa, nmRazaoSocial from tbgEmpresa order by nmRazaoSocial"));
}

void TfrmCadTipoOS::Limpa()
{
    TfrmCad_SP::Limpa();
    lstEmpresas->checkAll(Op == TOperacao::i);
}

void TfrmCadTipoOS::SetFields()
{
    RetornaDados();
    TfrmCad_SP::SetFields();
    lstEmpresas->setChecked(
        db.query("select idEmpresa from funTipoOSEmpresa where idTipoOS = ?", ChaveID).integers("idEmpresa"));
}

void TfrmCadTipoOS::ValidaCampos()
{
    require(!edtNome->isBlank(), "Informe o nome do tipo de OS.", edtNome);
    require(edtTaxa->Valor() >= 0 && edtTaxa->Valor() <= 100, "A taxa deve estar entre 0 e 100%.", edtTaxa);
    carencia.valida();
    carencia180.valida();
}

Params TfrmCadTipoOS::parametros() const
{
    return TfrmCad_SP::parametros().set("@prcTaxa", Decimal(1).percent(edtTaxa->Valor()));
}

void TfrmCadTipoOS::SetInsert()
{
    TfrmCad_SP::SetInsert();
    gravaEmpresas();
}

void TfrmCadTipoOS::SetUpdate()
{
    TfrmCad_SP::SetUpdate();
    gravaEmpresas();
}

void TfrmCadTipoOS::gravaEmpresas()
{
    db.call("SPDfunTipoOSEmpresa", {{"@idTipoOS", ChaveID}});
    for (const int idEmpresa : lstEmpresas->checkedKeys())
        db.call("SPIfunTipoOSEmpresa", {{"@idTipoOS", ChaveID}, {"@idEmpresa", idEmpresa}});
}
